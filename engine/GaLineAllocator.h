// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An allocator that gives every array whole cache lines of its own, for the arrays that
// one thread writes at each step while another thread's arrays were made beside them:
// without it, the end of one and the start of the next share a line, and the two
// threads take it from each other at every write.

#include <cstddef>
#include <new>
#include <vector>

#include "engine/GaBlockPool.h"

template <typename T>
struct GaLineAllocator {
  using value_type = T;

  GaLineAllocator() noexcept = default;
  template <typename U>
  GaLineAllocator(const GaLineAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) {
    return static_cast<T*>(::operator new(GaBlockSizeFor(count * sizeof(T)), std::align_val_t{GaCacheLine}));
  }
  void deallocate(T* memory, std::size_t) noexcept { ::operator delete(memory, std::align_val_t{GaCacheLine}); }

  template <typename U>
  bool operator==(const GaLineAllocator<U>&) const noexcept {
    return true;
  }
};

template <typename T>
using GaLineVector = std::vector<T, GaLineAllocator<T>>;
