// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

#include "ReckoraVersion.h"
#include "app/CommandLine.h"

#include <QProcessEnvironment>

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
      {{"--help"}, true},     {{"-h"}, true},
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
  // --help-all is not offered: Qt's options are listed only once a display is open.
  const QStringList cases[] = {{"--bogus"}, {"-x"}, {"--bogus", "--worse"}, {"-reverse"}, {"extra"}, {"--", "x"},
                               {"--help-all"}};
  for (const QStringList& arguments : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const StartAction action = Read(arguments);
    EXPECT_EQ(action.kind, Kind::Fail);
    EXPECT_EQ(action.exitStatus, 2);
    EXPECT_TRUE(action.text.startsWith(QStringLiteral("reckora: "))) << action.text.toStdString();
    EXPECT_FALSE(action.text.contains('\n')) << action.text.toStdString();
  }
}

// Sends what is written to a standard stream, at the level of its file descriptor,
// into a temporary file until Text() puts the stream back.
class CapturedStream {
 public:
  explicit CapturedStream(std::FILE* stream) : stream_(stream), file_(std::tmpfile()) {
    std::fflush(stream_);
    saved_ = dup(fileno(stream_));
    if (file_ != nullptr && saved_ >= 0) dup2(fileno(file_), fileno(stream_));
  }
  ~CapturedStream() { Text(); }
  CapturedStream(const CapturedStream&) = delete;
  CapturedStream& operator=(const CapturedStream&) = delete;

  bool Capturing() const { return file_ != nullptr && saved_ >= 0; }

  std::string Text() {
    if (saved_ < 0) return text_;
    std::fflush(stream_);
    dup2(saved_, fileno(stream_));
    close(saved_);
    saved_ = -1;
    if (file_ != nullptr) {
      std::rewind(file_);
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
  int saved_ = -1;
  std::string text_;
};

struct Answered {
  std::optional<int> status;
  std::string out;
  std::string err;
};

// What main does with the arguments, with what it wrote to standard output and error.
Answered Answer(QStringList arguments, QtOptions qtOptions) {
  arguments.prepend(QStringLiteral("reckora"));
  CapturedStream out(stdout);
  CapturedStream err(stderr);
  const bool capturing = out.Capturing() && err.Capturing();
  const std::optional<int> status = AnswerCommandLine(arguments, qtOptions);
  Answered answered{status, out.Text(), err.Text()};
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
    if (c.status == 2) {
      EXPECT_EQ(answered.out, "");
      EXPECT_EQ(answered.err.rfind("reckora: ", 0), 0u) << answered.err;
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
    QProcessEnvironment environment;
    for (const QString& entry : c.environment) environment.insert(entry.section('=', 0, 0), entry.section('=', 1));
    QStringList arguments = c.arguments;
    arguments.prepend(QStringLiteral("reckora"));
    const std::optional<StartAction> failure = MissingDisplay(arguments, environment);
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
