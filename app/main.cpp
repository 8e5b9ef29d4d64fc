#include <QCoreApplication>

#include "app/AppTranslations.h"
#include "app/CReckoraApp.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
  {
    // --help and --version are answered before the window system is reached, so they
    // work without a display. Qt's own options are still in the list here, so nothing
    // else is decided yet.
    QCoreApplication core(argc, argv);
    const App::AppTranslations translations;
    const App::StartAction early = App::ReadCommandLine(QCoreApplication::arguments());
    if (early.kind == App::StartAction::Kind::Print) return App::Finish(early);
  }
  App::CReckoraApp application(argc, argv);
  const App::StartAction action = App::ReadCommandLine(QCoreApplication::arguments());
  if (action.kind != App::StartAction::Kind::Play) return App::Finish(action);
  return application.Run();
}
