// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameState.h"

namespace Game {

// Wires the window's controls to the parts that a game drives. Members initialise in declaration
// order, so the flags exist before the bar receives them, and the bar before the countdown.
// Controls dereferenced here must not be null.
GameState::GameState(const GameControls& controls, Solver& solver, Clock& clock, Session& session)
    : bar(*controls.progressBar, session, playerDone, cpuFinished),
      drawer(controls.numberButtons, clock),
      countdown(bar, clock),
      input(*controls.expressionEdit, *controls.reportedEdit, *controls.doneButton, *controls.inputStatus,
            controls.usedNumbers),
      answerKeys(clock, *controls.expressionEdit, *controls.reportedEdit),
      cpuPlayer(solver),
      dialog(*controls.dialogHost),
      matchView(controls.matchView),
      practiceView(controls.practiceView),
      cpuStatus(controls.cpuStatus),
      solutions(controls.solutions),
      plot(controls.plot) {}

}  // namespace Game
