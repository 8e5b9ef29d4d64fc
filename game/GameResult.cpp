// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameResult.h"

#include <cstdlib>
#include <limits>

namespace Game {

int32_t Distance(int32_t a, int32_t b) {
  int64_t d = std::llabs(int64_t(a) - int64_t(b));
  return d > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : int32_t(d);
}

}  // namespace Game
