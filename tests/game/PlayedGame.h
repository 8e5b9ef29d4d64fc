// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game's outcome as a table row writes it: the seven values the judgement and the
// points look at, in the order of Game::GameResult, and the expression as typed
// (something unless the row says it was left empty).

#include <cstdint>

#include "game/GameResult.h"

namespace TestSupport {

struct PlayedGame {
  bool playerDrew;
  bool valid;
  int32_t value;
  int32_t reported;
  const char* cpuText;
  int32_t cpuValue;
  int32_t target;
  const char16_t* expression = u"(typed)";

  Game::GameResult Result() const {
    Game::GameResult result;
    result.playerDrew = playerDrew;
    result.valid = valid;
    result.value = value;
    result.reported = reported;
    result.cpuText = cpuText;
    result.cpuValue = cpuValue;
    result.target = target;
    result.playerText = expression;
    return result;
  }
};

}  // namespace TestSupport
