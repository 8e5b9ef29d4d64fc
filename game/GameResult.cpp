// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameResult.h"

#include <limits>

#include "parsing/Distance.h"

namespace Game {

int32_t Distance(int32_t a, int32_t b) {
  const int64_t d = Parsing::Distance(a, b);
  return d > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : int32_t(d);
}

}  // namespace Game
