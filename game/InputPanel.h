// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "game/DrawnNumbers.h"
#include "parsing/ExpressionCheck.h"
#include "game/GameResult.h"
#include "game/Ports.h"

namespace Game {

// The player's input: the expression edit, the reported-value edit, the Done
// button and the input status line.
class InputPanel {
 public:
  // used may be null (no marks shown); it outlives the panel.
  InputPanel(EditPort& expression, EditPort& reported, ButtonPort& done, LabelPort& status,
             UsedNumbersPort* used = nullptr);
  InputPanel(const InputPanel&) = delete;
  InputPanel& operator=(const InputPanel&) = delete;

  // Enables or disables the expression edit, the reported-value edit and Done.
  void SetEnabled(bool enabled);
  // Moves the keyboard focus to the expression edit.
  void FocusExpression();
  // Empties both edits and sets the status line to "Input: Correct!"; no number is
  // marked used.
  void Clear();
  // Takes every used mark off (a new draw begins).
  void ClearUsed();
  // Game thread, at the end of a game: disables the input and evaluates the final
  // expression and the reported value into result (valid, value, reported, and
  // the expression's text without its leading and trailing blanks).
  void CollectResult(GameResult& result, const SixNumbers& numbers);
  // Window thread, on every change of the expression text: writes its status line and
  // marks the numbers it uses.
  void CheckExpression(const SixNumbers& numbers);

 private:
  EditPort& expression_;
  EditPort& reported_;
  ButtonPort& done_;
  LabelPort& status_;
  UsedNumbersPort* used_;
};

}  // namespace Game
