// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "ReckoraVersion.h"

namespace App {
namespace {

// Qt's standard options (QGuiApplication, QApplication and the X11 platform), and
// whether each takes a value. Read before the QApplication has taken them out, they
// are known so that they are not taken for unknown ones, nor their values for
// arguments. One missing here would be refused before Qt could take it.
struct QtOption {
  // Written without the leading dash, as QCommandLineOption expects it.
  const char* name;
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

void AddQtOptions(QCommandLineParser& parser) {
  for (const QtOption& option : kQtOptions) {
    QCommandLineOption known(QString::fromLatin1(option.name));
    // The parser expects a value only from an option with a value name. With it "-style fusion" is
    // one option; without it "fusion" would be left over as a positional argument and refused
    // below.
    if (option.takesValue) known.setValueName(QStringLiteral("value"));
    known.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(known);
  }
}

// Status 2 sets a refused command line apart from the 0 of help and version. The message carries
// no line break, as Finish adds it.
StartAction Failure(const QString& message) {
  return {StartAction::Kind::Fail, QStringLiteral("reckora: %1").arg(message), 2};
}

}  // namespace

// The order of the checks decides the answer: help, then version, then parse errors, then stray
// arguments.
StartAction ReadCommandLine(const QStringList& arguments, QtOptions qtOptions) {
  QCommandLineParser parser;
  // "-reverse" is one option, not -r -e -v...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QCoreApplication::translate(
      "App::CommandLine", "A numbers puzzle: reach the target with the six drawn numbers before the computer does."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  if (qtOptions == QtOptions::Present) AddQtOptions(parser);

  // parse() only reports, where process() would print and exit by itself. The result is looked at
  // after help and version, so "--help --bogus" still prints the help with status 0.
  const bool parsed = parser.parse(arguments);
  // addHelpOption() registers "help-all" too, but the option it returns stands for the plain help
  // only, hence the query by name.
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    QString text = parser.helpText();
    if (parser.isSet(QStringLiteral("help-all"))) {
      text += QLatin1Char('\n') +
              QCoreApplication::translate("App::CommandLine",
                                          "Qt's standard options, such as -platform, -style, -reverse and "
                                          "-qwindowgeometry, are accepted as well.") +
              QLatin1Char('\n');
    }
    return {StartAction::Kind::Print, text, 0};
  }
  if (parser.isSet(version)) {
    return {StartAction::Kind::Print, QStringLiteral("reckora %1\n").arg(QString::fromUtf8(Reckora::kVersion)), 0};
  }
  if (!parsed) {
    return Failure(parser.errorText());
  }
  // The parser skips the first argument as the program's name, so whatever is left here was typed
  // by the user. Only the first one is named in the message.
  if (!parser.positionalArguments().isEmpty()) {
    return Failure(QCoreApplication::translate("App::CommandLine", "Unexpected argument '%1'.")
                       .arg(parser.positionalArguments().constFirst()));
  }
  // A default StartAction is Play with status 0.
  return {};
}

int Finish(const StartAction& action) {
  const QByteArray bytes = action.text.toLocal8Bit();
  if (action.kind == StartAction::Kind::Fail) {
    std::fprintf(stderr, "%s\n", bytes.constData());
  } else {
    // fputs adds no line break, unlike the format above: the printed texts bring their own.
    std::fputs(bytes.constData(), stdout);
  }
  return action.exitStatus;
}

std::optional<int> AnswerCommandLine(const QStringList& arguments, QtOptions qtOptions) {
  const StartAction action = ReadCommandLine(arguments, qtOptions);
  // An empty optional means "go on and play"; it can't be confused with 0, the exit status after
  // help or version.
  if (action.kind == StartAction::Kind::Play) return std::nullopt;
  return Finish(action);
}

}  // namespace App
