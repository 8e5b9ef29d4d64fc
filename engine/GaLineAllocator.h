// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An allocator that gives every array whole cache lines of its own, for the arrays that
// one thread writes at each step while another thread's arrays were made beside them:
// without it, the end of one and the start of the next share a line, and the two
// threads take it from each other at every write.

#include <cstddef>
#include <vector>

#include "engine/GaBlockPool.h"

template <typename T>
struct GaLineAllocator {
  using value_type = T;

  GaLineAllocator() noexcept = default;
  template <typename U>
  GaLineAllocator(const GaLineAllocator<U>&) noexcept {}

  static_assert(alignof(T) <= GaCacheLine);
  T* allocate(std::size_t count) {
    return static_cast<T*>(GaAllocateLines(count * sizeof(T)));
  }
  void deallocate(T* memory, std::size_t) noexcept { GaReleaseLines(memory); }

  template <typename U>
  bool operator==(const GaLineAllocator<U>&) const noexcept {
    return true;
  }
};

template <typename T>
using GaLineVector = std::vector<T, GaLineAllocator<T>>;
