// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The worked solution: one row per step as the hints write it, each read on its own
// by a screen reader, the line under them, and the window that works a draw out.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QListWidget>

#include "app/PracticeTexts.h"
#include "app/SolutionDialog.h"
#include "app/SolutionStepsView.h"
#include "game/DailyPuzzle.h"

namespace App {
namespace {

// Hands the view a fixed solution, or the dialog a draw, and compares the words that come out.
// ThreeSteps builds the fixed solution, and AccessibleRows reads the same list again through Qt's
// accessibility interfaces, so the text on screen and the text spoken are checked apart. The
// dialog takes only the draw, so its test works that draw out a second time and expects the same
// steps.
Game::WorkedSolution ThreeSteps(int32_t value) {
  Game::WorkedSolution solution;
  solution.value = value;
  // Each result feeds the next step: 5 + 7 = 12, 12 * 15 = 180, 180 - 6 = 174. The value is set
  // apart from the steps, so callers pass 174 to match them.
  solution.steps = {{5, '+', 7, 12}, {12, '*', 15, 180}, {180, '-', 6, 174}};
  return solution;
}

QStringList AccessibleRows(const SolutionStepsView& view) {
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view.findChild<QListWidget*>());
  QStringList rows;
  // Without an interface the empty list fails the caller's comparison instead of crashing here.
  if (list == nullptr) return rows;
  for (int i = 0; i < list->childCount(); ++i) rows << list->child(i)->text(QAccessible::Name);
  return rows;
}

TEST(SolutionStepsView, ShowsEachStepAsARowOfItsOwn) {
  SolutionStepsView view;
  view.ShowSolution(ThreeSteps(174), 174);
  EXPECT_EQ(view.Rows(), (QStringList{QStringLiteral("5 + 7 = 12"), QStringLiteral("12 × 15 = 180"),
                                      QStringLiteral("180 − 6 = 174")}));
  EXPECT_EQ(AccessibleRows(view),
            (QStringList{QStringLiteral("Step 1 of 3: 5 + 7 = 12"), QStringLiteral("Step 2 of 3: 12 × 15 = 180"),
                         QStringLiteral("Step 3 of 3: 180 − 6 = 174")}));
  EXPECT_EQ(view.Summary(), QStringLiteral("The best possible reaches the target"));
}

TEST(SolutionStepsView, SaysHowNearAndNamesALoneNumber) {
  SolutionStepsView view;
  view.ShowSolution(ThreeSteps(174), 177);
  EXPECT_EQ(view.Summary(), QStringLiteral("The best possible is 3 away"));

  // No steps at all: the answer is a drawn number itself, 100 for a target of 101.
  Game::WorkedSolution lone;
  lone.value = 100;
  view.ShowSolution(lone, 101);
  EXPECT_TRUE(view.Rows().isEmpty()) << "the rows of the earlier solution are gone";
  EXPECT_EQ(view.Summary(), QStringLiteral("100 on its own is the best possible answer"));
}

TEST(SolutionDialog, WorksTheDrawOutStepByStep) {
  const Game::Date date{std::chrono::year(2026), std::chrono::December, std::chrono::day(3)};
  const Game::DrawnNumbers drawn = Game::DailyDraw(date);
  const Game::WorkedSolution solution = Game::WorkOut(drawn);
  const SolutionDialog dialog(drawn);
  QStringList expected;
  for (const Game::SolutionStep& step : solution.steps) expected << StepText(step);
  EXPECT_EQ(dialog.Steps().Rows(), expected);
  // back() on an empty vector is undefined, so an empty solution ends the test here.
  ASSERT_FALSE(solution.steps.empty());
  EXPECT_EQ(solution.steps.back().result, solution.value);
  EXPECT_EQ(dialog.DrawLine(), QStringLiteral("Numbers: %1, %2, %3, %4, %5, %6 · Target: %7")
                                   .arg(drawn[0])
                                   .arg(drawn[1])
                                   .arg(drawn[2])
                                   .arg(drawn[3])
                                   .arg(drawn[4])
                                   .arg(drawn[5])
                                   .arg(drawn[6]));
}

}  // namespace
}  // namespace App
