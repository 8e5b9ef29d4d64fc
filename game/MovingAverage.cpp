// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/MovingAverage.h"

#include <algorithm>

namespace Game {

// Keeps one running sum over the window, so each value costs the same however wide the window is.
std::vector<double> MovingAverage(std::span<const double> values, std::size_t window) {
  window = std::max<std::size_t>(window, 1);
  std::vector<double> averaged;
  averaged.reserve(values.size());
  double sum = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    sum += values[i];
    // Values 1, 3, 5 with window 2: at i = 2, 9 drops values[0] to 8, averaging 4.
    if (i >= window) sum -= values[i - window];
    averaged.push_back(sum / double(std::min(i + 1, window)));
  }
  return averaged;
}

}  // namespace Game
