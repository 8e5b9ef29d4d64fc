#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "ReckoraVersion.h"

namespace App {
namespace {

StartAction Failure(const QString& message) {
  return {StartAction::Kind::Fail, QStringLiteral("reckora: %1").arg(message), 2};
}

}  // namespace

StartAction ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // "-reverse" is one option, not -r -e -v...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QCoreApplication::translate(
      "App::CommandLine", "A numbers puzzle: reach the target with the six drawn numbers before the computer does."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();

  const bool parsed = parser.parse(arguments);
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
  if (!parser.positionalArguments().isEmpty()) {
    return Failure(QCoreApplication::translate("App::CommandLine", "Unexpected argument '%1'.")
                       .arg(parser.positionalArguments().constFirst()));
  }
  return {};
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

}  // namespace App
