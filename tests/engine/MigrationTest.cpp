// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The islands' migration policies, each on its own: the ring, the best members as
// migrants, their replacement of the worst unless already held, and the mailbox.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "engine/GaMigrantReplacement.h"
#include "engine/GaMigrantSelection.h"
#include "engine/GaMigrantStore.h"
#include "engine/GaMigrationTopology.h"

namespace EngineTest {
namespace {

TEST(MigrationTopologyTest, ARingSendsToTheNextIslandAndALoneIslandToNone) {
  struct Case {
    int32_t island, islands;
    std::vector<int32_t> expected;
  };
  const Case cases[] = {{0, 3, {1}}, {1, 3, {2}}, {2, 3, {0}}, {1, 2, {0}}, {0, 1, {}}};
  GaRingTopology ring;
  std::vector<int32_t> out{99};
  for (const Case& c : cases) {
    ring.Destinations(c.island, c.islands, out);
    EXPECT_EQ(out, c.expected) << c.island << " of " << c.islands;
  }
}

class MigrationTest : public EngineFixture {
 protected:
  std::vector<GaChromosomePtr> Chromosomes(const std::vector<int32_t>& values) {
    std::vector<GaChromosomePtr> out;
    for (int32_t value : values) out.push_back(Make(value));
    return out;
  }
  static int32_t CountOf(const GaPopulation& population, int32_t value) {
    int32_t count = 0;
    for (int32_t i = 0; i < population.GetCount(); ++i) count += ValueAt(population, i) == value ? 1 : 0;
    return count;
  }
};

TEST_F(MigrationTest, TheBestMembersLeaveAsCopies) {
  auto population = PopulationOf({10, 40, 30, 20});
  GaSelectBestMigrants best;
  for (const int32_t count : {2, 9}) {
    std::vector<GaChromosomePtr> out;
    best.Select(*population, count, out);
    std::vector<int32_t> values;
    for (const GaChromosomePtr& migrant : out) {
      values.push_back(ValueOf(*migrant));
      for (int32_t i = 0; i < population->GetCount(); ++i)
        EXPECT_NE(migrant.GetRawPtr(), population->GetAt(i).GetChromosome().GetRawPtr()) << "a member left";
    }
    EXPECT_EQ(values, count == 2 ? (std::vector<int32_t>{40, 30}) : (std::vector<int32_t>{40, 30, 20, 10}));
  }
}

// Arrivals take the places of the worst, in order; one the island already holds, or
// that came in just before it, stays out: every chromosome is there exactly once.
TEST_F(MigrationTest, MigrantsReplaceTheWorstUnlessTheIslandHoldsThemAlready) {
  config.offerHash = true;  // equal values are equal chromosomes
  struct Case {
    const char* name;
    std::vector<int32_t> arrivals;
    std::vector<int32_t> expected;
    bool changed;
  };
  const Case cases[] = {
      {"new ones", {70, 60}, {70, 60, 40, 30}, true},
      {"one already held", {40, 60}, {60, 40, 30, 20}, true},
      {"the same one twice", {60, 60}, {60, 40, 30, 20}, true},
      {"only held ones", {40, 30}, {40, 30, 20, 10}, false},
      {"more than the island holds: the first ones", {91, 92, 93, 94, 95}, {94, 93, 92, 91}, true},
  };
  GaReplaceWorstUnlessHeld replacement;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto population = PopulationOf({10, 20, 30, 40});
    std::vector<GaChromosomePtr> arrivals = Chromosomes(c.arrivals);
    EXPECT_EQ(replacement.Apply(*population, arrivals, 1), c.changed);
    EXPECT_EQ(Values(*population), c.expected);
    for (int32_t value : c.expected) EXPECT_EQ(CountOf(*population, value), 1) << value;
  }
}

TEST_F(MigrationTest, TheStoreHandsOverTheNewestMigrantsOnceAndGivesBackThoseTheyDisplaced) {
  GaMigrantStore store;
  std::vector<GaChromosomePtr> taken;
  EXPECT_FALSE(store.Take(taken));
  std::vector<GaChromosomePtr> first = Chromosomes({1, 2});
  store.Put(first);
  EXPECT_TRUE(first.empty());
  std::vector<GaChromosomePtr> second = Chromosomes({3});
  store.Put(second);
  ASSERT_EQ(second.size(), 2u) << "the migrants not taken come back to the sender";
  EXPECT_EQ(ValueOf(*second[0]), 1);
  ASSERT_TRUE(store.Take(taken));
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(ValueOf(*taken[0]), 3);
  taken.clear();
  EXPECT_FALSE(store.Take(taken)) << "taken twice";
  std::vector<GaChromosomePtr> third = Chromosomes({4});
  store.Put(third);
  store.Clear();
  EXPECT_FALSE(store.Take(taken));
}

// One island puts batches in while another takes them: every batch arrives whole or
// is given back whole. Without the store's lock this is a data race that
// ThreadSanitizer reports (a plain build may pass).
TEST_F(MigrationTest, TheStoreIsFilledAndEmptiedFromTwoThreads) {
  GaMigrantStore store;
  constexpr int32_t kBatches = 2000;
  std::atomic<bool> done{false};
  std::thread sender([&] {
    for (int32_t batch = 1; batch <= kBatches; ++batch) {
      std::vector<GaChromosomePtr> migrants = Chromosomes({batch, batch});
      store.Put(migrants);
      for (const GaChromosomePtr& back : migrants) EXPECT_EQ(ValueOf(*back), ValueOf(*migrants[0]));
    }
    done = true;
  });
  int32_t last = 0;
  std::vector<GaChromosomePtr> taken;
  while (!done || store.Take(taken)) {
    if (taken.empty() && !store.Take(taken)) continue;
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(ValueOf(*taken[0]), ValueOf(*taken[1]));
    EXPECT_GT(ValueOf(*taken[0]), last) << "an older batch after a newer one";
    last = ValueOf(*taken[0]);
    taken.clear();
  }
  sender.join();
  EXPECT_EQ(last, kBatches) << "the last batch is never displaced";
}

}  // namespace
}  // namespace EngineTest
