// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>

#include "game/DrawnNumbers.h"
#include "game/Ports.h"
#include "game/PracticePort.h"
#include "game/SessionState.h"

namespace Game {

// The controls of the main window that the game drives, as ports. All are
// required but the views and the computer's list and plot, and must outlive the game
// that uses them.
struct GameControls {
  std::array<ButtonPort*, kButtonCount> numberButtons{};  // the six numbers, then the target
  ProgressBarPort* progressBar = nullptr;                 // the player's time
  EditPort* expressionEdit = nullptr;
  EditPort* reportedEdit = nullptr;  // the value the player reports for the expression
  ButtonPort* doneButton = nullptr;
  LabelPort* inputStatus = nullptr;  // the expression's status line
  DialogHostPort* dialogHost = nullptr;
  MatchViewPort* matchView = nullptr;  // optional: told of each recorded game
  SessionPort* sessionView = nullptr;    // optional: told of every change of the session
  PracticePort* practiceView = nullptr;  // optional: the practice results
  LabelPort* cpuStatus = nullptr;        // optional: the computer's line, while it does not play
  ListPort* solutions = nullptr;         // optional: the computer's list, emptied for practice
  PlotPort* plot = nullptr;              // optional: the computer's plot, emptied for practice
  UsedNumbersPort* usedNumbers = nullptr;  // optional: the marks of the numbers the expression uses
};

}  // namespace Game
