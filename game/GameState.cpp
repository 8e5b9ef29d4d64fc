#include "game/GameState.h"

namespace Game {

GameState::GameState(const GameControls& controls, Solver& solver, Clock& clock)
    : drawer(controls.numberButtons, clock),
      countdown(*controls.progressBar, clock),
      input(*controls.expressionEdit, *controls.reportedEdit, *controls.doneButton, *controls.inputStatus),
      cpuPlayer(solver),
      dialog(*controls.dialogHost),
      matchView(controls.matchView),
      pauseView(controls.pauseView) {}

}  // namespace Game
