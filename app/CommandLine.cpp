// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QProcessEnvironment>
#include <cstdio>

#include "ReckoraVersion.h"
#include "game/ArchiveRecord.h"
#include "game/SystemCalendar.h"

namespace App {
namespace {

// Qt's standard options (QGuiApplication, QApplication and the X11 platform), and
// whether each takes a value. Read before the QApplication has taken them out, they
// are known so that they are not taken for unknown ones, nor their values for
// arguments. One missing here would be refused before Qt could take it.
struct QtOption {
  // Matched without dashes: QCommandLineParser adds them itself, and takes one or two because of
  // the single-dash mode set in ReadCommandLine.
  const char* name;
  // A wrong value here shifts the reading of the whole line. With false for "geometry", the
  // 800x600 of "-geometry 800x600" would count as a positional argument and ReadFirstGame would
  // refuse it.
  bool takesValue;
};

constexpr QtOption kQtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"session", true},       {"style", true},
    {"stylesheet", true},    {"widgetcount", false},
    {"reverse", false},      {"display", true},
    {"geometry", true},      {"name", true},
    {"visual", true},        {"ncols", true},
    {"cmap", false},         {"nograb", false},
    {"dograb", false},       {"sync", false},
    {"dialogs", true},       {"fontengine", true},
};

// Called only for QtOptions::Present. The options are declared so that parsing succeeds; their
// values are not read here, as Qt takes them from the arguments itself.
void AddQtOptions(QCommandLineParser& parser) {
  for (const QtOption& option : kQtOptions) {
    QCommandLineOption known(QString::fromLatin1(option.name));
    // A value name is what makes a QCommandLineOption expect a value; without one it is a plain
    // flag.
    if (option.takesValue) known.setValueName(QStringLiteral("value"));
    known.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(known);
  }
}

// Exit status 2 goes with every refusal. The message is put in by a single arg(), so a "%1" that
// the user typed inside it is printed as it stands.
StartAction Failure(const QString& message) {
  return {StartAction::Kind::Fail, QStringLiteral("reckora: %1").arg(message), 2, {}};
}

// The command line's texts; the sources are marked for the translation catalogue.
QString Tr(const char* source) { return QCoreApplication::translate("App::CommandLine", source); }

// Dates in messages use the same YYYY-MM-DD form that --daily accepts, not the locale's.
QString Iso(const Game::Date& date) { return QString::fromStdString(Game::IsoDate(date)); }

// The descriptions are translated while the object is being built, so a translator must be
// installed before then for them to come out in the player's language. One object serves both
// steps: AddTo registers the options, and ReadFirstGame asks the parser about the same ones.
struct FirstGameOptions {
  // A flag without a value name, since the date is optional and an option with a value would
  // demand one. The date arrives as a positional argument instead, so "--daily=2026-03-01" is a
  // parse error while "--daily 2026-03-01" works.
  QCommandLineOption daily{QStringLiteral("daily"),
                           Tr(QT_TRANSLATE_NOOP("App::CommandLine",
                                                "Start with a day's puzzle: today's, or that of the date given "
                                                "after it, YYYY-MM-DD, from the archive."))};
  // The whole list is one value, so it has to reach the program as one argument: "1,2,3,4,50,100",
  // or quoted if it has spaces.
  QCommandLineOption numbers{QStringLiteral("numbers"),
                             Tr(QT_TRANSLATE_NOOP("App::CommandLine",
                                                  "Start with your own numbers: six, each from 1 to 100, "
                                                  "separated by commas.")),
                             QStringLiteral("list")};
  QCommandLineOption target{
      QStringLiteral("target"),
      Tr(QT_TRANSLATE_NOOP("App::CommandLine", "The target of your own numbers, from 100 to 999.")),
      QStringLiteral("number")};
  QCommandLineOption practice{QStringLiteral("practice"),
                              Tr(QT_TRANSLATE_NOOP("App::CommandLine",
                                                   "Play your own numbers as practice: no clock and no computer, "
                                                   "with hints."))};

