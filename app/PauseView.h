// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's pause as the main window shows it: the Game > Pause item (offered and
// checked as the game driver says), the "Paused" panel over the drawn numbers, the
// input and the solutions list, and the help windows (Statistics, How to play, About)
// that pause a running countdown while they are open. The driver holds the rules; this
// view forwards the player's wish and shows the outcome.
//
// Window thread only, but for PauseChanged(), which any thread may call (it runs on
// the window thread through the invoker).

#include <QObject>
#include <QPointer>
#include <vector>

#include "game/Ports.h"

class QAction;
class QDialog;
class QLabel;
class QWidget;

namespace Game {
class GameDriver;
}

namespace App {

struct MainDialogLayout;
class WindowInvoker;

class PauseView : public QObject, public Game::PausePort {
  Q_OBJECT

 public:
  PauseView(QDialog& window, const MainDialogLayout& layout, QAction& action, WindowInvoker& invoker);
  ~PauseView() override;

  // The driver to forward to and to ask; null (at shutdown) makes the view inert.
  void Attach(Game::GameDriver* driver);

  void PauseChanged() override;

  // The Pause item or its keys: pauses, or resumes, the game.
  void Toggle();
  // A help window has been shown: a running countdown pauses until the last such
  // window closes, unless the player had paused it already.
  void KeepPausedWhileOpen(QWidget* help);
  // Fits the panel to the controls it covers (after the solutions list came or went).
  void Place();

  bool PanelShown() const;

 private:
  void Show();
  // Resumes the game and gives the focus back to where it was when the game paused.
  void Resume();
  void HelpClosed(QObject* gone);

  QDialog& window_;
  const MainDialogLayout& layout_;
  QAction& action_;
  WindowInvoker& invoker_;
  Game::GameDriver* driver_ = nullptr;
  QLabel* panel_ = nullptr;
  QPointer<QWidget> focusBeforePause_;
  std::vector<QPointer<QWidget>> openHelp_;
  bool pausedForHelp_ = false;  // the pause is the help windows', not the player's
};

}  // namespace App
