// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CReckoraApp.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <memory>

#include "ReckoraVersion.h"
#include "app/CReckoraDlg.h"
#include "engine/GaInitialization.h"
#include "game/CpuPlayer.h"
#include "game/SteadyClock.h"
#include "game/SystemCalendar.h"

namespace App {

// Sets up the process around the main dialog and runs it until it closes. The members are built
// before this body runs, the QApplication first, because installing translators needs it.
CReckoraApp::CReckoraApp(int& argc, char** argv) : application_(argc, argv) {
  QCoreApplication::setOrganizationName(QStringLiteral("Local AppWizard-Generated Applications"));
  QCoreApplication::setApplicationName(QStringLiteral("Reckora"));
  QGuiApplication::setDesktopFileName(QString::fromUtf8(Reckora::kAppId));
  QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/reckora/reckora.svg")));
  GaInitialize();
}

CReckoraApp::~CReckoraApp() { GaFinalize(); }

int CReckoraApp::Run(const Game::FirstGame& firstGame) {
  // The clock is declared outside the inner block, so it outlives the dialog and the player built
  // in it, which both refer to it. The dialog's result is ignored: closing is the ordinary end.
  Game::SteadyClock clock;
  {
    CReckoraDlg dialog(
        clock, Game::SystemCalendar(),
        [&clock](Game::LabelPort& statusText, Game::ListPort& solutionsList, Game::PlotPort& plot) {
          return std::make_unique<Game::CpuPlayer>(statusText, solutionsList, clock, Game::CpuPlayerSettings{}, &plot);
        },
        firstGame);
    dialog.show();
    dialog.exec();
  }
  return 0;
}

}  // namespace App
