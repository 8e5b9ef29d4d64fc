#include <gtest/gtest.h>

#include "ReckoraVersion.h"
#include "app/CommandLine.h"

namespace App {
namespace {

using Kind = StartAction::Kind;

StartAction Read(QStringList arguments) {
  arguments.prepend(QStringLiteral("reckora"));
  return ReadCommandLine(arguments);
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

TEST(CommandLine, OneDashWordsAreOneOptionNotLetters) {
  // Qt's "-reverse" must not read as -r -e -v..., which would ask for the version.
  EXPECT_EQ(Read({"-reverse"}).kind, Kind::Fail);  // Qt has taken its own options out before
  EXPECT_EQ(Read({"-hv"}).kind, Kind::Fail);
}

}  // namespace
}  // namespace App
