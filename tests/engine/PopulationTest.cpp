// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "EngineFixture.h"
#include "engine/GaRandom.h"

namespace EngineTest {
namespace {

// Checks how a GaPopulation fills, orders, replaces and lets go of its members, and how its
// configuration holds operations and parameters. Members sit in entries read by index; Replace and
// Insert change one index, and Sort must follow before index 0 is the best again. The insertion
// number ties the tests together: it ranks equal fitness and decides which leavers a reader could
// still hold. Leavers are released at once unless deferred release is on, and then they wait for
// TakeRetired. The fixture's config.alive counts living chromosomes, the prototype included, so a
// reference kept too long shows up as a wrong count.
class PopulationTest : public EngineFixture {};

TEST_F(PopulationTest, FillsFromThePrototypeWithFitnessComputedAndSortsBestFirst) {
  GaGlobalRandomGenerator.Seed(5);
  GaPopulation population(&prototype, MakeConfiguration());

  ASSERT_EQ(population.GetCount(), 32);
  EXPECT_EQ(population.GetCurrentGeneration(), 0);
  EXPECT_EQ(population.GetPrototype(), &prototype);
  // One evaluation for each of the 32 members: neither filling nor sorting computes a fitness
  // twice, and the prototype's own is not computed here.
  EXPECT_EQ(config.evaluations.load(), 32);
  for (int32_t i = 0; i < population.GetCount(); ++i) {
    const GaScaledChromosome& entry = population.GetAt(i);
    EXPECT_NE(entry.GetChromosome().GetRawPtr(), &prototype);
    // The fixture's fitness is the value plus one, so a member of value 9 must read 10.0.
    EXPECT_EQ(entry.GetFitnessForComparison(), float(ValueAt(population, i) + 1)) << i;
    EXPECT_EQ(population.GetFitnessAt(i), entry.GetFitnessForComparison());
    // Fitness, key and insertion number can be read by index without going through the entry.
    // These readings must describe the same member as the entry at that index, or code that reads
    // only them would act on another member.
    EXPECT_EQ(population.GetKeyAt(i).chromosome, entry.GetChromosome().GetRawPtr());
    EXPECT_EQ(population.GetKeyAt(i).hash, entry.GetGenesHash());
    EXPECT_EQ(population.GetInsertionNumberAt(i), entry.GetInsertionNumber());
    if (i > 0) {
      EXPECT_GE(population.GetFitnessAt(i - 1), population.GetFitnessAt(i)) << i;
    }
  }
  EXPECT_EQ(config.alive.load(), 33);  // the members and the prototype
}

// With the minimizing comparator index 0 holds the lowest fitness, so "best first" is the
// comparator's order and not a fixed descending one.
TEST_F(PopulationTest, TheComparatorDecidesWhichEndIsBest) {
  Sizes sizes;
  sizes.population = 16;
  GaPopulation population(&prototype, MakeConfiguration(sizes, "GaMinFitnessComparator"));
  for (int32_t i = 1; i < population.GetCount(); ++i)
    EXPECT_LE(population.GetFitnessAt(i - 1), population.GetFitnessAt(i)) << i;
}

TEST_F(PopulationTest, ReplaceThenSortKeepsOrderAndRanksNewerFirstAmongEqualFitness) {
  auto population = PopulationOf({50, 40, 30, 20});
  // A raw pointer is enough here: index 1 is not replaced below, so the population itself keeps
  // this chromosome alive.
  const GaChromosome* older = population->GetAt(1).GetChromosome().GetRawPtr();  // value 40
  population->Replace(3, Make(40));
  // Replace leaves the order alone until Sort. The indices still mean 50, 40, 30, 20, so 20 and
  // then 30 leave, giving 50, 40, 60, 40. Had the first Replace sorted, index 2 would now be the
  // older 40.
  population->Replace(2, Make(60));
  population->Sort();

  EXPECT_EQ(Values(*population), (std::vector<int32_t>{60, 50, 40, 40}));
  EXPECT_NE(population->GetAt(2).GetChromosome().GetRawPtr(), older);
  EXPECT_EQ(population->GetAt(3).GetChromosome().GetRawPtr(), older);
  EXPECT_GT(population->GetAt(2).GetInsertionNumber(), population->GetAt(3).GetInsertionNumber());
  EXPECT_EQ(config.alive.load(), 4 + 1);  // replaced members released at once
}

// Small populations sort by insertion, large ones by a full sort; both give the total
// order (best first, newer first among equal fitness), sort after sort.
TEST_F(PopulationTest, SmallAndLargePopulationsSortToTheSameTotalOrder) {
  for (const int32_t size : {8, 100}) {
    SCOPED_TRACE(size);
    std::vector<int32_t> values;
    // Five values over 100 members make groups of 20 with equal fitness, so the order within a
    // group rests on the insertion numbers alone.
    for (int32_t i = 0; i < size; ++i) values.push_back(i % 5);  // many ties
    auto population = PopulationOf(values);
    for (int32_t round = 0; round < 3; ++round) {
      // Every third index gets a new member, for size 8 the indices 0, 3 and 6. From the second
      // round on the indices are those of the last sort, so each sort starts from a partly ordered
      // population with newcomers spread through it.
      for (int32_t i = 0; i < size; i += 3) population->Replace(i, Make((i + round) % 7));
      population->Sort();
      for (int32_t i = 0; i < size; ++i) {
        const GaScaledChromosome& member = population->GetAt(i);
        EXPECT_EQ(population->GetFitnessAt(i), member.GetFitnessForComparison()) << i;
        EXPECT_EQ(population->GetInsertionNumberAt(i), member.GetInsertionNumber()) << i;
        if (i == 0) continue;
        const float before = population->GetFitnessAt(i - 1);
        EXPECT_GE(before, population->GetFitnessAt(i)) << i;
        if (before == population->GetFitnessAt(i)) {
          // Strictly greater, because no two members share an insertion number. That makes the
          // order total, with one possible result whichever sorting method ran.
          EXPECT_GT(population->GetInsertionNumberAt(i - 1), population->GetInsertionNumberAt(i)) << i;
        }
      }
    }
  }
}

TEST_F(PopulationTest, RejectsBadArguments) {
  auto population = PopulationOf({1, 2});
  // Index 2 is the first one past a population of two, so the count itself is already out of
  // range.
  EXPECT_THROW(population->Replace(2, Make(5)), std::out_of_range);
  EXPECT_THROW(population->Replace(-1, Make(5)), std::out_of_range);
  EXPECT_THROW(population->Replace(0, GaChromosomePtr()), std::invalid_argument);
  EXPECT_THROW(GaPopulation(nullptr, MakeConfiguration()), std::invalid_argument);
}

// The insertion count serves as the readers' clock. A reader notes it before copying pointers, and
// a member that leaves at a later count may still be in that reader's hands. TakeRetired hands
// over only leavers that a reader starting at the given count cannot have seen.
TEST_F(PopulationTest, DeferredReleaseKeepsLeaversAliveUntilNoReaderCanHoldThem) {
  auto population = PopulationOf({10, 20, 30});
  population->SetDeferredRelease(true);
  int64_t readerStart = population->GetInsertionCount();  // a reader copies pointers now
  // Sorted best first, index 2 is the 10, the member about to leave.
  const GaScaledChromosome* seen = &population->GetAt(2);
  // This extra reference keeps the chromosome's address from being reused, so the pointer
  // comparisons below stay meaningful. It must be dropped before the living are counted.
  GaChromosomePtr watched = seen->GetChromosome();
  population->Replace(2, Make(40));
  population->Sort();
  int64_t laterReader = population->GetInsertionCount();

  EXPECT_EQ(population->GetRetiredCount(), 1);
  std::vector<GaRetiredChromosome> taken;
  // The replacement came after this count was read, so its leaver is held back. With laterReader,
  // read after the replacement, the same leaver is handed over.
  population->TakeRetired(readerStart, taken);  // the first reader may still hold it
  EXPECT_TRUE(taken.empty());
  EXPECT_EQ(seen->GetChromosome().GetRawPtr(), watched.GetRawPtr());  // the entry is intact
  population->TakeRetired(laterReader, taken);
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].chromosome.GetRawPtr(), watched.GetRawPtr());
  EXPECT_EQ(population->GetRetiredCount(), 0);

