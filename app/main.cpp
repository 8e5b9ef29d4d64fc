#include <QCoreApplication>

#include "app/AppTranslations.h"
#include "app/CReckoraApp.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
  {
    // The arguments are answered before the window system is reached, so --help,
    // --version and a wrong option work without a display.
    QCoreApplication core(argc, argv);
    const App::AppTranslations translations;
    const App::StartAction early = App::ReadCommandLine(QCoreApplication::arguments(), App::QtOptions::Present);
    if (early.kind != App::StartAction::Kind::Play) return App::Finish(early);
  }
  App::CReckoraApp application(argc, argv);
  // What Qt has left of them: nothing but what was read above.
  const App::StartAction action = App::ReadCommandLine(QCoreApplication::arguments());
  if (action.kind != App::StartAction::Kind::Play) return App::Finish(action);
  return application.Run();
}
