// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CoreTexts.h"

#include <QCoreApplication>

namespace App {
namespace {

// One context for every text of the core, as the translations file has it.
QString Translate(const char* source, int count = -1) {
  // A count of -1 tells Qt that the text has no plural. From 0 up, Qt picks the plural form by it
  // and replaces %n, which is how the generation count gets into its text.
  return QCoreApplication::translate("App::CoreTexts", source, nullptr, count);
}

}  // namespace

// QT_TRANSLATE_NOOP leaves the literal unchanged and only marks it for the catalogue; the lookup
// happens in Translate at each call. A text already shown therefore stays in its old language
// until it is asked for again.
QString MessageText(const Game::Message& message) {
  // Made once for all kinds, though only those with a "%1" use it. QString::number writes plain
  // digits without group separators: 1200 reads "1200".
  const QString number = QString::number(message.number);
  switch (message.kind) {
    case Game::MessageKind::InputCorrect:
      return Translate(QT_TRANSLATE_NOOP("App::CoreTexts", "Input: Correct!"));
    case Game::MessageKind::InputSyntaxError:
      return Translate(QT_TRANSLATE_NOOP("App::CoreTexts", "Input: Syntax error at (%1)!")).arg(number);
    case Game::MessageKind::InputArithmetic:
      return Translate(QT_TRANSLATE_NOOP("App::CoreTexts", "Input: Division by zero or divisiond does not yield integer!"));
    case Game::MessageKind::InputIllegalNumber:
      return Translate(QT_TRANSLATE_NOOP("App::CoreTexts", "Input: Illegal number used (%1)!")).arg(number);
    case Game::MessageKind::CpuSolving:
      return Translate(QT_TRANSLATE_NOOP("App::CoreTexts", "CPU status: Solving!"));
    case Game::MessageKind::CpuGenerations:
      // A generation count, which the engine keeps in 32 bits; the plural by it.
      return Translate(QT_TRANSLATE_N_NOOP("App::CoreTexts", "CPU status: %n generation(s)"),
                       static_cast<int>(message.number));
    case Game::MessageKind::CpuReady:
      return Translate(QT_TRANSLATE_NOOP("App::CoreTexts", "CPU status: Ready!"));
    case Game::MessageKind::GenerationHeading:
      return Translate(QT_TRANSLATE_NOOP("App::CoreTexts", "---- Generation %1 ----")).arg(number);
    case Game::MessageKind::WaitingForComputer:
      return Translate(QT_TRANSLATE_NOOP("App::CoreTexts", "Waiting for the computer… %1 s")).arg(number);
    case Game::MessageKind::NoMessage:
      // An empty text, so that a caller can show it like any other message and display nothing.
      return {};
    case Game::MessageKind::TieNamesCpu:
      return Translate(QT_TRANSLATE_NOOP(
          "App::CoreTexts",
          "Equally near: the statistics count a draw. A tie names the CPU when the numbers were drawn for you."));
    case Game::MessageKind::TieNamesPlayer:
      return Translate(
          QT_TRANSLATE_NOOP("App::CoreTexts",
                            "Equally near: the statistics count a draw. A tie names YOU when you stopped the numbers."));
    case Game::MessageKind::EnterNeedsAnswer:
      return Translate(QT_TRANSLATE_NOOP("App::CoreTexts", "Enter needs an expression or a value; click Done to give up"));
    case Game::MessageKind::WatchedNotCounted:
      return Translate(QT_TRANSLATE_NOOP("App::CoreTexts", "Watching the computer's solutions: this game will not count"));
    case Game::MessageKind::WatchedResult:
      return Translate(QT_TRANSLATE_NOOP(
          "App::CoreTexts", "The computer's solutions were shown during the countdown: this game does not count."));
    case Game::MessageKind::PracticeNoComputer:
      return Translate(QT_TRANSLATE_NOOP("App::CoreTexts", "Practice: the computer is not playing"));
  }
  // Only a value outside the enum gets here. Without a default in the switch, the compiler can
  // warn about a new kind that has no text.
  return {};
}

// Anything but Player reads "CPU". The winner alone does not show a tie; the messages TieNamesCpu
// and TieNamesPlayer explain one.
QString WinnerText(Game::Winner winner) {
  return winner == Game::Winner::Player ? Translate(QT_TRANSLATE_NOOP("App::CoreTexts", "YOU"))
                                        : Translate(QT_TRANSLATE_NOOP("App::CoreTexts", "CPU"));
}

// Shared by PlayerMissText and EvaluatedText, so a faulty expression reads the same in both rows.
QString ErrorText() { return Translate(QT_TRANSLATE_NOOP("App::CoreTexts", "Error!")); }

QString MismatchText() { return Translate(QT_TRANSLATE_NOOP("App::CoreTexts", "Mismatch!")); }

// The distance is read only for the Distance kind; the other two show a word in place of a number.
QString PlayerMissText(const Game::PlayerMiss& miss) {
  switch (miss.kind) {
    case Game::PlayerMiss::Kind::Distance:
      return QString::number(miss.distance);
    case Game::PlayerMiss::Kind::Error:
      return ErrorText();
    case Game::PlayerMiss::Kind::Mismatch:
      return MismatchText();
  }
  return {};
}

// The three input faults get the introduction, everything else is shown as MessageText has it. A
// syntax error with number 7 becomes: Why "Error!": Input: Syntax error at (7)!
QString ExplanationText(const Game::Message& explanation) {
  switch (explanation.kind) {
    case Game::MessageKind::InputSyntaxError:
    case Game::MessageKind::InputArithmetic:
    case Game::MessageKind::InputIllegalNumber:
      return Translate(QT_TRANSLATE_NOOP("App::CoreTexts", "Why \"Error!\": %1")).arg(MessageText(explanation));
    // NoMessage also takes this way and stays empty.
    default:
      return MessageText(explanation);
  }
}

QString EvaluatedText(const std::optional<int32_t>& value) {
  // Tests whether there is a value, not whether it is zero: a result of 0 shows "0", and only an
  // empty optional shows "Error!".
  return value ? QString::number(*value) : ErrorText();
}

}  // namespace App