  population->Replace(0, Make(5));
  EXPECT_EQ(population->GetRetiredCount(), 1);
  population->SetDeferredRelease(false);  // releases every retired one
  EXPECT_EQ(population->GetRetiredCount(), 0);
  taken.clear();
  // Both the taken list and this pointer held references to leavers. With them gone, only the
  // members 5, 30 and 20 and the prototype are left.
  watched.Reset();
  EXPECT_EQ(config.alive.load(), 3 + 1);
}

// A worker fills entries from its own pool outside the population's lock; under it, an
// entry only goes in. Leavers come back with their entry for the producer to recycle.
TEST_F(PopulationTest, PreparedEntriesJoinLikeReplacedOnesAndGoBackToTheirProducersPool) {
  auto population = PopulationOf({10, 20, 30});
  population->ReserveProducers(2);
  population->SetDeferredRelease(true);
  GaChromosomePtr child = Make(25);
  // The hash is stored as the caller gives it, not computed from the genes, which is why 77 comes
  // back unchanged below.
  GaScaledChromosome* entry = population->PrepareEntry(1, child, 77);
  EXPECT_EQ(entry->GetInsertionNumber(), 0);  // not in yet
  const int64_t before = population->GetInsertionCount();
  // Index 2 holds the 10, so the population becomes 30, 20 and 25 in some order until Sort puts 25
  // at index 1.
  population->Insert(2, entry, child);
  population->Sort();

  EXPECT_EQ(Values(*population), (std::vector<int32_t>{30, 25, 20}));
  const GaScaledChromosome& joined = population->GetAt(1);
  // The prepared entry itself joins, not a copy of it, so a pointer the producer kept refers to
  // the member.
  EXPECT_EQ(&joined, entry);
  EXPECT_EQ(joined.GetChromosome().GetRawPtr(), child.GetRawPtr());
  EXPECT_EQ(joined.GetProducer(), 1);
  EXPECT_EQ(joined.GetGenesHash(), 77u);
  EXPECT_EQ(joined.GetFitnessForComparison(), child->GetFitness());
  EXPECT_EQ(joined.GetInsertionNumber(), before + 1);
  EXPECT_EQ(population->GetInsertionNumberAt(1), before + 1);
  EXPECT_EQ(population->GetFitnessAt(1), child->GetFitness());
  EXPECT_EQ(population->GetKeyAt(1).chromosome, child.GetRawPtr());
  EXPECT_EQ(population->GetKeyAt(1).hash, 77u);

  // The population's own entry (10's) is freed in place; the producer's comes back with it.
  std::vector<GaRetiredChromosome> taken;
  population->TakeRetired(population->GetInsertionCount(), taken);
  ASSERT_EQ(taken.size(), 1u);
  // A retired record comes in two forms. For the population's own entry the record carries the
  // chromosome, with a null entry and producer -1. For a producer's entry it carries the entry and
  // the producer's number, and the chromosome stays inside the entry.
  EXPECT_EQ(taken[0].entry, nullptr);
  EXPECT_EQ(taken[0].producer, -1);
  population->Replace(1, Make(40), 1);
  population->Sort();
  taken.clear();
  population->TakeRetired(population->GetInsertionCount(), taken);
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].entry, entry);
  EXPECT_EQ(taken[0].producer, 1);
  EXPECT_TRUE(taken[0].chromosome.IsNull());  // still in the entry, for the producer to release
  EXPECT_EQ(entry->GetChromosome().GetRawPtr(), child.GetRawPtr());

  // Recycled, the entry lets its chromosome go and is the next one its producer
  // prepares, and no other's.
  population->RecycleEntry(taken[0].entry);
  // Only the test's own pointer is left, so recycling dropped the entry's reference.
  EXPECT_EQ(child.GetReferenceCount(), 1);
  GaChromosomePtr other = Make(5);
  // Producer 0 asks first, while the recycled entry is free. Getting a different one shows that
  // free entries are kept per producer and not in a common pool.
  EXPECT_NE(population->PrepareEntry(0, other, 5), entry);
  EXPECT_EQ(population->PrepareEntry(1, other, 5), entry);
  EXPECT_EQ(entry->GetInsertionNumber(), 0);
  population->SetDeferredRelease(false);
}

