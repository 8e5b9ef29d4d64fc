// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QProcessEnvironment>
#include <optional>

#include "app/AppTranslations.h"
#include "app/CReckoraApp.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
  {
    // The arguments are answered before the window system is reached, so --help,
    // --version and a wrong option work without a display, and a missing display is
    // one line and status 2 rather than Qt's abort.
    QCoreApplication core(argc, argv);
    const App::AppTranslations translations;
    const std::optional<int> early = App::AnswerCommandLine(QCoreApplication::arguments(), App::QtOptions::Present);
    if (early) return *early;
    const std::optional<App::StartAction> noDisplay =
        App::MissingDisplay(QCoreApplication::arguments(), QProcessEnvironment::systemEnvironment());
    if (noDisplay) return App::Finish(*noDisplay);
  }
  App::CReckoraApp application(argc, argv);
  // What Qt has left of them: nothing but what was read above, and the first game.
  const App::StartAction action = App::ReadCommandLine(QCoreApplication::arguments());
  if (action.kind != App::StartAction::Kind::Play) return App::Finish(action);
  return application.Run(action.firstGame);
}
