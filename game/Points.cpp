// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Points.h"

namespace Game {

int32_t PointsForDistance(int32_t distance) {
  if (distance == 0) return 10;
  if (distance >= 1 && distance <= 5) return 7;
  if (distance >= 6 && distance <= 10) return 5;
  return 0;
}

}  // namespace Game