  void AddTo(QCommandLineParser& parser) const {
    parser.addOption(daily);
    parser.addOption(numbers);
    parser.addOption(target);
    parser.addOption(practice);
    // This only feeds the help text. The parser does not enforce it; ReadFirstGame counts the
    // positional arguments.
    parser.addPositionalArgument(QStringLiteral("date"),
                                 Tr(QT_TRANSLATE_NOOP("App::CommandLine", "With --daily: the date of the puzzle.")),
                                 QStringLiteral("[YYYY-MM-DD]"));
  }
};

// Expects at most one positional argument, which ReadFirstGame has checked. Without one the game
// is the Daily kind and carries no date; with one it is the Archive kind, whichever accepted day
// is named.
StartAction DailyGame(const QStringList& positional, const Game::Date& today) {
  StartAction action;
  if (positional.isEmpty()) {
    action.firstGame.kind = Game::FirstGame::Kind::Daily;
    return action;
  }
  const QString text = positional.constFirst();
  const std::optional<Game::Date> date = Game::ParseIsoDate(text.toStdString());
  // Malformed dates are turned away first, because the range check below needs a real date. The
  // two failures have different texts, so the player learns whether the form or the day was wrong.
  if (!date) {
    return Failure(Tr(QT_TRANSLATE_NOOP("App::CommandLine", "--daily: '%1' is not a date YYYY-MM-DD.")).arg(text));
  }
  if (!Game::ArchiveRecord::Offered(*date, today)) {
    return Failure(
        Tr(QT_TRANSLATE_NOOP("App::CommandLine", "--daily: the archive has the puzzles from %1 to today, %2, not %3."))
            .arg(Iso(Game::kFirstArchiveDate), Iso(today), text));
  }
  action.firstGame.kind = Game::FirstGame::Kind::Archive;
  action.firstGame.date = *date;
  return action;
}

// Both values are passed on as typed; splitting, number parsing and ranges are CheckOwnDraw's
// work. The temporary string behind the string_view lives until the call has returned.
StartAction OwnGame(const QString& numbers, const QString& target, bool practice) {
  const Game::OwnDrawCheck check = Game::CheckOwnDraw(std::string_view(numbers.toStdString()), target.toStdString());
  if (check.problem) {
    // The message is prefixed with the option to correct. NumberOutOfRange for number 3 ends as
    // "reckora: --numbers: Number 3 must be from 1 to 100.", while a target problem starts with
    // "--target".
    const bool ofTarget = check.problem->kind == Game::OwnDrawProblemKind::TargetNotWhole ||
                          check.problem->kind == Game::OwnDrawProblemKind::TargetOutOfRange;
    return Failure(QStringLiteral("%1: %2").arg(ofTarget ? QStringLiteral("--target") : QStringLiteral("--numbers"),
                                                OwnDrawProblemText(*check.problem)));
  }
  StartAction action;
  action.firstGame.kind = Game::FirstGame::Kind::OwnNumbers;
  // The checked draw is what goes into the game; the typed texts are not read again.
  action.firstGame.numbers = check.drawn;
  action.firstGame.practice = practice;
  return action;
}

