// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window has around its controls, as a desktop game's window has it:
// the menu bar above them, the status line below them, and the help windows (How to
// play, About) that the Help menu opens beside the window. A notice in the status line
// is announced to a screen reader as it appears (the line is named by it), and one
// too long to stand beside the score has the score make way for it while it shows.
//
// Window thread only.

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "game/StrengthLevel.h"

class QLabel;
class QStatusBar;
class QWidget;

namespace App {

class MainMenu;
class WindowFrame;

class WindowChrome : public QObject {
  Q_OBJECT

 public:
  // Builds the menu bar (with `level` checked) and the status line as children of the
  // window; quit: the window's clean way out, for Game > Quit.
  WindowChrome(QWidget& window, Game::StrengthLevel level, std::function<void()> quit);
  ~WindowChrome() override;

  MainMenu& Menu() const { return *menu_; }
  QStatusBar& StatusLine() const { return *status_; }
  // The status line's own text: what the game waits for.
  QLabel& GameStatus() const { return *gameStatus_; }
  // Puts the bar above the window's other controls and the line below them; once,
  // when the line holds what it shows (its height follows from it).
  void FrameControls();
  // The frame put around the controls (after FrameControls()).
  const WindowFrame& Frame() const { return *frame_; }

 signals:
  // A help window (How to play, About) was opened or raised.
  void helpShown(QWidget* help);

 private:
  void ShowHowToPlay();
  void ShowAbout();
  void NoticeChanged(const QString& notice);
  // The width a notice has beside the widgets shown on the line's right.
  int NoticeRoom() const;

  QWidget& window_;
  MainMenu* menu_ = nullptr;
  QStatusBar* status_ = nullptr;
  QLabel* gameStatus_ = nullptr;
  WindowFrame* frame_ = nullptr;
  QPointer<QWidget> howToPlay_;
  QPointer<QWidget> about_;
  std::vector<QPointer<QWidget>> madeWay_;  // narrowed to nothing while a long notice shows
};

}  // namespace App
