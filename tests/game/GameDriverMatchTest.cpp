// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The driver and the match: each game is played at the level the match gives when it
// starts, and recorded in the match (and the window's view told) before its results
// show; a game that the window's closing ends is not recorded.

#include <gtest/gtest.h>

#include "game/GameDriver.h"
#include "support/GameRig.h"
#include "support/RealTimeLimit.h"
#include "support/ScriptedSolver.h"

namespace {

using Game::StrengthLevel;
using TestSupport::GameRig;
using TestSupport::ScriptedAnswer;
using TestSupport::ScriptedSolver;

class GameDriverMatchTest : public ::testing::Test {
 protected:
  void SetUp() override { rig.Attach(solver); }
  void TearDown() override { rig.Shutdown(); }

  void Choose(StrengthLevel level) {
    rig.window.Run([&] { ASSERT_TRUE(rig.match.ChooseLevel(level)); });
  }

  GameRig rig;
  ScriptedSolver solver{rig.clock};
  TestSupport::TestClock& clock = rig.clock;
};

TEST_F(GameDriverMatchTest, ALevelChosenDuringAGameIsTheNextGamesAndEachGameCountsAtItsOwn) {
  solver.Script({{5'000, {500, "x"}}, {5'000, {480, "y"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::Yes, ScriptedAnswer::No});
  Choose(StrengthLevel::Medium);
  rig.Start();
  solver.WaitForSearches(1);
  Choose(StrengthLevel::Expert);  // during the first game
  clock.StepTo(5'000, 2);
  clock.StepTo(60'000, 1);
  rig.host.WaitForResults(1);

  const uint32_t start = rig.StopAllButtons();
  clock.StepTo(start + 5'000, 2);
  clock.StepTo(start + 60'000, 1);
  rig.host.WaitForClose();
  rig.Shutdown();

  const auto searches = solver.Searches();
  ASSERT_EQ(searches.size(), 2u);
  EXPECT_EQ(searches[0].level, StrengthLevel::Medium);
  EXPECT_EQ(searches[1].level, StrengthLevel::Expert);
  EXPECT_EQ(rig.match.Stats().Of(StrengthLevel::Medium).played, 1);
  EXPECT_EQ(rig.match.Stats().Of(StrengthLevel::Expert).played, 1);
  EXPECT_EQ(rig.match.Stats().Of(StrengthLevel::Standard).played, 0);

  // Recorded once each, before its results showed, with the points the results show.
  const auto shown = rig.host.Results();
  ASSERT_EQ(shown.size(), 2u);
  ASSERT_EQ(rig.matchView.Recorded().size(), 2u);
  EXPECT_EQ(rig.matchView.ResultsShownBefore(), (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(rig.matchView.Recorded()[0].points, shown[0].verdict.points);
  EXPECT_EQ(rig.matchView.Recorded()[1].points, shown[1].verdict.points);
  EXPECT_EQ(rig.match.Match().cpu, int64_t{shown[0].verdict.points.cpu} + shown[1].verdict.points.cpu);
  EXPECT_TRUE(rig.matchView.Recorded()[0].saved);
}

TEST_F(GameDriverMatchTest, AGameEndedByClosingTheWindowIsNotRecorded) {
  solver.Script({{std::nullopt, {480, "x"}}});
  rig.Start();
  clock.WaitForSleepers(2);  // the search, and the countdown in its first second
  EXPECT_FALSE(rig.CloseRequest());
  TestSupport::WaitUntil([&] { return !rig.State().countdown.Running() && !solver.Searching(); },
                         "the close request is carried out");
  clock.StepTo(1'000, 1);  // the second under way ends
  rig.host.WaitForClose();
  rig.Shutdown();

  EXPECT_TRUE(rig.host.Results().empty());
  EXPECT_TRUE(rig.matchView.Recorded().empty());
  for (const StrengthLevel level : Game::kStrengthLevels) EXPECT_EQ(rig.match.Stats().Of(level).played, 0);
  EXPECT_EQ(rig.match.Match().player + rig.match.Match().cpu, 0);
}

}  // namespace