TEST_F(PopulationTest, PreparedEntriesRejectMisuse) {
  auto population = PopulationOf({10, 20});
  population->ReserveProducers(1);
  GaChromosomePtr child = Make(15);
  EXPECT_THROW(population->PrepareEntry(1, child, 0), std::out_of_range);   // no pool
  EXPECT_THROW(population->PrepareEntry(-1, child, 0), std::out_of_range);
  EXPECT_THROW(population->PrepareEntry(0, GaChromosomePtr(), 0), std::invalid_argument);
  GaScaledChromosome* entry = population->PrepareEntry(0, child, 0);
  EXPECT_THROW(population->Insert(2, entry, child), std::out_of_range);
  // An equal value is not enough: the entry was prepared for child, and Insert compares the
  // chromosome objects.
  EXPECT_THROW(population->Insert(0, entry, Make(15)), std::invalid_argument);  // another chromosome
  EXPECT_THROW(population->Insert(0, nullptr, child), std::invalid_argument);
  // The same entry still goes in after the rejected calls, so a failed Insert does not use it up.
  // It takes the place of the 20 at index 0.
  population->Insert(0, entry, child);
  // Index 1 and the chromosome are both valid here, so the entry's being in already is the only
  // ground for the rejection. One entry at two indices would be retired twice.
  EXPECT_THROW(population->Insert(1, entry, child), std::invalid_argument);  // already in
  EXPECT_THROW(population->RecycleEntry(&const_cast<GaScaledChromosome&>(population->GetAt(1))),
               std::invalid_argument);  // the population's own
  EXPECT_EQ(Values(*population), (std::vector<int32_t>{15, 10}));
}

