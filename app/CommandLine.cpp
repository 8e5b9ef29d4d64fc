// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QProcessEnvironment>
#include <cstdio>

#include "ReckoraVersion.h"

namespace App {
namespace {

// Qt's standard options (QGuiApplication, QApplication and the X11 platform), and
// whether each takes a value. Read before the QApplication has taken them out, they
// are known so that they are not taken for unknown ones, nor their values for
// arguments. One missing here would be refused before Qt could take it.
struct QtOption {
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
    if (option.takesValue) known.setValueName(QStringLiteral("value"));
    known.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(known);
  }
}

StartAction Failure(const QString& message) {
  return {StartAction::Kind::Fail, QStringLiteral("reckora: %1").arg(message), 2};
}

}  // namespace

StartAction ReadCommandLine(const QStringList& arguments, QtOptions qtOptions) {
  QCommandLineParser parser;
  // "-reverse" is one option, not -r -e -v...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QCoreApplication::translate(
      "App::CommandLine", "A numbers puzzle: reach the target with the six drawn numbers before the computer does."));
  // Not addHelpOption(): its --help-all promises Qt's options, which Qt lists only
  // once a QGuiApplication exists, after a display has been opened.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QCoreApplication::translate("App::CommandLine", "Displays help on commandline options."));
  parser.addOption(help);
  const QCommandLineOption version = parser.addVersionOption();
  if (qtOptions == QtOptions::Present) AddQtOptions(parser);

  const bool parsed = parser.parse(arguments);
  if (parser.isSet(help)) {
    return {StartAction::Kind::Print, parser.helpText(), 0};
  }
  if (parser.isSet(version)) {
    return {StartAction::Kind::Print, QStringLiteral("reckora %1\n").arg(QString::fromUtf8(Reckora::kVersion)), 0};
  }
  if (!parsed) {
    return Failure(parser.errorText());
  }
  if (!parser.positionalArguments().isEmpty()) {
    return Failure(QCoreApplication::translate("App::CommandLine", "Unexpected argument '%1'.")
                       .arg(parser.positionalArguments().constFirst()));
  }
  return {};
}

std::optional<StartAction> MissingDisplay(const QStringList& arguments, const QProcessEnvironment& environment) {
  QString platform = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
  bool displayArgument = false;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    for (const char* name : {"platform", "display"}) {
      const QString single = QStringLiteral("-") + QLatin1String(name), dashed = QStringLiteral("-") + single;
      QString value;
      if ((argument == single || argument == dashed) && i + 1 < arguments.size()) {
        value = arguments[i + 1];
      } else if (argument.startsWith(single + QLatin1Char('=')) || argument.startsWith(dashed + QLatin1Char('='))) {
        value = argument.section(QLatin1Char('='), 1);
      } else {
        continue;
      }
      if (name[0] == 'p') platform = value;
      else displayArgument = true;
    }
  }
  // Only X11, Qt's default here, is judged: other platforms find their display, or
  // need none, in ways of their own.
  const bool x11 = platform.isEmpty() || platform.startsWith(QStringLiteral("xcb"));
  if (!x11 || displayArgument || !environment.value(QStringLiteral("DISPLAY")).isEmpty() ||
      !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()) {
    return std::nullopt;
  }
  return Failure(QCoreApplication::translate("App::CommandLine",
                                             "No display to open the window on: DISPLAY is not set "
                                             "(-platform offscreen runs without one)."));
}

int Finish(const StartAction& action) {
  const QByteArray bytes = action.text.toLocal8Bit();
  if (action.kind == StartAction::Kind::Fail) {
    std::fprintf(stderr, "%s\n", bytes.constData());
  } else {
    std::fputs(bytes.constData(), stdout);
  }
  return action.exitStatus;
}

std::optional<int> AnswerCommandLine(const QStringList& arguments, QtOptions qtOptions) {
  const StartAction action = ReadCommandLine(arguments, qtOptions);
  if (action.kind == StartAction::Kind::Play) return std::nullopt;
  return Finish(action);
}

}  // namespace App
