// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A practice answer judged against the best possible one.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/PracticeVerdict.h"

namespace {

using Game::PracticeOutcome;

// One judged answer: the fields up to bestValue go into a GameResult, the rest are what the
// verdict must say. The typed text is not evaluated here, so value and valid have to be given by
// hand and "x" serves for any non-empty expression.
struct Row {
  const char* name;
  bool valid;
  int32_t value;
  int32_t reported;
  const char16_t* typed;
  int32_t target;
  const char* best;
  int32_t bestValue;
  PracticeOutcome outcome;
  // How far value lies from target on either side: 490 against 500 gives 10.
  int32_t distance;
  int32_t bestDistance;
  // Distance 0 is not enough: the row that reaches 500 but reports 499 is a Mismatch and not
  // exact.
  bool exact;
};

// Best means no farther from the target than the best answer, so 502 ties with 498 at distance 2
// from 500. An empty expression is NoAnswer even though it is valid and its values agree.
const Row kRows[] = {
    {"exact", true, 5, 5, u"10/(9-7)", 5, "( 10/( 9-7 ) )", 5, PracticeOutcome::Best, 0, 0, true},
    {"as near as possible without reaching", true, 498, 498, u"x", 500, "( 83*6 )", 498, PracticeOutcome::Best, 2, 2,
     false},
    {"as near, on the other side", true, 502, 502, u"x", 500, "( 83*6 )", 498, PracticeOutcome::Best, 2, 2, false},
    {"short of the target that can be reached", true, 490, 490, u"x", 500, "( 5*100 )", 500, PracticeOutcome::Short, 10,
     0, false},
    {"above, with a nearer best", true, 503, 503, u"x", 500, "( 500-1 )", 499, PracticeOutcome::Short, 3, 1, false},
    {"an expression that does not evaluate", false, 0, 0, u"7/", 500, "( 5*100 )", 500, PracticeOutcome::Error, 0, 0,
     false},
    {"a reported value that is not the expression's", true, 500, 499, u"5*100", 500, "( 5*100 )", 500,
     PracticeOutcome::Mismatch, 0, 0, false},
    {"nothing typed", true, 0, 0, u"", 500, "( 5*100 )", 500, PracticeOutcome::NoAnswer, 500, 0, false},
};

TEST(PracticeVerdict, JudgesTheAnswerAgainstTheBestPossible) {
  for (const Row& row : kRows) {
    Game::GameResult result;
    result.valid = row.valid;
    result.value = row.value;
    result.reported = row.reported;
    result.playerText = row.typed;
    result.target = row.target;
    result.bestText = row.best;
    result.bestValue = row.bestValue;
    // The same numbers serve every row and are only checked to come through unchanged; some best
    // answers use others, such as 83.
    result.numbers = {9, 7, 10, 2, 15, 100};
    const Game::PracticeVerdict verdict = Game::JudgePractice(result);
    EXPECT_EQ(verdict.outcome, row.outcome) << row.name;
    EXPECT_EQ(verdict.distance, row.valid ? row.distance : 0) << row.name;
    EXPECT_EQ(verdict.bestDistance, row.bestDistance) << row.name;
    EXPECT_EQ(verdict.Exact(), row.exact) << row.name;
    // Without a valid expression there is no value at all, which keeps the error row's 0 apart
    // from the 0 of an empty answer.
    EXPECT_EQ(verdict.game.Evaluated(), row.valid ? std::optional<int32_t>(row.value) : std::nullopt) << row.name;
    EXPECT_EQ(verdict.game.playerText, std::u16string(row.typed)) << row.name;
    EXPECT_EQ(verdict.game.bestText, row.best) << row.name;
    EXPECT_EQ(verdict.game.numbers, result.numbers) << row.name;
  }
}

// An expression in error says why, as the status line said it; anything else has no
// reason to give.
TEST(PracticeVerdict, AnExpressionInErrorCarriesItsInputStatus) {
  Game::GameResult result;
  result.valid = false;
  result.playerText = u"7/";
  result.problem = Parsing::InputProblem::Syntax;
  result.problemDetail = 2;
  EXPECT_EQ(Game::JudgePractice(result).errorReason, (Game::Message{Game::MessageKind::InputSyntaxError, 2}));
  // The detail stays 2, so the missing reason follows from the problem alone.
  result.problem = Parsing::InputProblem::None;  // failed in no known way
  EXPECT_EQ(Game::JudgePractice(result).errorReason, std::nullopt);
  result.valid = true;
  EXPECT_EQ(Game::JudgePractice(result).errorReason, std::nullopt);
}

TEST(PracticeVerdict, CarriesTheBestAnswerAsSteps) {
  Game::GameResult result;
  result.valid = true;
  result.target = 5;
  result.bestText = "( 10/( 9-7 ) )";
  result.bestValue = 5;
  const Game::PracticeVerdict worked = Game::JudgePractice(result);
  // Innermost operation first: 9-7 gives 2, which the next step uses as its divisor, 10/2 = 5.
  EXPECT_EQ(worked.bestSteps, (std::vector<Game::SolutionStep>{{9, '-', 7, 2}, {10, '/', 2, 5}}));
  // A lone number needs no operation, so it yields no steps.
  result.bestText = "100";
  EXPECT_TRUE(Game::JudgePractice(result).bestSteps.empty());
}

}  // namespace
