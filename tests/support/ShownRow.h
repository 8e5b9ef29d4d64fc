// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A row of the solutions list as it reads in English: the heading's text (with an
// empty fitness) or a member's expression and its fitness written "%5.2f".

#include <string>
#include <vector>

#include "game/Message.h"
#include "game/Ports.h"

namespace TestSupport {

struct ShownRow {
  std::string chromosome;
  std::string fitness;

  bool operator==(const ShownRow&) const = default;
};

inline std::vector<ShownRow> RowsOf(const Game::ListBlock& block) {
  std::vector<ShownRow> rows;
  rows.reserve(block.members.size() + 1);
  rows.push_back({Game::EnglishText(block.heading), ""});
  for (const Game::ListRow& member : block.members) rows.push_back({member.chromosome, Game::EnglishFitness(member.fitness)});
  return rows;
}

}  // namespace TestSupport
