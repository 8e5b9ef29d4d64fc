// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// reckora-cli daily prints the puzzle that the game draws for the date, with --best
// the best possible answer that the results would show, and with --steps its steps.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/CliTestRun.h"
#include "game/DailyPuzzle.h"
#include "game/SolutionSteps.h"
#include "game/SystemCalendar.h"
#include "solver/ExhaustiveSearch.h"

namespace {

// Ties the command's output to the game's own code in two ways. Pinned dates are compared with
// literal numbers, so a change in the draw shows up even if command and game change together.
// Answers and steps are compared with what the solver and the step code return for the same draw.
// The run without a date can't be pinned, so it is checked against the system calendar and the
// date that the command itself printed.
TEST(DailyCommandTest, PrintsTheDrawOfThePinnedDateAsTheGameDrawsIt) {
  const CliResult result = RunReckoraCli({"daily", "--date", "2026-12-25"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, "date        2026-12-25\nnumbers     8 3 1 2 20 50\ntarget      987\n");
  // The same as the game's own draw of that date.
  const Game::DrawnNumbers drawn = Game::DailyDraw(*Game::ParseIsoDate("2026-12-25"));
  // Six numbers followed by the target, the same order as in the printed lines.
  EXPECT_EQ(drawn, (Game::DrawnNumbers{8, 3, 1, 2, 20, 50, 987}));
}

TEST(DailyCommandTest, PrintsOneJsonObjectWithTheBestPossibleAnswer) {
  const CliResult result = RunReckoraCli({"daily", "--json", "--best", "--date", "2027-01-01"});
  ASSERT_EQ(result.status, 0) << result.err;
  const nlohmann::json object = nlohmann::json::parse(result.out);
  const Game::DrawnNumbers drawn = Game::DailyDraw(*Game::ParseIsoDate("2027-01-01"));
  const Exhaustive::BestAnswer best =
      Exhaustive::FindBestAnswer(Game::NumbersOf(drawn), drawn[Game::kTargetIndex]);
  // Date, numbers and target, plus the three answer fields that --best adds.
  EXPECT_EQ(object.size(), 6u);
  EXPECT_EQ(object.at("date"), "2027-01-01");
  EXPECT_EQ(object.at("numbers"), (std::vector<int>{9, 2, 6, 1, 20, 25}));
  EXPECT_EQ(object.at("target"), 347);
  EXPECT_EQ(object.at("expression"), best.expression);
  EXPECT_EQ(object.at("value"), best.value);
  EXPECT_EQ(object.at("distance"), best.distance);

  // Without --best, only the puzzle.
  const nlohmann::json bare = nlohmann::json::parse(RunReckoraCli({"daily", "--date", "2027-01-01", "--json"}).out);
  // Comparing whole objects also proves that no answer field slips in when --best is absent.
  EXPECT_EQ(bare, (nlohmann::json{{"date", "2027-01-01"}, {"numbers", {9, 2, 6, 1, 20, 25}}, {"target", 347}}));
}

TEST(DailyCommandTest, PrintsTheBestAnswerAsLines) {
  const CliResult result = RunReckoraCli({"daily", "--date", "2026-12-25", "--best"});
  ASSERT_EQ(result.status, 0) << result.err;
  // Solves the printed numbers directly, so expression, value and distance come from the solver
  // and not from a second run of the command.
  const Exhaustive::BestAnswer best = Exhaustive::FindBestAnswer({8, 3, 1, 2, 20, 50}, 987);
  EXPECT_EQ(result.out, "date        2026-12-25\nnumbers     8 3 1 2 20 50\ntarget      987\nexpression  " +
                            best.expression + "\nvalue       " + std::to_string(best.value) + "\ndistance    " +
                            std::to_string(best.distance) + "\n");
}

// --steps: the best answer, then one line per step (the steps the practice hints give).
TEST(DailyCommandTest, PrintsTheBestAnswerWorkedOutStepByStep) {
  const CliResult result = RunReckoraCli({"daily", "--date", "2026-12-25", "--steps"});
  ASSERT_EQ(result.status, 0) << result.err;
  // Each step uses drawn numbers or earlier results: 50 - 3 = 47 and 1 + 20 = 21 feed 47 * 21 =
  // 987. The 8 and the 2 stay unused. The answer lines appear although --best isn't given.
  EXPECT_EQ(result.out,
            "date        2026-12-25\nnumbers     8 3 1 2 20 50\ntarget      987\n"
            "expression  ( ( 50-3 )*( 1+20 ) )\nvalue       987\ndistance    0\n"
            "step        50 - 3 = 47\nstep        1 + 20 = 21\nstep        47 * 21 = 987\n");

  const CliResult json = RunReckoraCli({"daily", "--date", "2027-01-01", "--steps", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json object = nlohmann::json::parse(json.out);
  const Game::WorkedSolution solution = Game::WorkOut(Game::DailyDraw(*Game::ParseIsoDate("2027-01-01")));
  // Two empty lists would compare equal, so the expected steps must exist for the comparison to
  // mean anything.
  ASSERT_FALSE(solution.steps.empty());
  std::vector<std::string> steps;
  for (const Game::SolutionStep& step : solution.steps) steps.push_back(Game::EnglishStep(step));
  EXPECT_EQ(object.at("steps"), steps);
  EXPECT_EQ(object.at("expression"), solution.expression);
  // The six fields of --best plus "steps".
  EXPECT_EQ(object.size(), 7u);
}

TEST(DailyCommandTest, WithoutADateItIsTodaysPuzzle) {
  // Read before the command runs, so the printed date can be the same day or a later one, but not
  // an earlier one.
  const Game::Date today = Game::SystemCalendar().Today();
  const CliResult result = RunReckoraCli({"daily", "--json"});
  ASSERT_EQ(result.status, 0) << result.err;
  const nlohmann::json object = nlohmann::json::parse(result.out);
  // Read the date back from the output: the day may change between the two readings.
  const std::optional<Game::Date> printed = Game::ParseIsoDate(object.at("date").get<std::string>());
  ASSERT_TRUE(printed.has_value());
  // Converted to day counts so that the difference is also right across a month or year end; one
  // day of difference covers midnight passing between the readings.
  EXPECT_LE(std::chrono::sys_days(*printed) - std::chrono::sys_days(today), std::chrono::days(1));
  EXPECT_GE(std::chrono::sys_days(*printed) - std::chrono::sys_days(today), std::chrono::days(0));
  // Uses the printed date, not the one read first, so the target still matches after a change of
  // day.
  EXPECT_EQ(object.at("target"), Game::DailyDraw(*printed)[Game::kTargetIndex]);
}

TEST(DailyCommandTest, BadArgumentsGiveOneLineAndStatusTwo) {
  // The bad dates fail for different reasons: a day that February lacks, trailing text, another
  // notation, a year below the range and an empty value. The rest lack the value, give the date
  // without its option or use an unknown option.
  ExpectUsageErrors({
      {"daily", "--date", "2026-02-30"},
      {"daily", "--date", "2026-12-25x"},
      {"daily", "--date", "25.12.2026"},
      {"daily", "--date", "0000-01-01"},
      {"daily", "--date", ""},
      {"daily", "--date"},
      {"daily", "2026-12-25"},
      {"daily", "--frobnicate"},
  });
  // One message is pinned in full: it names the command and the option, states the accepted range
  // and quotes the rejected value.
  const CliResult bad = RunReckoraCli({"daily", "--date", "2026-13-01"});
  EXPECT_EQ(bad.err,
            "reckora-cli daily: --date must be a date YYYY-MM-DD from 0001-01-01 to 9999-12-31: \"2026-13-01\"\n");
}

}  // namespace
