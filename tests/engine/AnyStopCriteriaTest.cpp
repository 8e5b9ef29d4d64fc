// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "engine/GaAnyStopCriteria.h"
#include "engine/GaIncrementalAlgorithm.h"

namespace EngineTest {
namespace {

// Tests a criterion that combines others and stops as soon as one of them does. FixedParams
// carries the answer each FixedCriteria will give, and the shared call list shows which were asked
// and in what order.
class FixedParams : public GaCloneableParameters<FixedParams, GaStopCriteriaParams> {
 public:
  explicit FixedParams(int answer) : answer(answer) {}
  int answer;  // 1 stop, 0 go on, -1 rejected
};

// Answers what its parameters say, and notes each call in order.
class FixedCriteria : public GaStopCriteria {
 public:
  explicit FixedCriteria(std::vector<int>* calls, int name) : calls_(calls), name_(name) {}
  std::unique_ptr<GaParameters> CreateDefaultParams() const override { return std::make_unique<FixedParams>(0); }
  // The cast gives null for a null pointer and for parameters of another type, so both are refused
  // along with negative answers.
  bool AcceptsParams(const GaParameters* parameters) const override {
    const auto* own = dynamic_cast<const FixedParams*>(parameters);
    return own && own->answer >= 0;
  }
  bool Apply(const GaAlgorithm&, const GaStopCriteriaParams& parameters) const override {
    calls_->push_back(name_);
    return static_cast<const FixedParams&>(parameters).answer == 1;
  }

 private:
  std::vector<int>* calls_;
  int name_;
};

class AnyStopCriteriaTest : public EngineFixture {
 protected:
  std::vector<int> calls;
  FixedCriteria first{&calls, 1};
  FixedCriteria second{&calls, 2};
  GaAnyStopCriteria any;
};

TEST_F(AnyStopCriteriaTest, StopsWhenAnyCriterionDoesAskingThemInOrder) {
  struct Case {
    int firstAnswer, secondAnswer;
    bool stops;
    std::vector<int> calls;
  };
  const Case cases[] = {
      {0, 0, false, {1, 2}},
      {1, 0, true, {1}},
      {0, 1, true, {1, 2}},
      {1, 1, true, {1}},
  };
  auto population = PopulationOf({1, 2});
  // Not started: it is there because Apply needs an algorithm to pass on.
  GaIncrementalAlgorithm algorithm(population.get(), GaMultithreadingAlgorithmParams(1));
  for (const Case& c : cases) {
    calls.clear();
    GaAnyStopCriteriaParams parameters;
    parameters.Add(first, FixedParams(c.firstAnswer)).Add(second, FixedParams(c.secondAnswer));
    EXPECT_TRUE(any.AcceptsParams(&parameters));
    // The algorithm keeps a Clone, which holds copies of both parameter objects.
    const std::unique_ptr<GaParameters> copy = parameters.Clone();
    // Emptying the original shows that the clone does not lean on it. With answers 1 and 0 the
    // list must then read just 1, as the first stop ends the asking.
    parameters = GaAnyStopCriteriaParams();
    EXPECT_EQ(any.Apply(algorithm, static_cast<const GaStopCriteriaParams&>(*copy)), c.stops);
    EXPECT_EQ(calls, c.calls);
  }
}

TEST_F(AnyStopCriteriaTest, NeedsAtLeastOneCriterionThatAcceptsItsParameters) {
  EXPECT_FALSE(any.AcceptsParams(any.CreateDefaultParams().get()));
  EXPECT_FALSE(any.AcceptsParams(nullptr));
  // The temporary lives until the end of the full expression, long enough for the call.
  EXPECT_FALSE(any.AcceptsParams(&static_cast<const GaParameters&>(FixedParams(1))));
  GaAnyStopCriteriaParams parameters;
  // The refused pair must leave no entry behind, as the next line checks.
  EXPECT_THROW(parameters.Add(first, FixedParams(-1)), std::invalid_argument);
  EXPECT_TRUE(parameters.GetEntries().empty());
}

}  // namespace
}  // namespace EngineTest
