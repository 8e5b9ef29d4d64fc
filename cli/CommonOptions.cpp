// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommonOptions.h"

#include <charconv>
#include <cstddef>

namespace Cli {

// Reads a seed strictly and joins the level names into a phrase for help and error texts.
std::optional<uint64_t> ParseSeed(const std::string& text) {
  uint64_t seed = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, seed);
  // "12x" stops before end, and 2^64 sets error; a sign or leading space fails as well.
  if (error != std::errc() || stop != end) return std::nullopt;
  return seed;
}

std::string LevelChoices() {
  std::string choices;
  for (std::size_t i = 0; i < Game::kStrengthLevels.size(); ++i) {
    // With four levels, i = 3 gives " or ", earlier ones ", ".
    if (i > 0) choices += i + 1 == Game::kStrengthLevels.size() ? " or " : ", ";
    choices += Game::StrengthLevelName(Game::kStrengthLevels[i]);
  }
  return choices;
}

}  // namespace Cli
