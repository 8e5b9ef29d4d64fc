// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fitness against the target, and the stop criterion: time limit on a test clock,
// exact hit, and the bit-pattern comparison behind the hit test.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "TreeNotation.h"
#include "chromosome/RkaFitnessOperation.h"
#include "chromosome/RkaStopCriteria.h"
#include "support/StatisticsOnlyAlgorithm.h"

namespace {

using RKA::FloatsAlmostEqual;
using RKA::RkaStopCriteria;
using RKA::RkaStopCriteriaParams;
using TreeNotation::MakeChromosome;
using TreeNotation::TestConfig;

// The score is 1 / (d + 1), where d is the absolute distance between the tree's value and the
// target. For 100-3 and target 101, d is 4 and the score 1/5 = 0.2. The comparison is exact,
// without a tolerance.
TEST(RkaFitnessOperation, ScoresOneOverDistancePlusOne) {
  struct FitnessCase {
    const char* tree;
    int32_t target;
    float fitness;
  };
  const FitnessCase cases[] = {
      {"( ( 3+4 )*25 )", 175, 1.0f},  // hit
      {"( ( 3+4 )*25 )", 176, 0.5f},  // one below
      {"( ( 3+4 )*25 )", 174, 0.5f},  // one above
      {"100", 101, 0.5f},             // a single leaf scores by its number
      {"( 100-3 )", 101, 0.2f},       // d = 4
      {"( 100+4 )", 101, 0.25f},      // d = 3
      {"( 100+10 )", 101, 0.1f},      // d = 9
      {"( 25/3 )", 26, 0.5f},         // an inexact division counts as its dividend, 25
      {"( 25/( 3-3 ) )", 25, 1.0f},   // and so does one by zero
      {"( 3-100 )", 101, static_cast<float>(1.0 / 199.0)},  // d = 198, a value below zero
  };
  // The 3 is listed twice, and the tree 25/(3-3) uses it twice. The target is set for each row in
  // the loop.
  TestConfig test{{3, 4, 25, 100, 3, 10}};
  RKA::RkaFitnessOperation fitness;
  EXPECT_EQ(fitness.CreateDefaultParams(), nullptr);
  EXPECT_TRUE(fitness.AcceptsParams(nullptr));
  for (const FitnessCase& c : cases) {
    test.config.target = c.target;
    auto chromosome = MakeChromosome(test.config, c.tree);
    // Apply returns the score and leaves the chromosome's own fitness at 0; storing it is up to
    // the caller.
    EXPECT_EQ(fitness.Apply(chromosome.get()), c.fitness) << c.tree << " for " << c.target;
    EXPECT_EQ(chromosome->GetFitness(), 0.0f) << "the operation writes nothing";
  }
}

// Runs the criterion on a clock and a best fitness that the test sets by hand, so no real time
// passes.
class StopCriteriaTest : public ::testing::Test {
 protected:
  // Sets the clock to elapsedMs after the start and asks the criterion once. The limit of 58 is in
  // seconds while the clock counts milliseconds, so the boundary lies at 58000.
  bool StopsAt(uint32_t startTime, uint32_t elapsedMs, float bestFitness) {
    const RkaStopCriteriaParams parameters(startTime, 58);
    clock.now = startTime + elapsedMs;  // wraps like the clock would
    algorithm.statistics.bestFitness = bestFitness;
    return criteria.Apply(algorithm, parameters);
  }

