// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application: owns the QApplication, initialises the engine before the main
// dialog is built and finalises it after the dialog is destroyed. Run() shows the
// main dialog for as many games as the player wants; the program ends when it closes.

#include <QApplication>

#include "app/AppTranslations.h"
#include "game/FirstGame.h"

namespace App {

class CReckoraApp {
 public:
  CReckoraApp(int& argc, char** argv);
  ~CReckoraApp();
  CReckoraApp(const CReckoraApp&) = delete;
  CReckoraApp& operator=(const CReckoraApp&) = delete;

  // The first game is the one the command line asked for.
  int Run(const Game::FirstGame& firstGame = {});

 private:
  QApplication application_;
  AppTranslations translations_;  // for the system locale, with Qt's own
};

}  // namespace App
