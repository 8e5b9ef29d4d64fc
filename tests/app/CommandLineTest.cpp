// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QRegularExpression>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "ReckoraVersion.h"
#include "app/CommandLine.h"

#include <QProcessEnvironment>

namespace App {
namespace {

using Kind = StartAction::Kind;

// The list stands for a whole command line, so the program name goes in front of the options. The
// parameter is a copy, which leaves the caller's list as it was. The default is the state after Qt
// has taken its own options out.
StartAction Read(QStringList arguments, QtOptions qtOptions = QtOptions::Removed) {
  arguments.prepend(QStringLiteral("reckora"));
  return ReadCommandLine(arguments, qtOptions);
}

TEST(CommandLine, NoArgumentsPlays) {
  const StartAction action = Read({});
  EXPECT_EQ(action.kind, Kind::Play);
  EXPECT_EQ(action.exitStatus, 0);
}

// The version is also asked for together with an unknown option: --version --bogus must still
// print and end with 0, so a request for information wins over the error.
TEST(CommandLine, HelpAndVersionPrintAndExitZero) {
  const QString version = QStringLiteral("reckora %1\n").arg(QString::fromUtf8(Reckora::kVersion));
  const struct {
    QStringList arguments;
    bool help;
  } cases[] = {
      {{"--help"}, true},     {{"-h"}, true},
      {{"--version"}, false}, {{"-v"}, false}, {{"--version", "--bogus"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const StartAction action = Read(c.arguments);
    EXPECT_EQ(action.kind, Kind::Print);
    EXPECT_EQ(action.exitStatus, 0);
    // The help is only searched for two option names, so its wording and layout can change without
    // touching the test.
    if (c.help) {
      EXPECT_TRUE(action.text.contains(QStringLiteral("--version"))) << action.text.toStdString();
      EXPECT_TRUE(action.text.contains(QStringLiteral("--help"))) << action.text.toStdString();
    } else {
      // The text is compared whole, with its final newline: an answer to print carries its own
      // line end, while a failure text has none.
      EXPECT_EQ(action.text, version);
    }
  }
}

// Two unknown options must still give a single line. -reverse is one of Qt's options, but it fails
// here because Read assumes Qt's options are already removed. The x after -- is a plain argument
// and as unexpected as extra.
TEST(CommandLine, UnknownOptionsAndArgumentsFailWithOneLineAndStatusTwo) {
  // --help-all is not offered: Qt's options are listed only once a display is open.
  const QStringList cases[] = {{"--bogus"}, {"-x"}, {"--bogus", "--worse"}, {"-reverse"}, {"extra"}, {"--", "x"},
                               {"--help-all"}};
  for (const QStringList& arguments : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const StartAction action = Read(arguments);
    EXPECT_EQ(action.kind, Kind::Fail);
    EXPECT_EQ(action.exitStatus, 2);
    EXPECT_TRUE(action.text.startsWith(QStringLiteral("reckora: "))) << action.text.toStdString();
    // The message has no line end of its own. The test of the standard streams below expects
    // exactly one, so whoever writes the message has to add it.
    EXPECT_FALSE(action.text.contains('\n')) << action.text.toStdString();
  }
}

// Sends what is written to a standard stream, at the level of its file descriptor,
// into a temporary file until Text() puts the stream back.
class CapturedStream {
 public:
  explicit CapturedStream(std::FILE* stream) : stream_(stream), file_(std::tmpfile()) {
    // What was buffered before the capture must go to the old destination. Without this flush it
    // would end up in the temporary file and be taken for output of the code under test.
    std::fflush(stream_);
    saved_ = dup(fileno(stream_));
    // Redirects only when both the file and the copy of the descriptor exist. If either is missing
    // the stream keeps its destination, and Capturing() tells the caller.
    if (file_ != nullptr && saved_ >= 0) dup2(fileno(file_), fileno(stream_));
  }
  // Puts the stream back even when the caller never asked for the text. After an earlier Text()
  // the call does nothing more, because saved_ is then -1.
  ~CapturedStream() { Text(); }
  CapturedStream(const CapturedStream&) = delete;
  // A copy would hold the same descriptor and the same file, and both objects would close them.
  CapturedStream& operator=(const CapturedStream&) = delete;

  // True only between a successful construction and the first Text(), which resets both members.
  bool Capturing() const { return file_ != nullptr && saved_ >= 0; }

  // Ends the capture at the first call: it restores the stream, reads the file back and keeps the
  // result in text_. Later calls return that same text, and anything written after the first call
  // is not in it.
  std::string Text() {
    if (saved_ < 0) return text_;
    // Must come before the descriptor is put back, or text still in the stream's buffer would go
    // to the real output and be missing from the result.
    std::fflush(stream_);
    dup2(saved_, fileno(stream_));
    close(saved_);
    saved_ = -1;
    if (file_ != nullptr) {
      // The redirected descriptor shares its file position with file_, so after the writing the
      // position is at the end and a read would find nothing.
      std::rewind(file_);
      // Only the size of one read, not a limit on the text: 600 bytes arrive as 256, 256 and 88.
      char buffer[256];
      std::size_t got = 0;
      while ((got = std::fread(buffer, 1, sizeof buffer, file_)) > 0) text_.append(buffer, got);
      std::fclose(file_);
      file_ = nullptr;
    }
    return text_;
  }

 private:
  std::FILE* stream_;
  std::FILE* file_;
  // -1 means there is nothing to restore, either because the copy failed or because Text() has
  // already run.
  int saved_ = -1;
  std::string text_;
};

struct Answered {
  // Empty when the program is to go on and start the game; otherwise the status to end with.
  std::optional<int> status;
  std::string out;
  std::string err;
};

// What main does with the arguments, with what it wrote to standard output and error.
Answered Answer(QStringList arguments, QtOptions qtOptions) {
  arguments.prepend(QStringLiteral("reckora"));
  CapturedStream out(stdout);
  CapturedStream err(stderr);
  // Has to be read before Text(), after which Capturing() is false for both streams.
  const bool capturing = out.Capturing() && err.Capturing();
  const std::optional<int> status = AnswerCommandLine(arguments, qtOptions);
  // The values in braces are evaluated from left to right, and both streams are back in place when
  // the line is done.
  Answered answered{status, out.Text(), err.Text()};
  // Checked only now so that a failure message reaches the real output instead of the temporary
  // file.
  EXPECT_TRUE(capturing) << "standard output and error could not be redirected";
  return answered;
}

// A failure ends the program with status 2 and one line on standard error, an answer
// with status 0 and the text on standard output; otherwise the game starts and
// nothing is written.
TEST(CommandLine, MainEndsWithTheStatusAndWritesToTheRightStream) {
  const std::string version = "reckora " + std::string(Reckora::kVersion) + "\n";
  const struct {
    QStringList arguments;
    QtOptions qtOptions;
    std::optional<int> status;
  } cases[] = {
      {{"--bogus"}, QtOptions::Removed, 2},
      {{"extra"}, QtOptions::Removed, 2},
      {{"-style", "fusion", "--bogus"}, QtOptions::Present, 2},
      {{"-platform"}, QtOptions::Present, 2},
      {{"--version"}, QtOptions::Present, 0},
      {{"--help"}, QtOptions::Removed, 0},
      {{}, QtOptions::Removed, std::nullopt},
      {{"-platform", "offscreen"}, QtOptions::Present, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const Answered answered = Answer(c.arguments, c.qtOptions);
    EXPECT_EQ(answered.status, c.status);
    // An empty status equals neither 2 nor 0, so the cases in which the game starts fall through
    // to the last branch.
    if (c.status == 2) {
      EXPECT_EQ(answered.out, "");
      // Searching backwards from position 0 can only match at the very start, so 0 means that the
      // text begins with the prefix.
      EXPECT_EQ(answered.err.rfind("reckora: ", 0), 0u) << answered.err;
      // The first newline must also be the last character, which allows exactly one line. For
      // "reckora: x\n", 11 characters long, the newline is found at 10.
      EXPECT_TRUE(!answered.err.empty() && answered.err.find('\n') == answered.err.size() - 1)
          << "one line: " << answered.err;
    } else if (c.status == 0) {
      EXPECT_EQ(answered.err, "");
      if (c.arguments.contains(QStringLiteral("--version"))) {
        EXPECT_EQ(answered.out, version);
      } else {
        EXPECT_NE(answered.out.find("--version"), std::string::npos) << answered.out;
      }
    } else {
      EXPECT_EQ(answered.out, "");
      EXPECT_EQ(answered.err, "");
    }
  }
}

// A fixed day keeps the results independent of the clock. It is also the last day the archive
// accepts: 2027-01-03 gives a game, 2027-01-04 an error.
constexpr Game::Date kToday{std::chrono::year(2027), std::chrono::January, std::chrono::day(3)};

// Like Read, but with kToday passed in, for cases whose result depends on the date.
StartAction ReadOn(QStringList arguments, QtOptions qtOptions = QtOptions::Removed) {
  arguments.prepend(QStringLiteral("reckora"));
  return ReadCommandLine(arguments, qtOptions, kToday);
}

Game::FirstGame Archive(int y, unsigned m, unsigned d) {
  Game::FirstGame game;
  game.kind = Game::FirstGame::Kind::Archive;
  game.date = Game::Date{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
  return game;
}

// The numbers are written as seven values in the cases below, the six numbers first and the target
// last.
Game::FirstGame Own(const Game::DrawnNumbers& numbers, bool practice) {
  Game::FirstGame game;
  game.kind = Game::FirstGame::Kind::OwnNumbers;
  game.numbers = numbers;
  game.practice = practice;
  return game;
}

// No options give a default FirstGame. The order of the options does not matter, and the date is a
// plain argument that may even stand before --daily, not a value of that option.
TEST(CommandLine, TheFirstGamesOptionsGiveTheGameToStartWith) {
  using FirstKind = Game::FirstGame::Kind;
  const struct {
    QStringList arguments;
    Game::FirstGame game;
  } cases[] = {
      {{}, {}},
      {{"--daily"}, {FirstKind::Daily}},
      {{"--daily", "2026-12-03"}, Archive(2026, 12, 3)},
      {{"2026-12-03", "--daily"}, Archive(2026, 12, 3)},
      {{"--daily", "2026-01-01"}, Archive(2026, 1, 1)},
      {{"--daily", "2027-01-03"}, Archive(2027, 1, 3)},  // today, named: by the archive's rules
      {{"--numbers", "25,50,75,100,3,6", "--target", "952"}, Own({25, 50, 75, 100, 3, 6, 952}, false)},
      {{"--numbers=25,50,75,100,3,6", "--target=952", "--practice"}, Own({25, 50, 75, 100, 3, 6, 952}, true)},
      {{"--practice", "--target", "100", "--numbers", "7,7,7,1,100,99"}, Own({7, 7, 7, 1, 100, 99, 100}, true)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const StartAction action = ReadOn(c.arguments);
    EXPECT_EQ(action.kind, Kind::Play) << action.text.toStdString();
    EXPECT_EQ(action.exitStatus, 0);
    EXPECT_EQ(action.firstGame, c.game);
  }
  // Beside Qt's options, before Qt has taken them.
  EXPECT_EQ(ReadOn({"-style", "fusion", "--daily", "2026-12-03"}, QtOptions::Present).firstGame, Archive(2026, 12, 3));
}

// Because --daily takes no value, the form with an equals sign is refused, and a date without
// --daily is just an unexpected argument. Positions in the messages count from 1: the x in
// 25,50,x,100,3,6 is number 3.
TEST(CommandLine, BadFirstGameOptionsSayWhatIsWrongInOneLine) {
  const struct {
    QStringList arguments;
    const char* message;
  } cases[] = {
      {{"--daily", "2026-13-01"}, "reckora: --daily: '2026-13-01' is not a date YYYY-MM-DD."},
      {{"--daily", "25.12.2026"}, "reckora: --daily: '25.12.2026' is not a date YYYY-MM-DD."},
      {{"--daily", ""}, "reckora: --daily: '' is not a date YYYY-MM-DD."},
      {{"--daily", "2027-01-04"},
       "reckora: --daily: the archive has the puzzles from 2026-01-01 to today, 2027-01-03, not 2027-01-04."},
      {{"--daily", "2025-12-31"},
       "reckora: --daily: the archive has the puzzles from 2026-01-01 to today, 2027-01-03, not 2025-12-31."},
      {{"--daily", "2026-12-03", "2026-12-04"}, "reckora: Unexpected argument '2026-12-04'."},
      {{"2026-12-03"}, "reckora: Unexpected argument '2026-12-03'."},
      {{"--daily=2026-12-03"}, "reckora: Unexpected value after '--daily'."},
      {{"--numbers", "25,50,75,100,3,6"}, "reckora: --numbers needs --target."},
      {{"--target", "952"}, "reckora: --target needs --numbers."},
      {{"--practice"}, "reckora: --practice needs --numbers."},
      {{"--daily", "--practice"}, "reckora: --practice needs --numbers."},
      {{"--daily", "--numbers", "1,2,3,4,5,6", "--target", "100"},
       "reckora: --daily and --numbers cannot be used together."},
      {{"--numbers", "25,50,75,100,3", "--target", "952"}, "reckora: --numbers: Six numbers are needed, not 5."},
      {{"--numbers", "25,50,x,100,3,6", "--target", "952"}, "reckora: --numbers: Number 3 is not a whole number."},
      {{"--numbers", "25,50,75,101,3,6", "--target", "952"}, "reckora: --numbers: Number 4 must be from 1 to 100."},
      {{"--numbers", "25,50,75,100,3,6", "--target", "95"}, "reckora: --target: The target must be from 100 to 999."},
      {{"--numbers", "25,50,75,100,3,6", "--target", "1e3"}, "reckora: --target: The target is not a whole number."},
      {{"--numbers", "25,50,75,100,3,6", "--target"}, "reckora: Missing value after '--target'."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const StartAction action = ReadOn(c.arguments);
    EXPECT_EQ(action.kind, Kind::Fail);
    EXPECT_EQ(action.exitStatus, 2);
    EXPECT_EQ(action.text.toStdString(), c.message);
  }
}

TEST(CommandLine, OwnDrawProblemsInEnglish) {
  using ProblemKind = Game::OwnDrawProblemKind;
  // The second value of a problem depends on its kind: how many numbers were given for
  // NumberCount, the position counted from 1 for a single number, and 0 for the target, whose
  // texts do not show it.
  const std::pair<Game::OwnDrawProblem, const char*> rows[] = {
      {{ProblemKind::NumberCount, 0}, "Six numbers are needed, not 0."},
      {{ProblemKind::NumberCount, 7}, "Six numbers are needed, not 7."},
      {{ProblemKind::NumberNotWhole, 2}, "Number 2 is not a whole number."},
      {{ProblemKind::NumberOutOfRange, 6}, "Number 6 must be from 1 to 100."},
      {{ProblemKind::TargetNotWhole, 0}, "The target is not a whole number."},
      {{ProblemKind::TargetOutOfRange, 0}, "The target must be from 100 to 999."},
  };
  for (const auto& [problem, text] : rows) EXPECT_EQ(OwnDrawProblemText(problem).toStdString(), text);
}

// The man page's OPTIONS name every option that --help lists.
TEST(CommandLine, TheManPageHasEveryOptionOfTheHelp) {
  QFile page(QStringLiteral(RECKORA_MAN_PAGE));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << RECKORA_MAN_PAGE;
  // The page writes its hyphens as \-, so \-\-daily has to become --daily before the names can be
  // compared with the help.
  QString text = QString::fromUtf8(page.readAll()).replace(QStringLiteral("\\-"), QStringLiteral("-"));
  // Takes what follows the heading and cuts it at the next .SH, so a name mentioned only in
  // another section does not count.
  const QString options = text.section(QStringLiteral(".SH OPTIONS"), 1).section(QStringLiteral(".SH "), 0, 0);
  const QString synopsis = text.section(QStringLiteral(".SH SYNOPSIS"), 1).section(QStringLiteral(".SH "), 0, 0);
  const QString help = Read({"--help"}).text;
  // Matches a help line that starts with exactly two spaces, with or without a short form, and
  // captures the long name: "  -h, --help" gives --help. Deeper indented continuation lines do not
  // match.
  const QRegularExpression option(QStringLiteral("^  (?:-\\w, )?(--[a-z-]+)"), QRegularExpression::MultilineOption);
  int found = 0;
  for (auto match = option.globalMatch(help); match.hasNext(); ++found) {
    const QString name = match.next().captured(1);
    EXPECT_TRUE(options.contains(name)) << name.toStdString();
    // The synopsis has to name the options that set up a game; --help and --version may be left
    // out there.
    if (name != QStringLiteral("--help") && name != QStringLiteral("--version")) {
      EXPECT_TRUE(synopsis.contains(name)) << name.toStdString();
    }
  }
  // Without the count the loop would pass when the pattern matches nothing. A new option in the
  // help means changing this number as well as the man page.
  EXPECT_EQ(found, 6);
  EXPECT_TRUE(synopsis.contains(QStringLiteral("YYYY-MM-DD")));
}

// An option of Qt's that takes a value uses up the next word, whatever it looks like: after
// -qwindowtitle, --version is a title and the game starts. Short options cannot be joined, so -hv
// fails although -h and -v are both known.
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

// Without a display for Qt's default X11 platform, one line and status 2; with a
// display, a Wayland one, -display, or a platform that needs none, the game starts.
TEST(CommandLine, MissingDisplayFailsWithOneLineUnlessThereIsOneOrNoneIsNeeded) {
  const struct {
    QStringList arguments;
    QStringList environment;  // NAME=VALUE
    bool fails;
  } cases[] = {
      {{}, {}, true},
      {{}, {"DISPLAY="}, true},
      {{}, {"QT_QPA_PLATFORM=xcb"}, true},
      {{"-platform", "xcb"}, {"QT_QPA_PLATFORM=offscreen"}, true},  // the argument wins
      {{}, {"DISPLAY=:0"}, false},
      {{}, {"WAYLAND_DISPLAY=wayland-0"}, false},
      {{"-display", ":3"}, {}, false},
      {{"--display=:3"}, {}, false},
      {{}, {"QT_QPA_PLATFORM=offscreen"}, false},
      {{"-platform", "offscreen"}, {}, false},
      {{"-platform=minimal"}, {}, false},
      {{}, {"QT_QPA_PLATFORM=wayland"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.arguments.join(' ') + " / " + c.environment.join(' ')).toStdString());
    // Starts empty instead of copying the environment of the test run, so the result does not
    // depend on whether the machine has a display.
    QProcessEnvironment environment;
    // Splits at the first equals sign: DISPLAY=:0 gives the value :0, and DISPLAY= gives an empty
    // one, which must count as no display.
    for (const QString& entry : c.environment) environment.insert(entry.section('=', 0, 0), entry.section('=', 1));
    QStringList arguments = c.arguments;
    arguments.prepend(QStringLiteral("reckora"));
    const std::optional<StartAction> failure = MissingDisplay(arguments, environment);
    // Has to stop the test on a mismatch, because the lines below read the failure's fields and an
    // empty optional has none.
    ASSERT_EQ(failure.has_value(), c.fails);
    if (!failure) continue;
    EXPECT_EQ(failure->kind, Kind::Fail);
    EXPECT_EQ(failure->exitStatus, 2);
    EXPECT_TRUE(failure->text.startsWith(QStringLiteral("reckora: "))) << failure->text.toStdString();
    EXPECT_FALSE(failure->text.contains('\n')) << failure->text.toStdString();
  }
}

}  // namespace
}  // namespace App
