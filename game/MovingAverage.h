// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A moving average, which turns a line that wanders from point to point into a trend:
// the search plot's mean fitness, the points per game in the statistics.

#include <cstddef>
#include <span>
#include <vector>

namespace Game {

// Each value's mean with the window - 1 values before it; the first values, which
// have fewer before them, with as many as there are. A window of 0 counts as 1.
std::vector<double> MovingAverage(std::span<const double> values, std::size_t window);

}  // namespace Game