  TestSupport::ManualGaClock clock;
  TestSupport::StatisticsOnlyAlgorithm algorithm;
  // The criterion reads the clock it is given here, so the clock must be declared, and thus
  // constructed, before it.
  RkaStopCriteria criteria{clock};
};

TEST_F(StopCriteriaTest, StopsOnceTheTimeLimitHasPassed) {
  // Off by one: nothing but the time stops the search.
  for (uint32_t start : {1u, 123456u, 0xFFFFF000u}) {
    // The last start value lies 4096 ms before the 32-bit clock wraps, so 58000 ms later the clock
    // shows 53904. The elapsed time must come from an unsigned difference; comparing the clock
    // with start + limit would already stop here, at zero elapsed time.
    EXPECT_FALSE(StopsAt(start, 0, 0.5f)) << start;
    EXPECT_FALSE(StopsAt(start, 57999, 0.5f)) << start;
    EXPECT_TRUE(StopsAt(start, 58000, 0.5f)) << start;
    EXPECT_TRUE(StopsAt(start, 3600000, 0.5f)) << start;
  }
}

TEST_F(StopCriteriaTest, StopsAtOnceOnAnExactHit) {
  EXPECT_TRUE(StopsAt(1000, 0, 1.0f));
  EXPECT_TRUE(StopsAt(1000, 30000, 1.0f));
  // Within ten units in the last place of 1 counts as a hit; further away does not.
  const float tenBelow = std::bit_cast<float>(std::bit_cast<uint32_t>(1.0f) - 10);
  // Lowering the bit pattern by one gives the next smaller float, so this is eleven floats below
  // 1, the first one outside the tolerance. Ten steps below 1 amount to only about 0.0000006.
  const float elevenBelow = std::bit_cast<float>(std::bit_cast<uint32_t>(1.0f) - 11);
  EXPECT_TRUE(StopsAt(1000, 100, tenBelow));
  EXPECT_FALSE(StopsAt(1000, 100, elevenBelow));
  // No fitness below a hit comes close: 0.5 is the best miss.
  EXPECT_FALSE(StopsAt(1000, 100, 0.5f));
  EXPECT_FALSE(StopsAt(1000, 100, 0.0f));
  // A NaN must not pass for a hit, or the search would end without a solution.
  EXPECT_FALSE(StopsAt(1000, 100, std::numeric_limits<float>::quiet_NaN()));
  EXPECT_FALSE(StopsAt(1000, 100, -1.0f));
}

// Zero stands for a field that was not set, so either field being zero is enough for rejection. A
// null pointer and parameters of another class are refused as well.
TEST_F(StopCriteriaTest, AcceptsOnlyParametersWithBothFieldsSet) {
  struct AcceptCase {
    uint32_t startTime;
    uint32_t timeLimit;
    bool accepted;
  };
  const AcceptCase cases[] = {{0, 0, false}, {0, 58, false}, {1000, 0, false}, {1000, 58, true}, {1, 1, true}};
  for (const AcceptCase& c : cases) {
    const RkaStopCriteriaParams parameters(c.startTime, c.timeLimit);
    EXPECT_EQ(criteria.AcceptsParams(&parameters), c.accepted) << c.startTime << " " << c.timeLimit;
  }
  EXPECT_FALSE(criteria.AcceptsParams(nullptr));
  // Derives from the same base as the real parameters, so it can be passed to AcceptsParams; only
  // its dynamic type tells it apart.
  class OtherParams : public GaCloneableParameters<OtherParams, GaStopCriteriaParams> {};
  const OtherParams otherKind;
  EXPECT_FALSE(criteria.AcceptsParams(&otherKind));
}

TEST_F(StopCriteriaTest, DefaultParametersAreZeroAndRejected) {
  std::unique_ptr<GaParameters> defaults = criteria.CreateDefaultParams();
  const auto* own = dynamic_cast<const RkaStopCriteriaParams*>(defaults.get());
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->StartTime, 0u);
  EXPECT_EQ(own->TimeLimit, 0u);
  EXPECT_FALSE(criteria.AcceptsParams(own));
  // Used as they are, they stop at the first check.
  clock.now = 5;
  // With start and limit both zero, the 5 ms on the clock are already past the limit, whatever the
  // best fitness is.
  EXPECT_TRUE(criteria.Apply(algorithm, *own));
}

TEST(RkaStopCriteriaParams, CloneCopiesBothFields) {
  const RkaStopCriteriaParams original(0xDEADBEEFu, 58);
  std::unique_ptr<GaParameters> clone = original.Clone();
  // Clone returns a pointer to the base class; the cast also proves that the copy kept its
  // concrete type.
  const auto* copy = dynamic_cast<const RkaStopCriteriaParams*>(clone.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, &original);
  EXPECT_EQ(copy->StartTime, 0xDEADBEEFu);
  EXPECT_EQ(copy->TimeLimit, 58u);
}

// Moves a float by a number of steps in its bit pattern. For a negative value a positive shift
// leads away from zero, so Shifted(-1.0f, 10) is slightly below -1. The sum is formed in 64 bits
// because the pattern of a negative float does not fit int32_t.
float Shifted(float value, int32_t ulps) {
  return std::bit_cast<float>(static_cast<uint32_t>(static_cast<int64_t>(std::bit_cast<uint32_t>(value)) + ulps));
}

TEST(FloatsAlmostEqual, ComparesBitPatternsWithinTheTolerance) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct UlpCase {
    const char* what;
    float a;
    float b;
    bool equal;
  };
  // With equal signs the distance between bit patterns decides; with different signs plain ==
  // does. So -0 equals 0, while the smallest floats on either side of zero differ although they
  // are close. Infinity's pattern directly follows that of the largest float, which makes those
  // two almost equal.
  const UlpCase cases[] = {
      {"equal", 1.0f, 1.0f, true},
      {"ten above", 1.0f, Shifted(1.0f, 10), true},
      {"eleven above", 1.0f, Shifted(1.0f, 11), false},
      {"ten below, across a power of two", 1.0f, Shifted(1.0f, -10), true},
      {"negatives ten apart", -1.0f, Shifted(-1.0f, 10), true},
      {"negatives eleven apart", -1.0f, Shifted(-1.0f, 11), false},
      {"negatives far apart", -1.0f, -2.0f, false},
      {"negative zero and zero: signs differ, so ==", -0.0f, 0.0f, true},
      {"tiny numbers of opposite sign: signs differ, so ==", -1e-45f, 1e-45f, false},
      {"negative and positive", -1.0f, 1.0f, false},
      {"positive NaN and 1: far apart", nan, 1.0f, false},
      {"negative NaN and 1: signs differ", -nan, 1.0f, false},
      {"negative NaN and -1: mapped, far apart", -nan, -1.0f, false},
      {"infinity and the largest float: one unit apart", std::numeric_limits<float>::infinity(),
       std::numeric_limits<float>::max(), true},
  };
  for (const UlpCase& c : cases) {
    EXPECT_EQ(FloatsAlmostEqual(c.a, c.b, 10), c.equal) << c.what;
    // The result must not depend on the order of the arguments, so each pair is also tried
    // swapped.
    EXPECT_EQ(FloatsAlmostEqual(c.b, c.a, 10), c.equal) << c.what << " (swapped)";
  }
}

}  // namespace
