// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Blocks of whole cache lines: none shares a line with another, each thread reuses what
// it freed, and the small objects of GaMakeSmart come from these pools.

#include "engine/GaBlockPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

#include "engine/GaLineAllocator.h"
#include "engine/GaSmartPtr.h"

namespace {

struct TestBlocks;
using OneLine = GaBlockPool<TestBlocks, 64>;
using TwoLines = GaBlockPool<TestBlocks, 128>;

uintptr_t Address(const void* block) { return reinterpret_cast<uintptr_t>(block); }

TEST(BlockPool, BlockSizesAreWholeLines) {
  struct Case {
    std::size_t size, block;
  };
  for (const Case& c : {Case{1, 64}, Case{32, 64}, Case{64, 64}, Case{65, 128}, Case{200, 256}})
    EXPECT_EQ(GaBlockSizeFor(c.size), c.block) << c.size;
}

// Fresh blocks from the heap and blocks taken again from the list alike start a line,
// and no two overlap, so no line holds two blocks.
TEST(BlockPool, EveryBlockHasItsLinesToItself) {
  std::thread([] {
    std::vector<void*> blocks;
    for (int i = 0; i < 200; ++i) blocks.push_back(TwoLines::Allocate());
    for (int i = 0; i < 200; i += 2) TwoLines::Release(blocks[std::size_t(i)]);
    for (int i = 0; i < 200; i += 2) blocks[std::size_t(i)] = TwoLines::Allocate();
    std::vector<uintptr_t> addresses;
    for (void* block : blocks) addresses.push_back(Address(block));
    std::sort(addresses.begin(), addresses.end());
    for (std::size_t i = 0; i < addresses.size(); ++i) {
      EXPECT_EQ(addresses[i] % GaCacheLine, 0u);
      if (i > 0) {
        EXPECT_GE(addresses[i] - addresses[i - 1], TwoLines::kBlockSize);
      }
    }
    for (void* block : blocks) TwoLines::Release(block);
  }).join();
}

// Each pool has its own lists and count: a block of one size never serves another.
TEST(BlockPool, PoolsOfTwoSizesKeepApart) {
  const int64_t oneBefore = OneLine::LiveCount(), twoBefore = TwoLines::LiveCount();
  std::thread([&] {
    void* small = OneLine::Allocate();
    EXPECT_EQ(OneLine::LiveCount(), oneBefore + 1);
    EXPECT_EQ(TwoLines::LiveCount(), twoBefore);
    OneLine::Release(small);
    EXPECT_EQ(OneLine::FreeOnThisThread(), 1);
    EXPECT_EQ(TwoLines::FreeOnThisThread(), 0);
    void* large = TwoLines::Allocate();
    EXPECT_NE(large, small);
    TwoLines::Release(large);
  }).join();
  EXPECT_EQ(OneLine::LiveCount(), oneBefore);
  EXPECT_EQ(TwoLines::LiveCount(), twoBefore);
}

struct Small {
  int32_t value = 0;
};

// An object GaMakeSmart made and the last handle dropped gives its block back to the
// thread, and the next object of its size takes it.
TEST(BlockPool, SmallSmartObjectsComeFromThePool) {
  using Pool = GaDetail::TogetherBlock<Small>::Pool;
  static_assert(GaDetail::TogetherBlock<Small>::kPooled);
  std::thread([] {
    const int64_t before = Pool::LiveCount();
    GaSmartPtr<Small> first = GaMakeSmart<Small>();
    // The block, which begins with the count, starts a line.
    EXPECT_EQ((Address(first.GetRawPtr()) - GaDetail::ObjectOffset<Small>()) % GaCacheLine, 0u);
    EXPECT_EQ(Pool::LiveCount(), before + 1);
    const Small* where = first.GetRawPtr();
    first.Reset();
    EXPECT_EQ(Pool::FreeOnThisThread(), 1);
    GaSmartPtr<Small> second = GaMakeSmart<Small>();
    EXPECT_EQ(second.GetRawPtr(), where);
    EXPECT_EQ(second->value, 0);
    second.Reset();
    EXPECT_EQ(Pool::LiveCount(), before);
  }).join();
}

// Arrays made one after the other, of sizes that do not fill a line, each on lines of
// its own: writing the end of one never touches the start of the next.
TEST(BlockPool, LineVectorsShareNoLine) {
  std::vector<GaLineVector<float>> arrays;
  for (std::size_t size : {1u, 5u, 17u, 32u, 33u}) arrays.emplace_back(size, 1.0f);
  std::vector<std::pair<uintptr_t, uintptr_t>> spans;
  for (const auto& array : arrays) {
    const uintptr_t begin = Address(array.data());
    EXPECT_EQ(begin % GaCacheLine, 0u) << array.size();
    spans.emplace_back(begin, begin + GaBlockSizeFor(array.size() * sizeof(float)));
  }
  std::sort(spans.begin(), spans.end());
  for (std::size_t i = 1; i < spans.size(); ++i) EXPECT_LE(spans[i - 1].second, spans[i].first);
}

}  // namespace
