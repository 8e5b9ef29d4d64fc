// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games of the day's puzzle through the fake window: its numbers drawn at once,
// the alternation of the other draws left alone, one counted attempt a day, and the
// day changing at midnight.

#include <gtest/gtest.h>

#include <string>

#include "game/DailyPuzzle.h"
#include "game/GameDriver.h"
#include "support/GameRig.h"
#include "support/RealTimeLimit.h"
#include "support/ScriptedGameTest.h"
#include "support/ScriptedSolver.h"

namespace {

using TestSupport::FakeCalendar;
using TestSupport::ScriptedAnswer;
using TestSupport::ScriptedSolver;

constexpr Game::Date kDay = FakeCalendar::kChristmas;
constexpr Game::Date kNextDay = FakeCalendar::kDayAfterChristmas;
// The puzzles of those two days, by the fixed rule.
constexpr Game::DrawnNumbers kDayDraw{8, 3, 1, 2, 20, 50, 987};
constexpr Game::DrawnNumbers kNextDayDraw{2, 8, 7, 4, 10, 75, 955};

class DailyGameTest : public TestSupport::ScriptedGameTest {
 protected:
  void ChooseDaily() {
    rig.window.Run([this] { rig.match.ChooseDailyNext(true); });
  }
  std::array<std::string, Game::kButtonCount> Texts(const Game::DrawnNumbers& numbers) const {
    std::array<std::string, Game::kButtonCount> texts;
    for (int i = 0; i < Game::kButtonCount; ++i) texts[i] = std::to_string(numbers[i]);
    return texts;
  }

