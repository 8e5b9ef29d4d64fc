// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Points.h"

#include <algorithm>
#include <iterator>

namespace Game {
namespace {

// Each band's farthest distance and its points, nearest first; beyond the last, none.
struct Band {
  int32_t farthest;
  int32_t points;
};
constexpr Band kBands[] = {{0, kMostPoints}, {5, 7}, {10, 5}};

}  // namespace

int32_t PointsForDistance(int32_t distance) {
  if (distance < 0) return 0;
  for (const Band& band : kBands) {
    if (distance <= band.farthest) return band.points;
  }
  return 0;
}

bool IsGamePoints(int32_t points) {
  return points == 0 || std::any_of(std::begin(kBands), std::end(kBands),
                                     [points](const Band& band) { return band.points == points; });
}

}  // namespace Game
