// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Practice as the main window shows it: the Game > Practice item (checked as the
// session says), and in a practice draw the Hint and Reveal buttons beside Done (H is
// Hint's key, also in the edits, which take no letters), the steps of the best answer
// shown so far in a band under them (the window's geometry makes room for it), and the
// practice results. The driver holds the rules; this view forwards the player's wish
// and draws the session it is given.
//
// Window thread only, but for ShowPracticeResults(), which the driver calls there.

#include <QObject>

#include "game/PracticePort.h"
#include "game/SessionState.h"

class QAction;
class QDialog;
class QLabel;
class QPushButton;
class QRect;
class QStatusBar;

namespace Game {
class GameDriver;
}

namespace App {

struct MainDialogLayout;
class WindowInvoker;

class PracticeView : public QObject, public Game::PracticePort {
  Q_OBJECT

 public:
  // Builds the buttons and the band of steps beside and under the layout's Done
  // button, hidden; action is the Practice item.
  PracticeView(QDialog& window, const MainDialogLayout& layout, QAction& action, QStatusBar& statusLine,
               WindowInvoker& invoker);
  ~PracticeView() override;

  // The driver to forward to; null (at shutdown) makes the view inert.
  void Attach(Game::GameDriver* driver) { driver_ = driver; }

  void Draw(const Game::SessionState& state);
  Game::ResultsAnswer ShowPracticeResults(const Game::PracticeVerdict& verdict) override;

  // The Practice item was checked or unchecked.
  void Choose(bool on);

  QPushButton& HintButton() const { return *hint_; }
  QPushButton& RevealButton() const { return *reveal_; }
  QLabel& Steps() const { return *steps_; }
  // The band's height, with the gap above it.
  int BandHeight() const { return bandHeight_; }
  // Places the band of steps at the top of the room the window has made for it, and
  // the buttons beside Done.
  void Place(const QRect& band);

 private:

  QDialog& window_;
  const MainDialogLayout& layout_;
  QAction& action_;
  QStatusBar& statusLine_;
  WindowInvoker& invoker_;
  Game::GameDriver* driver_ = nullptr;
  QPushButton* hint_ = nullptr;
  QPushButton* reveal_ = nullptr;
  QAction* hintKey_ = nullptr;
  QLabel* steps_ = nullptr;
  int bandHeight_ = 0;
  int bandGap_ = 0;
  int buttonGap_ = 0;
};

}  // namespace App
