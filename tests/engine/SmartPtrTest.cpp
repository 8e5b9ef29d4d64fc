// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaSmartPtr.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Counts the live objects of a test; each object knows its counter.
struct Tracked {
  explicit Tracked(std::atomic<int>& live, int value = 0) : live(live), value(value) { ++live; }
  Tracked(const Tracked&) = delete;
  ~Tracked() { --live; }
  std::atomic<int>& live;
  int value;
};

// A base without a virtual destructor: the handle must still delete the object as
// the type it was created with.
struct PlainBase {
  int tag = 1;
};
struct TrackedDerived : PlainBase {
  explicit TrackedDerived(std::atomic<int>& live) : member(live) {}
  Tracked member;
};

TEST(SmartPtrTest, EmptyHandles) {
  const GaSmartPtr<Tracked> empty, fromNull(nullptr), fromNullPointer(static_cast<Tracked*>(nullptr));
  for (const auto* handle : {&empty, &fromNull, &fromNullPointer}) {
    EXPECT_TRUE(handle->IsNull());
    EXPECT_FALSE(bool(*handle));
    EXPECT_EQ(handle->GetRawPtr(), nullptr);
    EXPECT_EQ(handle->GetReferenceCount(), 0);
    EXPECT_TRUE(*handle == nullptr);
  }
  GaSmartPtr<Tracked> copy = empty;
  EXPECT_EQ(copy.GetReferenceCount(), 0);
}

TEST(SmartPtrTest, TheLastReleaseDeletes) {
  std::atomic<int> live{0};
  GaSmartPtr<Tracked> first(new Tracked(live, 5));
  EXPECT_EQ(first.GetReferenceCount(), 1);
  EXPECT_EQ(first->value, 5);
  EXPECT_EQ((*first).value, 5);
  {
    GaSmartPtr<Tracked> second = first;
    GaSmartPtr<Tracked> third;
    third = second;
    EXPECT_EQ(first.GetReferenceCount(), 3);
    EXPECT_TRUE(third == first);
    EXPECT_EQ(third.GetRawPtr(), first.GetRawPtr());
  }
  EXPECT_EQ(first.GetReferenceCount(), 1);
  EXPECT_EQ(live, 1);

  GaSmartPtr<Tracked> moved = std::move(first);
  EXPECT_TRUE(first.IsNull());
  EXPECT_EQ(first.GetReferenceCount(), 0);
  EXPECT_EQ(moved.GetReferenceCount(), 1);
  EXPECT_EQ(live, 1);

  moved.Reset();
  EXPECT_TRUE(moved.IsNull());
  EXPECT_EQ(live, 0);
  moved.Reset();  // resetting an empty handle does nothing
  EXPECT_EQ(live, 0);
}

TEST(SmartPtrTest, AssignmentReleasesTheOldObjectAndSurvivesSelfAssignment) {
  std::atomic<int> live{0};
  GaSmartPtr<Tracked> a(new Tracked(live, 1));
  GaSmartPtr<Tracked> b(new Tracked(live, 2));
  EXPECT_EQ(live, 2);

  const GaSmartPtr<Tracked>& alias = a;
  a = alias;  // self-assignment
  EXPECT_EQ(a.GetReferenceCount(), 1);
  EXPECT_EQ(a->value, 1);

  a = b;
  EXPECT_EQ(live, 1);
  EXPECT_EQ(a->value, 2);
  EXPECT_EQ(b.GetReferenceCount(), 2);

  b = GaSmartPtr<Tracked>(new Tracked(live, 3));
  EXPECT_EQ(live, 2);
  EXPECT_EQ(a.GetReferenceCount(), 1);

  a = std::move(b);
  EXPECT_EQ(live, 1);
  EXPECT_EQ(a->value, 3);
  a = nullptr;
  EXPECT_EQ(live, 0);
}

TEST(SmartPtrTest, ConversionsShareOneCountAndDeleteAsTheCreatedType) {
  std::atomic<int> live{0};
  {
    GaSmartPtr<TrackedDerived> derived(new TrackedDerived(live));
    GaSmartPtr<PlainBase> base = derived;  // converting copy
    EXPECT_EQ(derived.GetReferenceCount(), 2);
    EXPECT_EQ(base.GetRawPtr(), static_cast<PlainBase*>(derived.GetRawPtr()));

    GaSmartPtr<TrackedDerived> back = base.StaticCast<TrackedDerived>();
    EXPECT_EQ(back.GetRawPtr(), derived.GetRawPtr());
    EXPECT_EQ(derived.GetReferenceCount(), 3);

    GaSmartPtr<PlainBase> movedBase = std::move(back);  // converting move
    EXPECT_TRUE(back.IsNull());
    EXPECT_EQ(derived.GetReferenceCount(), 3);
    derived.Reset();
    EXPECT_EQ(live, 1);
  }
  EXPECT_EQ(live, 0);

  // Created through the base type's handle directly.
  GaSmartPtr<PlainBase> base(new TrackedDerived(live));
  EXPECT_EQ(live, 1);
  base.Reset();
  EXPECT_EQ(live, 0);
}

// One allocation for the object and its count: the same sharing, the object deleted as
// the type it was made as (through a base handle too), and a throwing constructor
// leaves nothing behind (the leak checker would see the block).
TEST(SmartPtrTest, MadeTogetherWithItsCount) {
  std::atomic<int> live{0};
  {
    GaSmartPtr<TrackedDerived> derived = GaMakeSmart<TrackedDerived>(live);
    EXPECT_EQ(live, 1);
    EXPECT_EQ(derived->tag, 1);
    GaSmartPtr<PlainBase> base = derived;
    EXPECT_EQ(base.GetReferenceCount(), 2);
    derived.Reset();
    EXPECT_EQ(live, 1);
  }
  EXPECT_EQ(live, 0);

  struct Throwing {
    Throwing() { throw std::runtime_error("no"); }
  };
  EXPECT_THROW(GaMakeSmart<Throwing>(), std::runtime_error);
  GaSmartPtr<Tracked> value = GaMakeSmart<Tracked>(live, 9);
  EXPECT_EQ(value->value, 9);
  EXPECT_EQ(value.GetReferenceCount(), 1);
}

TEST(SmartPtrTest, ManyThreadsCopyAndReleaseOneObject) {
  std::atomic<int> live{0};
  GaSmartPtr<Tracked> shared(new Tracked(live, 7));
  constexpr int kThreads = 8;
  std::vector<std::thread> threads;
  std::atomic<int> wrongValues{0};
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&shared, &wrongValues] {
      std::vector<GaSmartPtr<Tracked>> held;
      for (int i = 0; i < 20000; ++i) {
        GaSmartPtr<Tracked> copy = shared;
        if (copy->value != 7) ++wrongValues;
        if (i % 100 == 0) held.push_back(std::move(copy));
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrongValues, 0);
  EXPECT_EQ(shared.GetReferenceCount(), 1);
  EXPECT_EQ(live, 1);

  // The last release can happen on any thread, and deletes exactly once.
  std::vector<GaSmartPtr<Tracked>> copies(kThreads, shared);
  shared.Reset();
  threads.clear();
  for (auto& copy : copies) threads.emplace_back([handle = std::move(copy)]() mutable { handle.Reset(); });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(live, 0);
}

}  // namespace
