// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/StrengthLevel.h"

namespace Game {

std::string_view StrengthLevelName(StrengthLevel level) {
  switch (level) {
    case StrengthLevel::Easy:
      return "easy";
    case StrengthLevel::Medium:
      return "medium";
    case StrengthLevel::Standard:
      return "standard";
    case StrengthLevel::Expert:
      return "expert";
  }
  // Reached only by a value outside the enumerators, which an enum class can still hold through a
  // cast.
  return "standard";
}

std::optional<StrengthLevel> ParseStrengthLevel(std::string_view name) {
  // Compares with the names StrengthLevelName() gives, so both directions agree. Case matters:
  // "Easy" gives nothing.
  for (const StrengthLevel level : kStrengthLevels) {
    if (StrengthLevelName(level) == name) return level;
  }
  return std::nullopt;
}

}  // namespace Game