  TestSupport::TestClock& clock = rig.clock;
};

TEST_F(DailyGameTest, ShowsTheDaysNumbersAtOnceAndLeavesTheAlternationAsItWas) {
  solver.Script({{5'000, {480, "x"}}, {5'000, {980, "(20 * 50) - 8 - 3 - 1"}}, {5'000, {480, "y"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::Yes, ScriptedAnswer::Yes, ScriptedAnswer::No});
  rig.Start();  // an ordinary game, drawn at once as the first game is
  ChooseDaily();  // during it: for the next game
  RunOut();
  rig.host.WaitForResults(1);

  // The day's puzzle: its numbers shown as an automatic draw shows them.
  const uint32_t start = clock.NowMs();
  clock.StepTo(start + 5'000, 2);
  // The search has returned: the Done below then ends the game with the next step.
  TestSupport::WaitUntil([&] { return rig.State().cpuFinished.load(); }, "the search has returned");
  EXPECT_EQ(rig.ButtonTexts(), Texts(kDayDraw));
  for (const auto& button : rig.buttons) {
    EXPECT_TRUE(button->Visible());
    EXPECT_FALSE(button->Enabled());
  }
  EXPECT_TRUE(rig.TypeExpression(u"20*50-8-3-2"));
  EXPECT_EQ(rig.inputStatus.Text(), "Input: Correct!");
  EXPECT_TRUE(rig.TypeReported(u"987"));
  clock.StepTo(start + 23'000, 1);
  clock.WaitForSleepers(1);
  rig.Done();  // 23 s into the countdown, the search over: the game ends with this step
  clock.StepTo(start + 24'000, 1);
  rig.host.WaitForResults(2);

  // The next game is the one the alternation had next: stopped by the player.
  const uint32_t third = rig.StopAllButtons();
  clock.StepTo(third + 5'000, 2);
  clock.StepTo(third + 60'000, 1);
  rig.host.WaitForClose();
  rig.Shutdown();

  const auto searches = solver.Searches();
  ASSERT_EQ(searches.size(), 3u);
  EXPECT_EQ(searches[1].numbers, kDayDraw);
  const auto shown = rig.host.Results();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_FALSE(shown[0].verdict.game.playerDrew);
  EXPECT_FALSE(shown[0].verdict.daily.has_value());
  EXPECT_TRUE(shown[2].verdict.game.playerDrew);
  EXPECT_FALSE(shown[2].verdict.daily.has_value());

  const Game::Verdict& daily = shown[1].verdict;
  EXPECT_FALSE(daily.game.playerDrew);
  EXPECT_EQ(daily.game.target, 987);
  EXPECT_EQ(daily.game.numbers, Game::NumbersOf(kDayDraw));
  EXPECT_EQ(daily.playerMiss.distance, 0);
  EXPECT_EQ(daily.game.secondsTaken, 23);
  ASSERT_TRUE(daily.daily.has_value());
  EXPECT_EQ(daily.daily->date, kDay);
  EXPECT_TRUE(daily.daily->counted);
  EXPECT_EQ(daily.daily->shareLine,
            "Reckora daily 2026-12-25 \u00b7 exact in 23 s \u00b7 10 points \u00b7 CPU 7 away");
  EXPECT_EQ(daily.daily->record.daysPlayed, 1);
  EXPECT_EQ(daily.daily->record.currentStreak, 1);

  // Recorded through the match: the ordinary games in the statistics, the daily one
  // in its own record, every counted game in the match score.
  EXPECT_EQ(rig.match.Stats().Of(Game::StrengthLevel::Standard).played, 2);
  EXPECT_EQ(rig.match.Daily().Figures().points, 10);
  EXPECT_EQ(rig.match.Match().player, 10);
  ASSERT_EQ(rig.matchView.Recorded().size(), 3u);
  EXPECT_EQ(rig.matchView.Recorded()[1].daily, daily.daily);
}

TEST_F(DailyGameTest, ASecondAttemptThatDayIsPlayedButNotCounted) {
  solver.Script({{5'000, {987, "x"}}, {5'000, {987, "x"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::Yes, ScriptedAnswer::No});
  ChooseDaily();
  rig.Start();
  ChooseDaily();  // again, for the next game
  RunOut();
  rig.host.WaitForResults(1);
  RunOut();
  rig.host.WaitForClose();
  rig.Shutdown();

  const auto shown = rig.host.Results();
  ASSERT_EQ(shown.size(), 2u);
  for (const auto& each : shown) {
    EXPECT_EQ(each.verdict.game.numbers, Game::NumbersOf(kDayDraw));
    ASSERT_TRUE(each.verdict.daily.has_value());
    EXPECT_EQ(each.verdict.daily->date, kDay);
  }
  EXPECT_TRUE(shown[0].verdict.daily->counted);
  EXPECT_FALSE(shown[1].verdict.daily->counted);
  // Nothing typed, no Done: no answer, after the whole minute.
  EXPECT_EQ(shown[1].verdict.game.secondsTaken, 60);
  EXPECT_EQ(shown[1].verdict.daily->shareLine,
            "Reckora daily 2026-12-25 \u00b7 no answer \u00b7 0 points \u00b7 CPU exact \u00b7 not counted");
  EXPECT_EQ(rig.match.Daily().Figures().daysPlayed, 1);
  EXPECT_EQ(rig.match.Match().cpu, 10);  // the first attempt's alone
  // Two daily games in a row: the first ordinary game still comes drawn at once.
  EXPECT_FALSE(rig.State().playerDraws.load());
}

TEST_F(DailyGameTest, AtMidnightTheGameUnderWayKeepsItsDayAndTheNextIsTheNewDays) {
  solver.Script({{5'000, {987, "x"}}, {5'000, {955, "x"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::Yes, ScriptedAnswer::No});
  rig.calendar.SetToday(kDay);
  ChooseDaily();
  rig.Start();
  clock.WaitForSleepers(2);
  rig.calendar.NextDay();  // midnight, during the game
  ChooseDaily();
  RunOut();
  rig.host.WaitForResults(1);
  RunOut();
  rig.host.WaitForClose();
  rig.Shutdown();

  const auto shown = rig.host.Results();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].verdict.game.numbers, Game::NumbersOf(kDayDraw));
  EXPECT_EQ(shown[0].verdict.daily->date, kDay);
  EXPECT_TRUE(shown[0].verdict.daily->counted);
  EXPECT_EQ(shown[1].verdict.game.numbers, Game::NumbersOf(kNextDayDraw));
  EXPECT_EQ(shown[1].verdict.daily->date, kNextDay);
  EXPECT_TRUE(shown[1].verdict.daily->counted);
  EXPECT_EQ(shown[1].verdict.daily->record.currentStreak, 2);
  EXPECT_EQ(shown[1].verdict.daily->record.daysPlayed, 2);
}

}  // namespace