// The first game the options ask for, or the failure that says what is wrong.
StartAction ReadFirstGame(const QCommandLineParser& parser, const FirstGameOptions& options, const Game::Date& today) {
  // The checks run from the general to the particular and the first that fails is the one
  // reported. "--target 500 --practice" therefore complains about --target only.
  const QStringList positional = parser.positionalArguments();
  const bool daily = parser.isSet(options.daily);
  const bool own = parser.isSet(options.numbers);
  // Only --daily takes an argument, and only one.
  if (positional.size() > (daily ? 1 : 0)) {
    // Names the first argument too many. In "--daily 2026-03-01 foo" that is index 1, "foo";
    // without --daily it is index 0.
    return Failure(Tr(QT_TRANSLATE_NOOP("App::CommandLine", "Unexpected argument '%1'."))
                       .arg(positional.at(daily ? 1 : 0)));
  }
  if (daily && own) {
    return Failure(Tr(QT_TRANSLATE_NOOP("App::CommandLine", "--daily and --numbers cannot be used together.")));
  }
  if (own && !parser.isSet(options.target)) {
    return Failure(Tr(QT_TRANSLATE_NOOP("App::CommandLine", "--numbers needs --target.")));
  }
  if (!own && parser.isSet(options.target)) {
    return Failure(Tr(QT_TRANSLATE_NOOP("App::CommandLine", "--target needs --numbers.")));
  }
  if (!own && parser.isSet(options.practice)) {
    return Failure(Tr(QT_TRANSLATE_NOOP("App::CommandLine", "--practice needs --numbers.")));
  }
  // From here on the combination is known to be valid: --daily and --numbers are not both set, and
  // --numbers has its --target.
  if (daily) return DailyGame(positional, today);
  // value() gives the last occurrence when an option is repeated, so a later --target overrides an
  // earlier one.
  if (own) return OwnGame(parser.value(options.numbers), parser.value(options.target), parser.isSet(options.practice));
  // No option for the first game: the default action is Play with a default FirstGame.
  return {};
}

}  // namespace

// "%1" is the number's place in the list for the two per-number problems, and the count for
// NumberCount. The limits come from the constants the texts are filled with, so the sentences
// carry no figures of their own. The command line's failures use it with an option's name in
// front.
QString OwnDrawProblemText(const Game::OwnDrawProblem& problem) {
  switch (problem.kind) {
    case Game::OwnDrawProblemKind::NumberCount:
      return Tr(QT_TRANSLATE_NOOP("App::CommandLine", "Six numbers are needed, not %1.")).arg(problem.number);
    case Game::OwnDrawProblemKind::NumberNotWhole:
      return Tr(QT_TRANSLATE_NOOP("App::CommandLine", "Number %1 is not a whole number.")).arg(problem.number);
    case Game::OwnDrawProblemKind::NumberOutOfRange:
      return Tr(QT_TRANSLATE_NOOP("App::CommandLine", "Number %1 must be from %2 to %3."))
          .arg(problem.number)
          .arg(Game::kOwnNumberMin)
          .arg(Game::kOwnNumberMax);
    case Game::OwnDrawProblemKind::TargetNotWhole:
      return Tr(QT_TRANSLATE_NOOP("App::CommandLine", "The target is not a whole number."));
    case Game::OwnDrawProblemKind::TargetOutOfRange:
      return Tr(QT_TRANSLATE_NOOP("App::CommandLine", "The target must be from %1 to %2."))
          .arg(Game::kOwnTargetMin)
          .arg(Game::kOwnTargetMax);
  }
  // Reached only with a value outside the enum. The switch has no default, which lets the compiler
  // warn when a new kind has no text.
  return {};
}

// The clock is read only in this overload; the other one judges archive dates against the day it
// is given.
StartAction ReadCommandLine(const QStringList& arguments, QtOptions qtOptions) {
  return ReadCommandLine(arguments, qtOptions, Game::SystemCalendar().Today());
}

