// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An observer that records the generations in the order the statistics report them
// and the algorithm's states; a hook acts from inside a notification.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/GaObserver.h"

namespace EngineTest {

class GenerationLog : public GaObserver {
 public:
  void OnStatisticsChanged(const GaStatistics& statistics, const GaAlgorithm&) override {
    generations.push_back(statistics.currentGeneration);
    if (onGeneration) onGeneration(statistics.currentGeneration);
  }
  void OnBestChromosomeChanged(const GaChromosome&, const GaAlgorithm&) override {}
  void OnAlgorithmStateChanged(int32_t state, const GaAlgorithm&) override { states.push_back(state); }

  std::vector<int32_t> generations;
  std::vector<int32_t> states;
  std::function<void(int32_t)> onGeneration;
};

}  // namespace EngineTest
