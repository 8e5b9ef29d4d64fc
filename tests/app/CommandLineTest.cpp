#include <gtest/gtest.h>

#include "ReckoraVersion.h"
#include "app/CommandLine.h"

namespace App {
namespace {

using Kind = StartAction::Kind;

StartAction Read(QStringList arguments, QtOptions qtOptions = QtOptions::Removed) {
  arguments.prepend(QStringLiteral("reckora"));
  return ReadCommandLine(arguments, qtOptions);
}

TEST(CommandLine, NoArgumentsPlays) {
  const StartAction action = Read({});
  EXPECT_EQ(action.kind, Kind::Play);
  EXPECT_EQ(action.exitStatus, 0);
}

TEST(CommandLine, HelpAndVersionPrintAndExitZero) {
  const QString version = QStringLiteral("reckora %1\n").arg(QString::fromUtf8(Reckora::kVersion));
  const struct {
    QStringList arguments;
    bool help;
  } cases[] = {
      {{"--help"}, true},     {{"-h"}, true},  {{"--help-all"}, true},
      {{"--version"}, false}, {{"-v"}, false}, {{"--version", "--bogus"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const StartAction action = Read(c.arguments);
    EXPECT_EQ(action.kind, Kind::Print);
    EXPECT_EQ(action.exitStatus, 0);
    if (c.help) {
      EXPECT_TRUE(action.text.contains(QStringLiteral("--version"))) << action.text.toStdString();
      EXPECT_TRUE(action.text.contains(QStringLiteral("--help"))) << action.text.toStdString();
    } else {
      EXPECT_EQ(action.text, version);
    }
  }
}

TEST(CommandLine, UnknownOptionsAndArgumentsFailWithOneLineAndStatusTwo) {
  const QStringList cases[] = {{"--bogus"}, {"-x"}, {"--bogus", "--worse"}, {"-reverse"}, {"extra"}, {"--", "x"}};
  for (const QStringList& arguments : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const StartAction action = Read(arguments);
    EXPECT_EQ(action.kind, Kind::Fail);
    EXPECT_EQ(action.exitStatus, 2);
    EXPECT_TRUE(action.text.startsWith(QStringLiteral("reckora: "))) << action.text.toStdString();
    EXPECT_FALSE(action.text.contains('\n')) << action.text.toStdString();
  }
}

TEST(CommandLine, BeforeQtHasTakenItsOptionsTheyAreKnownWithTheirValues) {
  const struct {
    QStringList arguments;
    Kind kind;
  } cases[] = {
      {{"-platform", "offscreen"}, Kind::Play},
      {{"-reverse", "-style", "fusion", "--qwindowtitle=Reckora"}, Kind::Play},
      {{"-qwindowgeometry", "400x300+0+0", "-widgetcount"}, Kind::Play},
      {{"-reverse", "--version"}, Kind::Print},  // one word, not -r -e -v...
      {{"-style", "fusion", "-h"}, Kind::Print},
      {{"-qwindowtitle", "--version"}, Kind::Play},  // the title, as Qt reads it
      {{"-style", "fusion", "--bogus"}, Kind::Fail},
      {{"-platform"}, Kind::Fail},  // its value is missing
      {{"-platform", "offscreen", "extra"}, Kind::Fail},
      {{"-hv"}, Kind::Fail},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const StartAction action = Read(c.arguments, QtOptions::Present);
    EXPECT_EQ(action.kind, c.kind) << action.text.toStdString();
    EXPECT_EQ(action.exitStatus, c.kind == Kind::Fail ? 2 : 0);
  }
  // Once Qt has taken its own, one left over is unknown.
  EXPECT_EQ(Read({"-reverse"}).kind, Kind::Fail);
  // They stay out of the help.
  EXPECT_FALSE(Read({"--help"}, QtOptions::Present).text.contains(QStringLiteral("platform")));
}

}  // namespace
}  // namespace App
