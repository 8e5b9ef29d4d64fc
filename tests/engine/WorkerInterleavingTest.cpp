// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Two workers of the incremental algorithm in an order a plain run seldom takes:
// one makes its offspring while the other puts an equal one in.

#include <gtest/gtest.h>

#include <algorithm>

#include "BoundedWait.h"
#include "EngineFixture.h"
#include "engine/GaGenerationCriteria.h"
#include "engine/GaIncrementalAlgorithm.h"
#include "engine/GaSyncPoint.h"

namespace EngineTest {
namespace {

constexpr const char* kCoupled = "GaIncrementalAlgorithm::Step:Coupled";
constexpr const char* kReplaced = "GaIncrementalAlgorithm::Step:Replaced";

class WorkerInterleavingTest : public EngineFixture {};

TEST_F(WorkerInterleavingTest, AnOffspringEqualToAMemberPutInMeanwhileIsDropped) {
  if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
  // Every member is 10, and every offspring is their mean plus one: 11. Each worker
  // keeps one 11 of its own step; only the first to replace may put it in.
  ToyConfig always{Comparator(), 1.0f, false, 1.0f};
  always.fixedMutation = 1;
  ToyChromosome seed{&always, 0};
  Sizes sizes;
  sizes.population = 8;
  sizes.selection = 2;
  sizes.offspring = 2;
  sizes.replacement = 2;
  GaPopulation population(&seed, MakeConfiguration(sizes));
  for (int32_t i = 0; i < sizes.population; ++i) {
    auto* member = new ToyChromosome(&always, 10);
    member->UpdateFitness();
    population.Replace(i, GaChromosomePtr(member));
  }
  population.Sort();

  GaSyncPoint::Scope scope;
  // The first worker to have made its offspring waits until the other has replaced;
  // the other's next step then waits until the first has replaced too, so that the
  // run (two generations) does not end before the first worker's replacement.
  GaSyncPoint::Hold(kCoupled, kReplaced, 1, 1);
  GaSyncPoint::Hold(kCoupled, kReplaced, 3, 2);
  GaGenerationCriteria byGeneration;
  GaIncrementalAlgorithm algorithm(&population, GaMultithreadingAlgorithmParams(2));
  algorithm.SetStopCriteria(&byGeneration, GaGenerationCriteriaParams(2));
  algorithm.StartSolving(false);
  Joined("the run to end", algorithm);

  ASSERT_EQ(GaSyncPoint::Passes(kReplaced), 2);
  std::vector<int32_t> values = Values(population);
  std::sort(values.begin(), values.end());
  EXPECT_EQ(values, (std::vector<int32_t>{10, 10, 10, 10, 10, 10, 10, 11}));
}

}  // namespace
}  // namespace EngineTest
