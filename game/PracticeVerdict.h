// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The judgement of a practice draw: the player's answer against the best possible one,
// with no computer to beat and nothing recorded.

#include <cstdint>
#include <vector>

#include "game/GameResult.h"
#include "game/Message.h"
#include "game/SolutionSteps.h"

namespace Game {

enum class PracticeOutcome {
  Best,      // as near as any answer can be: "Exact — ... reaches N", or as near as possible
  Short,     // "N away; the best possible is M away"
  NoAnswer,  // nothing typed
  Error,     // the expression does not evaluate
  Mismatch,  // the reported value is not the expression's
};

struct PracticeVerdict {
  PracticeOutcome outcome = PracticeOutcome::NoAnswer;
  // What was judged: the target and the numbers, the player's expression (as typed,
  // trimmed), its value and the reported one, the best possible answer (fully
  // parenthesised). The computer's fields are empty in practice.
  GameResult game;
  int32_t distance = 0;        // of the evaluated value from the target; 0 without one
  int32_t bestDistance = 0;
  std::vector<SolutionStep> bestSteps;  // the best answer worked out; none for a lone number
  // Why an expression in Error did not evaluate: its input status line, as typed.
  std::optional<Message> errorReason;

  bool Exact() const { return outcome == PracticeOutcome::Best && distance == 0; }

  bool operator==(const PracticeVerdict&) const = default;
};

// The player's answer counts as in a game: it evaluates and the reported value is its
// value. One that counts is Best when no answer comes nearer to the target.
PracticeVerdict JudgePractice(const GameResult& result);

}  // namespace Game
