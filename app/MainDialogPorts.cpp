// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainDialogPorts.h"

#include "app/CMathEdit.h"
#include "app/MainDialogLayout.h"

namespace App {

// Binds the controls of a built dialog to port objects and hands the game pointers to them. The
// layout must have been through Build() first, because its control pointers start as null and each
// one used here is dereferenced. Every port gets the same invoker. Controls() gives out addresses
// of this object's members, so it must outlive whatever uses them.
MainDialogPorts::MainDialogPorts(const MainDialogLayout& layout, QWidget& dialog, WindowInvoker& invoker)
    : time_(*layout.timeDisplay, invoker),
      expression_(*layout.expressionEdit, invoker),
      reported_(*layout.reportedEdit, invoker),
      done_(*layout.doneButton, invoker),
      usedNumbers_(layout.numberButtons, invoker),
      inputStatus_(*layout.inputStatus, invoker),
      cpuStatus_(*layout.cpuStatus, invoker),
      solutions_(*layout.solutionsList, invoker),
      plot_(*layout.searchPlot, invoker),
      dialogHost_(dialog, invoker) {
  for (int i = 0; i < 7; ++i) {
    // The array starts with null pointers, so all seven slots are filled here; each port is also
    // given its button's index, 0 to 6.
    numberButtons_[std::size_t(i)] = std::make_unique<QtButtonPort>(*layout.numberButtons[std::size_t(i)], invoker, i);
  }
}

Game::GameControls MainDialogPorts::Controls(Game::MatchViewPort* matchView, Game::SessionPort* sessionView,
                                             Game::PracticePort* practiceView) {
  Game::GameControls controls;
  for (std::size_t i = 0; i < numberButtons_.size(); ++i) controls.numberButtons[i] = numberButtons_[i].get();
  controls.progressBar = &time_;
  controls.expressionEdit = &expression_;
  controls.reportedEdit = &reported_;
  controls.doneButton = &done_;
  controls.inputStatus = &inputStatus_;
  controls.dialogHost = &dialogHost_;
  // The views are passed on as given, null included, and are not owned here.
  controls.matchView = matchView;
  controls.sessionView = sessionView;
  controls.practiceView = practiceView;
  controls.cpuStatus = &cpuStatus_;
  controls.solutions = &solutions_;
  controls.plot = &plot_;
  controls.usedNumbers = &usedNumbers_;
  return controls;
}

}  // namespace App
