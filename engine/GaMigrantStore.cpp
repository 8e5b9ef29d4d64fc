// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaMigrantStore.h"

// Swaps whole vectors under the lock and keeps full_ as a hint of whether any wait, so that an
// empty store costs Take no locking.
void GaMigrantStore::Put(std::vector<GaChromosomePtr>& migrants) {
  std::lock_guard<std::mutex> lock(lock_);
  waiting_.swap(migrants);
  full_.store(!waiting_.empty(), std::memory_order_release);
}

bool GaMigrantStore::Take(std::vector<GaChromosomePtr>& out) {
  if (!full_.load(std::memory_order_acquire)) return false;
  std::lock_guard<std::mutex> lock(lock_);
  out.swap(waiting_);
  full_.store(false, std::memory_order_relaxed);
  // The look at full_ came before the lock, so the vector itself decides.
  return !out.empty();
}

void GaMigrantStore::Clear() {
  // Outlives the locked block, so the chromosomes are released without the lock.
  std::vector<GaChromosomePtr> dropped;
  {
    std::lock_guard<std::mutex> lock(lock_);
    dropped.swap(waiting_);
    full_.store(false, std::memory_order_relaxed);
  }
}
