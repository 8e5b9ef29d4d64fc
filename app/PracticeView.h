// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Practice as the main window shows it: the Game > Practice item (checked as the
// driver says), and in a practice draw the Hint and Reveal buttons beside Done (H is
// Hint's key, also in the edits, which take no letters), the steps of the best answer
// shown so far in a band under them (the window grows by it), the computer's
// solutions list and plot emptied, and the practice results. The driver holds the
// rules; this view forwards the player's wish and shows the outcome.
//
// Window thread only, but for PracticeChanged(), which any thread may call (it runs
// on the window thread through the invoker).

#include <QObject>

#include "game/PracticePort.h"

class QAction;
class QDialog;
class QLabel;
class QPushButton;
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

  // The driver to forward to and to ask; null (at shutdown) makes the view inert.
  void Attach(Game::GameDriver* driver);

  void PracticeChanged() override;
  Game::ResultsAnswer ShowPracticeResults(const Game::PracticeVerdict& verdict) override;

  // The Practice item was checked or unchecked.
  void Choose(bool on);

  QPushButton& HintButton() const { return *hint_; }
  QPushButton& RevealButton() const { return *reveal_; }
  QLabel& Steps() const { return *steps_; }
  // The band of steps is in the window (it is taller by it).
  bool BandShown() const { return bandShown_; }

 private:
  void Show();
  void ShowBand(bool shown);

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
  bool bandShown_ = false;
  int statusLeft_ = 0;  // the CPU status line's, outside practice
};

}  // namespace App
