// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An island's mailbox: migrants sent to it wait here until its next generation takes
// them. Newer migrants take the place of those not taken yet.

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/GaChromosome.h"

class GaMigrantStore {
 public:
  // Any thread: the migrants wait here; migrants then holds those they displaced, for
  // the caller to release outside the store's lock.
  void Put(std::vector<GaChromosomePtr>& migrants);
  // The island's thread: moves the waiting migrants into out (which must be empty);
  // whether there were any. Takes the lock only when some are waiting.
  bool Take(std::vector<GaChromosomePtr>& out);
  // Between runs: drops whatever waits.
  void Clear();

 private:
  std::mutex lock_;
  std::vector<GaChromosomePtr> waiting_;  // under lock_
  std::atomic<bool> full_{false};         // a look without the lock
};
