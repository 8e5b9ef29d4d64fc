// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's ports on the main dialog's controls, built together over the dialog's
// layout and its invoker. The game that uses them goes first, then the ports, then
// the invoker.

#include <array>
#include <memory>

#include "app/QtControlPorts.h"
#include "app/QtDialogHost.h"
#include "app/QtDisplayPorts.h"
#include "game/GameControls.h"

class QWidget;

namespace App {

struct MainDialogLayout;
class WindowInvoker;

class MainDialogPorts {
 public:
  // dialog: the parent of the results dialog.
  MainDialogPorts(const MainDialogLayout& layout, QWidget& dialog, WindowInvoker& invoker);
  MainDialogPorts(const MainDialogPorts&) = delete;
  MainDialogPorts& operator=(const MainDialogPorts&) = delete;

  // The controls that the game drives, with the computer's status line; the views
  // may be null.
  Game::GameControls Controls(Game::MatchViewPort* matchView, Game::SessionPort* sessionView = nullptr,
                              Game::PracticePort* practiceView = nullptr);

  // The computer player's.
  Game::LabelPort& CpuStatus() { return cpuStatus_; }
  Game::ListPort& Solutions() { return solutions_; }
  Game::PlotPort& Plot() { return plot_; }

  QtDialogHost& DialogHost() { return dialogHost_; }

 private:
  std::array<std::unique_ptr<QtButtonPort>, 7> numberButtons_;
  QtTimePort time_;
  QtEditPort expression_;
  QtEditPort reported_;
  QtButtonPort done_;
  QtUsedNumbersPort usedNumbers_;
  QtLabelPort inputStatus_;
  QtLabelPort cpuStatus_;
  QtListPort solutions_;
  QtPlotPort plot_;
  QtDialogHost dialogHost_;
};

}  // namespace App
