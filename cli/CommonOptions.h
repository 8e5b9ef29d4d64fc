// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Options that more than one command takes: a seed of the engine's generators and the
// computer player's strength level.

#include <cstdint>
#include <optional>
#include <string>

#include "game/StrengthLevel.h"

namespace Cli {

// The message that follows "--seed must be " or "--level must be ".
inline constexpr const char* kSeedRange = "an integer from 0 to 18446744073709551615";
// The core's level names in their order: "easy, medium, standard or expert".
std::string LevelChoices();
inline const std::string kLevelChoices = LevelChoices();

// A plain decimal integer from 0 to 2^64 - 1, or nothing.
std::optional<uint64_t> ParseSeed(const std::string& text);

}  // namespace Cli
