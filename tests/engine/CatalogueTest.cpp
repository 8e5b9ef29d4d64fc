// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaCatalogue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/GaGeneticOperations.h"
#include "engine/GaInitialization.h"

namespace {

// A family of its own, so these tests never touch the engine's catalogues.
struct TestOperation {
  // With a counter given, the number of live operations can be read from outside, which shows when
  // the catalogue destroys what it owns. It is atomic and optional: tests that do not look at
  // lifetimes pass none.
  explicit TestOperation(int id, std::atomic<int>* live = nullptr) : id(id), live(live) {
    if (live) ++*live;
  }
  ~TestOperation() {
    if (live) --*live;
  }
  int id;
  std::atomic<int>* live;
};

using TestCatalogue = GaCatalogue<TestOperation>;

// The catalogue is one instance per operation type, so each test makes it anew and frees it again.
// Entries left by one test cannot reach the next.
class CatalogueTest : public testing::Test {
 protected:
  void SetUp() override {
    TestCatalogue::MakeInstance();
    catalogue = TestCatalogue::Instance();
  }
  void TearDown() override { TestCatalogue::FreeInstance(); }

  TestCatalogue* catalogue = nullptr;
};

TEST_F(CatalogueTest, RegisterLookUpAndUnregister) {
  ASSERT_NE(catalogue, nullptr);
  EXPECT_TRUE(catalogue->Register("first", std::make_unique<TestOperation>(1)));
  EXPECT_TRUE(catalogue->Register("second", std::make_unique<TestOperation>(2)));

  ASSERT_NE(catalogue->GetEntryData("first"), nullptr);
  EXPECT_EQ(catalogue->GetEntryData("first")->id, 1);
  EXPECT_EQ(catalogue->GetEntryData("second")->id, 2);
  EXPECT_EQ(catalogue->GetEntryData("third"), nullptr);
  // Names are matched with regard to case.
  EXPECT_EQ(catalogue->GetEntryData("First"), nullptr);
  EXPECT_TRUE(catalogue->IsRegistered("second"));
  EXPECT_FALSE(catalogue->IsRegistered(""));
  EXPECT_EQ(catalogue->GetNames(), (std::vector<std::string>{"first", "second"}));

  EXPECT_TRUE(catalogue->Unregister("first"));
  EXPECT_FALSE(catalogue->Unregister("first"));
  EXPECT_EQ(catalogue->GetEntryData("first"), nullptr);
  EXPECT_EQ(catalogue->GetNames(), (std::vector<std::string>{"second"}));

  // A freed name can be taken again.
  EXPECT_TRUE(catalogue->Register("first", std::make_unique<TestOperation>(3)));
  EXPECT_EQ(catalogue->GetEntryData("first")->id, 3);
}

TEST_F(CatalogueTest, RefusedRegistrationsDiscardTheOperationAndKeepTheEntry) {
  std::atomic<int> live{0};
  EXPECT_TRUE(catalogue->Register("name", std::make_unique<TestOperation>(1, &live)));
  EXPECT_FALSE(catalogue->Register("name", std::make_unique<TestOperation>(2, &live)));
  EXPECT_FALSE(catalogue->Register("", std::make_unique<TestOperation>(3, &live)));
  EXPECT_FALSE(catalogue->Register("null", nullptr));
  // Three operations were made. The duplicate and the one without a name were destroyed on
  // refusal, which leaves the first.
  EXPECT_EQ(live, 1);
  EXPECT_EQ(catalogue->GetEntryData("name")->id, 1);
  EXPECT_FALSE(catalogue->IsRegistered("null"));

  EXPECT_TRUE(catalogue->Unregister("name"));
  EXPECT_EQ(live, 0);
  EXPECT_TRUE(catalogue->Register("name", std::make_unique<TestOperation>(4, &live)));
  // TearDown frees the instance again, so freeing must also work when there is none.
  TestCatalogue::FreeInstance();  // destroying the catalogue destroys its operations
  EXPECT_EQ(live, 0);
  EXPECT_EQ(TestCatalogue::Instance(), nullptr);
}

TEST_F(CatalogueTest, MakeInstanceKeepsAnExistingCatalogue) {
  catalogue->Register("kept", std::make_unique<TestOperation>(1));
  // Must not replace the instance: pointers handed out earlier, such as the fixture's own, would
  // dangle.
  TestCatalogue::MakeInstance();
  EXPECT_EQ(TestCatalogue::Instance(), catalogue);
  EXPECT_TRUE(TestCatalogue::Instance()->IsRegistered("kept"));
}

TEST_F(CatalogueTest, LookupsRaceSafelyWithRegistrations) {
  catalogue->Register("stable", std::make_unique<TestOperation>(42));
  std::atomic<bool> done{false};
  std::atomic<int> wrong{0};
  std::vector<std::thread> readers;
  for (int t = 0; t < 4; ++t) {
    readers.emplace_back([&] {
      while (!done) {
        // The pointer is used after the lookup has returned. That holds because "stable" stays
        // registered until the readers are joined.
        const TestOperation* found = catalogue->GetEntryData("stable");
        // Mistakes are counted in an atomic and checked once after the join.
        if (!found || found->id != 42) ++wrong;
        catalogue->GetNames();
      }
    });
  }
  // Seven names come and go in turn, so i = 9 uses transient2. Each is removed before the next is
  // added, which keeps the catalogue changing under the readers.
  for (int i = 0; i < 2000; ++i) {
    const std::string name = "transient" + std::to_string(i % 7);
    catalogue->Register(name, std::make_unique<TestOperation>(i));
    catalogue->Unregister(name);
  }
  // Has to come before the joins, as the readers loop until they see it.
  done = true;
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(catalogue->GetNames(), (std::vector<std::string>{"stable"}));
}

// Leaves the engine initialised or not, as it found it.
class InitializationTest : public testing::Test {
 protected:
  // Engine initialisation is shared by the whole process, so the state found here is restored in
  // TearDown for tests that run later.
  void SetUp() override { wasInitialized = GaIsInitialized(); }
  void TearDown() override {
    if (wasInitialized)
      GaInitialize();
    else
      GaFinalize();
  }
  bool wasInitialized = false;
};

TEST_F(InitializationTest, RegistersTheBuiltInComparators) {
  GaInitialize();
  ASSERT_TRUE(GaIsInitialized());
  auto* comparators = GaCatalogue<GaFitnessComparator>::Instance();
  ASSERT_NE(comparators, nullptr);

  const GaFitnessComparator* max = comparators->GetEntryData("GaMaxFitnessComparator");
  ASSERT_NE(max, nullptr);
  // A positive result means the first fitness is the better one. For the maximum comparator 2
  // beats 1, for the minimum comparator below the signs are reversed, and equal values give 0 in
  // both.
  EXPECT_GT(max->Apply(2.0f, 1.0f), 0);
  EXPECT_LT(max->Apply(1.0f, 2.0f), 0);
  EXPECT_EQ(max->Apply(1.5f, 1.5f), 0);
  EXPECT_EQ(max->CreateDefaultParams(), nullptr);

  const GaFitnessComparator* min = comparators->GetEntryData("GaMinFitnessComparator");
  ASSERT_NE(min, nullptr);
  EXPECT_LT(min->Apply(2.0f, 1.0f), 0);
  EXPECT_GT(min->Apply(1.0f, 2.0f), 0);
  EXPECT_EQ(min->Apply(1.5f, 1.5f), 0);
}

TEST_F(InitializationTest, InitializeTwiceKeepsTheCatalogueAndFinalizeRemovesIt) {
  GaInitialize();
  auto* comparators = GaCatalogue<GaFitnessComparator>::Instance();
  const GaFitnessComparator* max = comparators->GetEntryData("GaMaxFitnessComparator");
  GaInitialize();
  // The same addresses, not just equal names, must come back, so pointers taken before a second
  // GaInitialize remain usable.
  EXPECT_EQ(GaCatalogue<GaFitnessComparator>::Instance(), comparators);
  EXPECT_EQ(comparators->GetEntryData("GaMaxFitnessComparator"), max);

  GaFinalize();
  EXPECT_FALSE(GaIsInitialized());
  EXPECT_EQ(GaCatalogue<GaFitnessComparator>::Instance(), nullptr);
  GaFinalize();  // finalizing again does nothing
  EXPECT_FALSE(GaIsInitialized());

  // Finalizing is not the end: a later call builds the catalogues and their built-in entries
  // again. Pointers from before GaFinalize are not used here, since their catalogue is gone.
  GaInitialize();
  ASSERT_NE(GaCatalogue<GaFitnessComparator>::Instance(), nullptr);
  EXPECT_TRUE(GaCatalogue<GaFitnessComparator>::Instance()->IsRegistered("GaMaxFitnessComparator"));
}

}  // namespace
