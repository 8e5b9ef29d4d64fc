#pragma once
// The game's command line: --help, --version and Qt's standard options (which the
// QApplication takes out before it is read). Reading it decides what to do; nothing
// here starts the game or prints.

#include <QString>
#include <QStringList>

namespace App {

struct StartAction {
  enum class Kind { Play, Print, Fail };
  Kind kind = Kind::Play;
  QString text;  // Print: for standard output; Fail: the one-line message for standard error
  int exitStatus = 0;
};

// The arguments start with the program's name.
StartAction ReadCommandLine(const QStringList& arguments);

// Writes a Print or Fail action's text and returns its exit status.
int Finish(const StartAction& action);

}  // namespace App
