// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer player's strength. Standard is the described search and the default.

#include <array>
#include <optional>
#include <string_view>

namespace Game {

enum class StrengthLevel { Easy, Medium, Standard, Expert };

inline constexpr std::array<StrengthLevel, 4> kStrengthLevels = {
    StrengthLevel::Easy, StrengthLevel::Medium, StrengthLevel::Standard, StrengthLevel::Expert};

// The level's name on the command line and in the settings: "easy", "medium",
// "standard", "expert".
std::string_view StrengthLevelName(StrengthLevel level);
// The level of a name (exactly as above), or nothing.
std::optional<StrengthLevel> ParseStrengthLevel(std::string_view name);

}  // namespace Game