StartAction ReadCommandLine(const QStringList& arguments, QtOptions qtOptions, const Game::Date& today) {
  QCommandLineParser parser;
  // "-reverse" is one option, not -r -e -v...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QCoreApplication::translate(
      "App::CommandLine", "A numbers puzzle: reach the target with the six drawn numbers before the computer does."));
  // Not addHelpOption(): its --help-all promises Qt's options, which Qt lists only
  // once a QGuiApplication exists, after a display has been opened.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QCoreApplication::translate("App::CommandLine", "Displays help on commandline options."));
  // The parser keeps a copy; the local object stays in use as the key for isSet below.
  parser.addOption(help);
  const QCommandLineOption version = parser.addVersionOption();
  const FirstGameOptions firstGame;
  firstGame.AddTo(parser);
  // With Removed, a Qt option still among the arguments counts as unknown and is refused.
  if (qtOptions == QtOptions::Present) AddQtOptions(parser);

  // parse() only reports, whereas process() would print and end the program itself, and here the
  // caller decides that.
  const bool parsed = parser.parse(arguments);
  // Help and version are asked for before the parse result is looked at, so "--help --nonsense"
  // still prints the help with status 0. Help wins when both are given.
  if (parser.isSet(help)) {
    return {StartAction::Kind::Print, parser.helpText(), 0, {}};
  }
  if (parser.isSet(version)) {
    return {StartAction::Kind::Print, QStringLiteral("reckora %1\n").arg(QString::fromUtf8(Reckora::kVersion)), 0, {}};
  }
  if (!parsed) {
    return Failure(parser.errorText());
  }
  return ReadFirstGame(parser, firstGame, today);
}

// Works on the raw arguments, so Qt's options must still be among them. The platform starts from
// QT_QPA_PLATFORM and each -platform found replaces it, the last one winning, as an argument
// outranks the environment.
std::optional<StartAction> MissingDisplay(const QStringList& arguments, const QProcessEnvironment& environment) {
  QString platform = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
  bool displayArgument = false;
  // Index 0 is the program's name.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    for (const char* name : {"platform", "display"}) {
      const QString single = QStringLiteral("-") + QLatin1String(name), dashed = QStringLiteral("-") + single;
      QString value;
      // An option that is the last argument has no value, so it is passed over and changes
      // nothing.
      if ((argument == single || argument == dashed) && i + 1 < arguments.size()) {
        value = arguments[i + 1];
      } else if (argument.startsWith(single + QLatin1Char('=')) || argument.startsWith(dashed + QLatin1Char('='))) {
        // Everything after the first "=" is kept, further "=" signs included: "-platform=xcb:a=b"
        // gives "xcb:a=b".
        value = argument.section(QLatin1Char('='), 1);
      } else {
        continue;
      }
      // The two names differ in their first letter. For -display it is enough that it was given;
      // its value is not looked at.
      if (name[0] == 'p') platform = value;
      else displayArgument = true;
    }
  }
  // Only X11, Qt's default here, is judged: other platforms find their display, or
  // need none, in ways of their own.
  const bool x11 = platform.isEmpty() || platform.startsWith(QStringLiteral("xcb"));
  // One of these is enough to let the start go on. Only the beginning of the platform counts:
  // "xcb" with parameters after it is judged, while "wayland;xcb" is not.
  if (!x11 || displayArgument || !environment.value(QStringLiteral("DISPLAY")).isEmpty() ||
      !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()) {
    return std::nullopt;
  }
  return Failure(QCoreApplication::translate("App::CommandLine",
                                             "No display to open the window on: DISPLAY is not set "
                                             "(-platform offscreen runs without one)."));
}

// Meant for Print and Fail; a Play action has no text for the user.
int Finish(const StartAction& action) {
  // Held in a variable because constData() points into it. The bytes are in the locale's encoding,
  // as a terminal expects.
  const QByteArray bytes = action.text.toLocal8Bit();
  if (action.kind == StartAction::Kind::Fail) {
    // A failure's text has no line end, so one is added. The fixed "%s" keeps a percent sign in
    // the message from being read as a format.
    std::fprintf(stderr, "%s\n", bytes.constData());
  } else {
    // Printed texts bring their own line end, as the version line does, so fputs adds none.
    std::fputs(bytes.constData(), stdout);
  }
  return action.exitStatus;
}

// An empty result means the program should go on to play. The first game that was asked for is not
// part of it; ReadCommandLine returns that.
std::optional<int> AnswerCommandLine(const QStringList& arguments, QtOptions qtOptions) {
  const StartAction action = ReadCommandLine(arguments, qtOptions);
  if (action.kind == StartAction::Kind::Play) return std::nullopt;
  return Finish(action);
}

}  // namespace App