TEST_F(PopulationTest, InitializeRefillsAndResetsTheGeneration) {
  GaPopulation population(&prototype, MakeConfiguration());
  population.NextGeneration();
  population.NextGeneration();
  EXPECT_EQ(population.GetCurrentGeneration(), 2);
  GaChromosomePtr before = population.GetAt(0).GetChromosome();  // kept alive, so its address is not reused
  population.Initialize();
  EXPECT_EQ(population.GetCurrentGeneration(), 0);
  EXPECT_EQ(population.GetCount(), 32);
  for (int32_t i = 0; i < population.GetCount(); ++i)
    EXPECT_NE(population.GetAt(i).GetChromosome().GetRawPtr(), before.GetRawPtr());
  // The test's pointer would otherwise keep one member of the first filling alive and make the
  // count 34.
  before.Reset();
  EXPECT_EQ(config.alive.load(), 32 + 1);
}

// A population kept between runs: refills put the new members in the old ones' entries.
TEST_F(PopulationTest, RefillsReuseTheEntries) {
  GaPopulation population(&prototype, MakeConfiguration());
  // Collected as a set because sorting may put an entry at another index after each refill; only
  // which entries are in use matters.
  auto entries = [&population] {
    std::set<const GaScaledChromosome*> all;
    for (int32_t i = 0; i < population.GetCount(); ++i) all.insert(&population.GetAt(i));
    return all;
  };
  const std::set<const GaScaledChromosome*> first = entries();
  for (int32_t refill = 0; refill < 3; ++refill) {
    population.Initialize();
    EXPECT_EQ(entries(), first) << "refill " << refill;
  }
  // The entries stay but their former chromosomes do not: three refills leave no more alive than
  // the first filling did.
  EXPECT_EQ(config.alive.load(), 32 + 1);
}

TEST_F(PopulationTest, ConfigurationKeepsItsOwnCopiesAndRejectsMissingOperations) {
  GaSelectDuplicatesParams selection(8, false);
  GaCouplingParams coupling(8, true);
  GaReplacementParams replacement(8);
  auto* roulette = GaCatalogue<GaSelectionOperation>::Instance()->GetEntryData("GaSelectRouletteWheel");
  auto* worst = GaCatalogue<GaReplacementOperation>::Instance()->GetEntryData("GaReplaceWorst");
  auto* simple = GaCatalogue<GaCouplingOperation>::Instance()->GetEntryData("GaSimpleCoupling");
  GaPopulationConfiguration configuration(GaPopulationParameters(32, false, true, false, 0, 0), Comparator(), roulette,
                                          selection, worst, replacement, simple, coupling);
  // The originals change after the configuration was built. If it kept references to them, the
  // getters below would return 3, true-to-false and 1 in place of the first values.
  selection.SetSelectionSize(3);
  coupling.SetCheckForDuplicates(false);
  replacement.SetReplacementSize(1);
  EXPECT_EQ(configuration.GetSelectionParams().GetSelectionSize(), 8);
  EXPECT_TRUE(configuration.GetCouplingParams().GetCheckForDuplicates());
  EXPECT_EQ(configuration.GetReplacementParams().GetReplacementSize(), 8);
  // The cast to a reference throws std::bad_cast if the stored copy were only of the base type, so
  // this also checks that copying keeps the derived parameters whole.
  EXPECT_FALSE(dynamic_cast<const GaSelectDuplicatesParams&>(configuration.GetSelectionParams()).GetDuplicates());

  GaPopulationConfiguration copy(configuration);
  EXPECT_NE(&copy.GetCouplingParams(), &configuration.GetCouplingParams());
  EXPECT_EQ(copy.GetCouplingParams().GetNumberOfOffspring(), 8);
  // Parameters are copied for each configuration, but operations are shared: both configurations
  // point to the catalogue's one object.
  EXPECT_EQ(&copy.GetSelection(), roulette);

  EXPECT_THROW(GaPopulationConfiguration(GaPopulationParameters(32, false, true, false, 0, 0), Comparator(), nullptr,
                                         selection, worst, replacement, simple, coupling),
               std::invalid_argument);
  EXPECT_THROW(GaPopulationConfiguration(GaPopulationParameters(32, false, true, false, 0, 0), nullptr, roulette,
                                         selection, worst, replacement, simple, coupling),
               std::invalid_argument);
  EXPECT_THROW(configuration.SetCoupling(simple, GaCouplingParams(-1, true)), std::invalid_argument);
  // Parameters of the wrong family are not accepted.
  EXPECT_FALSE(roulette->AcceptsParams(&coupling));
}

}  // namespace
}  // namespace EngineTest
