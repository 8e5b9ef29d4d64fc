// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's pause as the main window shows it: the Game > Pause item (offered and
// checked as the session says), the "Paused" cover over the drawn numbers, the input
// and the solutions list, and the help windows (Statistics, How to play, About) that
// pause a running countdown while they are open. While paused the covered numbers,
// target and input are hidden, so that they are out of the accessibility tree as they
// are out of sight. The driver holds the rules; this view forwards the player's wish
// and draws the session it is given.
//
// Window thread only.

#include <QObject>
#include <QPointer>
#include <vector>

#include "game/SessionState.h"

class QAction;
class QDialog;
class QLabel;
class QRect;
class QWidget;

namespace Game {
class GameDriver;
}

namespace App {

struct MainDialogLayout;

class PauseView : public QObject {
  Q_OBJECT

 public:
  PauseView(QDialog& window, const MainDialogLayout& layout, QAction& action);
  ~PauseView() override;

  // The driver to forward to; null (at shutdown) makes the view inert.
  void Attach(Game::GameDriver* driver) { driver_ = driver; }

  void Draw(const Game::SessionState& state);

  // The Pause item or its keys: pauses, or resumes, the game.
  void Toggle();
  // A help window has been shown: a running countdown pauses until the last such
  // window closes, unless the player had paused it already.
  void KeepPausedWhileOpen(QWidget* help);
  // Fits the cover to the controls it covers (the window's geometry places it).
  void Place(const QRect& covered);
  // The controls the cover covers, as the window has them now.
  QRect Covered() const;

  bool PanelShown() const;

 private:
  // Resumes the game and gives the focus back to where it was when the game paused.
  void Resume();
  void HelpClosed(QObject* gone);

  QDialog& window_;
  const MainDialogLayout& layout_;
  QAction& action_;
  Game::GameDriver* driver_ = nullptr;
  QLabel* panel_ = nullptr;
  QPointer<QWidget> focusBeforePause_;
  std::vector<QPointer<QWidget>> openHelp_;
  bool pausedForHelp_ = false;  // the pause is the help windows', not the player's
};

}  // namespace App
