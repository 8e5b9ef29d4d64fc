// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of practice in English: the steps as the band under Done shows them and
// the practice verdict's lines.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "app/PracticeTexts.h"

namespace App {
namespace {

using Game::PracticeHint;
using Game::PracticeOutcome;
using Game::PracticeVerdict;

// Compares the wording of practice with whole expected strings, without any window. Each test
// fills a hint or verdict by hand and passes it to the text functions, so no game is played and
// nothing is worked out beforehand. The numbers in a row are therefore inputs to the wording and
// must be kept consistent by hand.
TEST(PracticeTexts, StepsWithTheSignsOfPrint) {
  // A step is left number, sign, right number, result. Minus and times get their printed signs,
  // while / and + stay as they are.
  EXPECT_EQ(StepText({9, '-', 7, 2}), QString::fromUtf8("9 \u2212 7 = 2"));
  EXPECT_EQ(StepText({3, '*', 25, 75}), QString::fromUtf8("3 \u00d7 25 = 75"));
  EXPECT_EQ(StepText({10, '/', 2, 5}), QStringLiteral("10 / 2 = 5"));
  EXPECT_EQ(StepText({4, '+', 6, 10}), QStringLiteral("4 + 6 = 10"));
}

TEST(PracticeTexts, HintLinesFromNothingAskedToTheWholeAnswer) {
  PracticeHint hint;
  EXPECT_TRUE(HintLines(hint).isEmpty());  // the draw is not complete yet
  // Ready with no step shown gives just the prompt.
  hint.ready = true;
  hint.total = 2;
  hint.bestValue = 5;
  hint.target = 5;
  // Fatal, because the next line indexes the list.
  ASSERT_EQ(HintLines(hint).size(), 1);
  EXPECT_TRUE(HintLines(hint)[0].startsWith(QStringLiteral("Hint (H)")));
  // The first step replaces the prompt instead of following it.
  hint.shown = {{9, '-', 7, 2}};
  EXPECT_EQ(HintLines(hint), QStringList{QString::fromUtf8("9 \u2212 7 = 2")});
  hint.shown.push_back({10, '/', 2, 5});
  // Only a complete hint gets the closing line, here for a best value of 5 on a target of 5.
  hint.complete = true;
  EXPECT_EQ(HintLines(hint), (QStringList{QString::fromUtf8("9 \u2212 7 = 2"), QStringLiteral("10 / 2 = 5"),
                                          QStringLiteral("The best possible reaches the target")}));
  // The distance comes from the two values: 5 against 8 is 3 away.
  hint.target = 8;
  EXPECT_EQ(HintLines(hint).last(), QStringLiteral("The best possible is 3 away"));
  // A lone number takes no step: asked for, it is named on its own.
  PracticeHint lone;
  lone.ready = true;
  lone.bestValue = 100;
  lone.target = 103;
  EXPECT_TRUE(HintLines(lone)[0].startsWith(QStringLiteral("Hint (H)")));
  // The full list is compared, so no closing line follows, although 100 is 3 away from 103.
  lone.complete = true;
  EXPECT_EQ(HintLines(lone), QStringList{QStringLiteral("100 on its own is the best possible answer")});
}

TEST(PracticeTexts, VerdictLinesOfEveryOutcome) {
  // Every row shares the expression and the target 5. The text isn't evaluated: 10/(9-7) is 5, yet
  // a row may say it gives 8, because the headline takes the value passed in. The distances are
  // passed in as well, such as 2 for a value of 7.
  const auto verdict = [](PracticeOutcome outcome, int32_t value, int32_t reported, int32_t distance,
                          int32_t bestDistance) {
    PracticeVerdict v;
    v.outcome = outcome;
    v.game.playerText = u"10/(9-7)";
    v.game.valid = true;
    v.game.value = value;
    v.game.reported = reported;
    v.game.target = 5;
    v.distance = distance;
    v.bestDistance = bestDistance;
    return v;
  };
  // Best has two wordings, chosen by distance: at 0 the headline says it all and the best line is
  // empty, otherwise that line says nothing comes nearer.
  const struct {
    PracticeVerdict verdict;
    const char* headline;
    const char* best;
  } rows[] = {
      {verdict(PracticeOutcome::Best, 5, 5, 0, 0), "Exact \u2014 10/(9-7) reaches 5", ""},
      {verdict(PracticeOutcome::Best, 7, 7, 2, 2), "As near as possible \u2014 10/(9-7) is 2 away",
       "No answer comes nearer"},
      {verdict(PracticeOutcome::Short, 8, 8, 3, 0), "3 away \u2014 10/(9-7) gives 8",
       "The best possible reaches the target"},
      {verdict(PracticeOutcome::Short, 8, 8, 3, 1), "3 away \u2014 10/(9-7) gives 8", "The best possible is 1 away"},
      {verdict(PracticeOutcome::NoAnswer, 0, 0, 5, 0), "No answer", "The best possible reaches the target"},
      {verdict(PracticeOutcome::Error, 0, 0, 0, 2), "Your expression has an error", "The best possible is 2 away"},
      {[&] {
         // The same error as the row above, now with a reason: the headline gains the message, and
         // its 3 appears as the position.
         PracticeVerdict inError = verdict(PracticeOutcome::Error, 0, 0, 0, 2);
         inError.errorReason = Game::Message{Game::MessageKind::InputSyntaxError, 3};
         return inError;
       }(),
       "Your expression has an error \u2014 Input: Syntax error at (3)!", "The best possible is 2 away"},
      {verdict(PracticeOutcome::Mismatch, 5, 6, 0, 0), "Your expression gives 5, not the reported 6",
       "The best possible reaches the target"},
  };
  for (const auto& row : rows) {
    // Not fatal, so one wrong wording doesn't hide the rows after it.
    EXPECT_EQ(PracticeHeadline(row.verdict), QString::fromUtf8(row.headline));
    EXPECT_EQ(PracticeBestLine(row.verdict), QString::fromUtf8(row.best)) << row.headline;
  }
}

TEST(PracticeTexts, TheBestAnswerAsStepsOrALoneNumber) {
  PracticeVerdict verdict;
  // With no steps the answer is a lone number, named by bestValue.
  verdict.game.bestValue = 100;
  EXPECT_EQ(BestAnswerLines(verdict), QStringList{QStringLiteral("100 on its own is the best possible answer")});
  // Once there are steps they are listed alone, and bestValue, still 100, no longer shows.
  verdict.bestSteps = {{9, '-', 7, 2}, {10, '/', 2, 5}};
  EXPECT_EQ(BestAnswerLines(verdict), (QStringList{QString::fromUtf8("9 \u2212 7 = 2"), QStringLiteral("10 / 2 = 5")}));
}

}  // namespace
}  // namespace App
