// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's messages and the verdict's worded values in the player's language. In an
// English locale each reads exactly as the core's English text (Game::EnglishText).

#include <QString>
#include <cstdint>
#include <optional>

#include "game/Message.h"
#include "game/Verdict.h"

namespace App {

QString MessageText(const Game::Message& message);
// "Winner is": "CPU" or "YOU".
QString WinnerText(Game::Winner winner);
// "You missed by": the distance, "Error!" or "Mismatch!".
QString PlayerMissText(const Game::PlayerMiss& miss);
// The verdict's explanation: the input status of an expression that is "Error!"
// ("Why "Error!": Input: ..."), or the line of a tie.
QString ExplanationText(const Game::Message& explanation);
// "Evaluated expression": the value, or "Error!".
QString EvaluatedText(const std::optional<int32_t>& value);
// The widest texts that stand in the results' column of values beside the numbers.
QString ErrorText();
QString MismatchText();

}  // namespace App
