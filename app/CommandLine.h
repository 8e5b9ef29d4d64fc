// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's command line: --help, --version, the first game's options (--daily
// [YYYY-MM-DD], --numbers LIST --target N [--practice]) and Qt's standard options.
// Reading it decides what to do; nothing here starts the game or prints.

#include <QString>
#include <QStringList>
#include <optional>

#include "game/Date.h"
#include "game/FirstGame.h"
#include "game/OwnDraw.h"

class QProcessEnvironment;

namespace App {

struct StartAction {
  enum class Kind { Play, Print, Fail };
  Kind kind = Kind::Play;
  QString text;  // Print: for standard output; Fail: the one-line message for standard error
  int exitStatus = 0;
  Game::FirstGame firstGame;  // Play: what the first game is to be
};

// Whether Qt's own options are still among the arguments: before the QApplication
// exists they are (and --help, --version and unknown options are answered without a
// display); after it, Qt has taken them out.
enum class QtOptions { Present, Removed };

// The arguments start with the program's name. An archive date (--daily YYYY-MM-DD)
// must lie from 2026-01-01 up to `today`; without it, the system's local date.
StartAction ReadCommandLine(const QStringList& arguments, QtOptions qtOptions = QtOptions::Removed);
StartAction ReadCommandLine(const QStringList& arguments, QtOptions qtOptions, const Game::Date& today);

// What is wrong with an own draw, in the player's language: "Number 3 must be from 1
// to 100." and the like, one sentence.
QString OwnDrawProblemText(const Game::OwnDrawProblem& problem);

// The failure to end with, status 2, when the window has no display to open on: Qt's
// X11 platform (the default, or chosen by -platform or QT_QPA_PLATFORM) without
// DISPLAY, WAYLAND_DISPLAY or -display. Nothing otherwise. Qt itself would abort.
std::optional<StartAction> MissingDisplay(const QStringList& arguments, const QProcessEnvironment& environment);

// Writes a Print or Fail action's text and returns its exit status.
int Finish(const StartAction& action);

// What main does with the arguments: reads them, and unless they start the game,
// writes the answer and gives the exit status to end with.
std::optional<int> AnswerCommandLine(const QStringList& arguments, QtOptions qtOptions = QtOptions::Removed);

}  // namespace App
