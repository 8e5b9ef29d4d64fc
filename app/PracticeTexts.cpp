// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PracticeTexts.h"

#include <QCoreApplication>

#include "app/CoreTexts.h"

namespace App {
namespace {

// Builds the translated strings that practice shows, keeping no state between calls. The texts are
// marked and looked up under the one context App::PracticeTexts, so a string marked under another
// name would stay untranslated. HintLines() and BestAnswerLines() share StepText() and
// LoneNumberLine(), which keeps the wording the same during a draw and in its verdict.
// PracticeView feeds the lines from HintLines() to StepsName() for the band's accessible name.
QString Translate(const char* source) { return QCoreApplication::translate("App::PracticeTexts", source); }

// Only minus and multiplication are swapped for typographic signs; other operators pass through as
// the character the step holds.
QString OperatorSign(char op) {
  switch (op) {
    case '-':
      return QString(QChar(0x2212));  // minus sign
    case '*':
      return QString(QChar(0x00D7));  // multiplication sign
    default:
      return QString(QLatin1Char(op));
  }
}

QString LoneNumberLine(int32_t value) {
  return Translate(QT_TRANSLATE_NOOP("App::PracticeTexts", "%1 on its own is the best possible answer")).arg(value);
}

// How far the best possible answer is from the target.
QString BestDistanceLine(int32_t away) {
  return away == 0 ? Translate(QT_TRANSLATE_NOOP("App::PracticeTexts", "The best possible reaches the target"))
                   : Translate(QT_TRANSLATE_NOOP("App::PracticeTexts", "The best possible is %1 away")).arg(away);
}

}  // namespace

QString StepText(const Game::SolutionStep& step) {
  return QStringLiteral("%1 %2 %3 = %4").arg(step.left).arg(OperatorSign(step.op)).arg(step.right).arg(step.result);
}

QStringList HintLines(const Game::PracticeHint& hint) {
  // A hint that is not ready gives no lines, which leaves the band blank.
  if (!hint.ready) return {};
  // Tested before the empty check below: a lone number has no steps to show, so it would otherwise
  // get the prompt to press Hint even after completion.
  if (hint.complete && hint.total == 0) return {LoneNumberLine(hint.bestValue)};
  if (hint.shown.empty()) {
    return {Translate(QT_TRANSLATE_NOOP("App::PracticeTexts",
                                        "Hint (H) shows the next step of a best possible answer, Reveal all of it."))};
  }
  QStringList lines;
  for (const Game::SolutionStep& step : hint.shown) lines << StepText(step);
  if (hint.complete) lines << BestDistanceLine(Game::Distance(hint.bestValue, hint.target));
  return lines;
}

// Two lines read as "Steps of a best possible answer: 9 − 7 = 2; 10 / 2 = 5". Without lines the
// name is the band's title alone, with no dangling colon.
QString StepsName(const QStringList& lines) {
  const QString band = Translate(QT_TRANSLATE_NOOP("App::PracticeTexts", "Steps of a best possible answer"));
  if (lines.isEmpty()) return band;
  return Translate(QT_TRANSLATE_NOOP("App::PracticeTexts", "%1: %2")).arg(band, lines.join(QStringLiteral("; ")));
}

QString PracticeHeadline(const Game::PracticeVerdict& verdict) {
  const QString typed = QString::fromStdU16String(verdict.game.playerText);
  switch (verdict.outcome) {
    case Game::PracticeOutcome::Best:
      if (verdict.distance == 0) {
        return Translate(QT_TRANSLATE_NOOP("App::PracticeTexts", "Exact — %1 reaches %2"))
            .arg(typed)
            .arg(verdict.game.target);
      }
      return Translate(QT_TRANSLATE_NOOP("App::PracticeTexts", "As near as possible — %1 is %2 away"))
          .arg(typed)
          .arg(verdict.distance);
    case Game::PracticeOutcome::Short:
      return Translate(QT_TRANSLATE_NOOP("App::PracticeTexts", "%1 away — %2 gives %3"))
          .arg(verdict.distance)
          .arg(typed)
          .arg(verdict.game.Evaluated().value_or(0));
    // Evaluated() may hold no value, and the text then says 0.
    case Game::PracticeOutcome::NoAnswer:
      return Translate(QT_TRANSLATE_NOOP("App::PracticeTexts", "No answer"));
    case Game::PracticeOutcome::Error:
      if (verdict.errorReason) {
        return Translate(QT_TRANSLATE_NOOP("App::PracticeTexts", "Your expression has an error — %1"))
            .arg(MessageText(*verdict.errorReason));
      }
      return Translate(QT_TRANSLATE_NOOP("App::PracticeTexts", "Your expression has an error"));
    // An expression worth 24 reported as 25 reads "Your expression gives 24, not the reported 25".
    case Game::PracticeOutcome::Mismatch:
      return Translate(QT_TRANSLATE_NOOP("App::PracticeTexts", "Your expression gives %1, not the reported %2"))
          .arg(verdict.game.Evaluated().value_or(0))
          .arg(verdict.game.reported);
  }
  // Each case above returns, so this is reached only by an outcome value that none of them names.
  return {};
}

QString PracticeBestLine(const Game::PracticeVerdict& verdict) {
  if (verdict.outcome == Game::PracticeOutcome::Best) {
    // An exact answer needs no second line, since the headline already says it reaches the target.
    return verdict.distance == 0 ? QString()
                                 : Translate(QT_TRANSLATE_NOOP("App::PracticeTexts", "No answer comes nearer"));
  }
  // This is the best answer's own distance; verdict.distance, used in the headline, is the
  // player's.
  return BestDistanceLine(verdict.bestDistance);
}

QStringList BestAnswerLines(const Game::PracticeVerdict& verdict) {
  if (verdict.bestSteps.empty()) return {LoneNumberLine(verdict.game.bestValue)};
  QStringList lines;
  for (const Game::SolutionStep& step : verdict.bestSteps) lines << StepText(step);
  return lines;
}

}  // namespace App
