// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzles picked for the next game through the driver: an archive day, drawn by the
// daily rule and recorded in the archive alone; the player's own numbers, timed or as
// practice, recorded nowhere; choices the core does not take; and the used marks of
// the numbers the typed expression uses.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>

#include "game/DailyPuzzle.h"
#include "game/FirstGame.h"
#include "game/GameDriver.h"
#include "game/NumberDrawer.h"
#include "support/GameRig.h"
#include "support/RealTimeLimit.h"
#include "support/ScriptedGameTest.h"
#include "support/ScriptedSolver.h"

namespace {

using Game::FirstGame;
using Game::NextGameNotice;
using TestSupport::ScriptedAnswer;
using TestSupport::ScriptedSolver;
using TestSupport::WaitUntil;

constexpr Game::Date kArchiveDay{std::chrono::year(2026), std::chrono::December, std::chrono::day(3)};
// Repeated numbers and numbers outside the usual drawing sets.
constexpr Game::DrawnNumbers kOwnDraw{7, 7, 33, 100, 100, 1, 808};  // 7 * 100 + 100 + 7 + 1

FirstGame ArchiveOf(const Game::Date& date) {
  FirstGame game;
  game.kind = FirstGame::Kind::Archive;
  game.date = date;
  return game;
}

FirstGame OwnOf(const Game::DrawnNumbers& numbers, bool practice) {
  FirstGame game;
  game.kind = FirstGame::Kind::OwnNumbers;
  game.numbers = numbers;
  game.practice = practice;
  return game;
}

class PickedGameTest : public TestSupport::ScriptedGameTest {
 protected:
  // The mode of the game under way, once the session shows the n-th search's game.
  Game::GameMode ModeOfSearch(std::size_t n) {
    solver.WaitForSearches(n);
    WaitForPhase(Game::Phase::CountingDown, "the countdown runs");
    return rig.sessionView.Shown().game;
  }
  void ExpectNothingInTheMatch() {
    EXPECT_EQ(rig.match.Match().player, 0);
    EXPECT_EQ(rig.match.Match().cpu, 0);
    for (const Game::StrengthLevel level : Game::kStrengthLevels) EXPECT_EQ(rig.match.Stats().Of(level).played, 0);
    EXPECT_EQ(rig.match.Daily().Figures().daysPlayed, 0);
    EXPECT_EQ(rig.match.Archive().Tally().daysPlayed, 0);
  }

  TestSupport::TestClock& clock = rig.clock;
};

TEST_F(PickedGameTest, AnArchiveDayIsTheDaysDrawAndCountsInTheArchiveOnlyOnce) {
  solver.Script({{5'000, {480, "x"}}, {5'000, {750, "x"}}, {5'000, {750, "x"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::Yes, ScriptedAnswer::Yes, ScriptedAnswer::No});
  rig.Start();  // an ordinary game, drawn at once
  const NextGameNotice notice = rig.ChooseNextGame(ArchiveOf(kArchiveDay));
  EXPECT_EQ(notice.subject, NextGameNotice::Subject::Picked);
  EXPECT_EQ(notice.next, Game::GameKind::Daily);
  EXPECT_EQ(notice.archiveDay, kArchiveDay);
  EXPECT_EQ(rig.Driver().Session().next.picked, ArchiveOf(kArchiveDay));
  RunOut();
  rig.host.WaitForResults(1);

  const Game::GameMode archive = ModeOfSearch(2);
  EXPECT_EQ(archive.Daily(), kArchiveDay);
  EXPECT_EQ(archive.Archive(), kArchiveDay);
  EXPECT_FALSE(rig.Driver().Session().next.picked.has_value());  // taken
  EXPECT_EQ(rig.ButtonTexts()[6], std::to_string(Game::DailyDraw(kArchiveDay)[6]));
  rig.ChooseNextGame(ArchiveOf(kArchiveDay));  // the same day again: a replay
  RunOut();
  rig.host.WaitForResults(2);
  RunOut();
  rig.host.WaitForClose();
  rig.Shutdown();

  const auto searches = solver.Searches();
  ASSERT_EQ(searches.size(), 3u);
  EXPECT_EQ(searches[1].numbers, Game::DailyDraw(kArchiveDay));
  EXPECT_EQ(searches[2].numbers, Game::DailyDraw(kArchiveDay));
  const auto recorded = rig.matchView.Recorded();
  ASSERT_EQ(recorded.size(), 3u);
  ASSERT_TRUE(recorded[1].archive.has_value());
  EXPECT_TRUE(recorded[1].archive->counted);
  EXPECT_EQ(recorded[1].archive->date, kArchiveDay);
  EXPECT_EQ(recorded[1].archive->shareLine.rfind("Reckora daily 2026-12-03 (archive) \u00b7 ", 0), 0u);
  ASSERT_TRUE(recorded[2].archive.has_value());
  EXPECT_FALSE(recorded[2].archive->counted);
  for (std::size_t i = 1; i < 3; ++i) {
    EXPECT_FALSE(recorded[i].daily.has_value());
    EXPECT_EQ(recorded[i].points, Game::GamePoints{});
    EXPECT_FALSE(rig.host.Results()[i].verdict.daily.has_value());
    EXPECT_EQ(rig.host.Results()[i].verdict.archive, recorded[i].archive);  // the results say how it counted
  }
  // The archive's tally alone: never the daily record, the statistics or the score.
  EXPECT_EQ(rig.match.Archive().Tally().daysPlayed, 1);
  EXPECT_EQ(rig.match.Daily().Figures().daysPlayed, 0);
  EXPECT_EQ(rig.match.Stats().Of(Game::StrengthLevel::Standard).played, 1);
  EXPECT_EQ(rig.match.Match().player, recorded[0].points.player);
  EXPECT_EQ(rig.match.Match().cpu, recorded[0].points.cpu);
  // The archive's days left the alternation where the ordinary game put it.
  EXPECT_TRUE(rig.State().playerDraws.load());
}

TEST_F(PickedGameTest, TodayFromTheArchiveLeavesTodaysDailyPuzzleToCount) {
  solver.Script({{5'000, {480, "x"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::No});
  rig.ChooseNextGame(ArchiveOf(rig.calendar.Today()));
  rig.Start();
  EXPECT_EQ(ModeOfSearch(1).Archive(), rig.calendar.Today());
  EXPECT_TRUE(rig.match.TodaysPuzzleWouldCount(rig.Driver().Session().game));
  RunOut();
  rig.host.WaitForClose();
  rig.Shutdown();
  EXPECT_EQ(rig.match.Archive().Tally().daysPlayed, 1);
  EXPECT_FALSE(rig.match.Daily().Counted(rig.calendar.Today()));
}

TEST_F(PickedGameTest, OwnNumbersTimedAreSearchedAndRecordedNowhere) {
  solver.Script({{5'000, {808, "x"}}, {5'000, {480, "y"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::Yes, ScriptedAnswer::No});
  const NextGameNotice notice = rig.ChooseNextGame(OwnOf(kOwnDraw, false));
  EXPECT_EQ(notice.subject, NextGameNotice::Subject::Picked);
  EXPECT_EQ(notice.next, Game::GameKind::OwnNumbers);
  rig.Start();
  const Game::GameMode own = ModeOfSearch(1);
  EXPECT_EQ(own.kind, Game::GameKind::OwnNumbers);
  EXPECT_EQ(own.own, kOwnDraw);
  EXPECT_EQ(rig.State().drawer.Numbers(), kOwnDraw);
  RunOut();
  rig.host.WaitForResults(1);
  // The next game is an ordinary one, drawn at once as the alternation had it.
  EXPECT_EQ(ModeOfSearch(2).kind, Game::GameKind::Ordinary);
  EXPECT_EQ(rig.State().drawer.RollingIndex(), Game::NumberDrawer::kNoneRolling);
  RunOut();
  rig.host.WaitForClose();
  rig.Shutdown();

  ASSERT_EQ(solver.Searches().size(), 2u);
  EXPECT_EQ(solver.Searches()[0].numbers, kOwnDraw);
  const Game::Verdict verdict = rig.host.Results()[0].verdict;
  EXPECT_EQ(verdict.game.target, 808);
  EXPECT_EQ(verdict.game.numbers, Game::NumbersOf(kOwnDraw));
  EXPECT_EQ(verdict.game.bestValue, 808);
  const auto recorded = rig.matchView.Recorded();
  ASSERT_EQ(recorded.size(), 2u);
  EXPECT_EQ(recorded[0].points, Game::GamePoints{});
  EXPECT_TRUE(recorded[0].saved);
  EXPECT_FALSE(recorded[0].daily.has_value());
  EXPECT_FALSE(recorded[0].archive.has_value());
  // Only the ordinary game is in the match.
  EXPECT_EQ(rig.match.Stats().Of(Game::StrengthLevel::Standard).played, 1);
  EXPECT_EQ(rig.match.Match().player + rig.match.Match().cpu,
            recorded[1].points.player + recorded[1].points.cpu);
}

TEST_F(PickedGameTest, OwnNumbersAsPracticeShowTheirVerdictWithoutPracticeChosen) {
  rig.practiceView.ScriptAnswers({Game::ResultsAnswer::Yes});
  solver.Script({{5'000, {480, "y"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::No});
  EXPECT_EQ(rig.ChooseNextGame(OwnOf(kOwnDraw, true)).next, Game::GameKind::Practice);
  rig.Start();
  WaitUntil([&] { return rig.expression.Enabled() && rig.practiceView.Shown().hintsOffered; },
            "the practice draw takes an answer");
  EXPECT_TRUE(solver.Searches().empty());
  EXPECT_EQ(rig.State().drawer.Numbers(), kOwnDraw);
  EXPECT_EQ(rig.Driver().Session().game.own, kOwnDraw);
  EXPECT_EQ(rig.practiceView.Shown().hint.bestValue, 808);
  ASSERT_TRUE(rig.TypeExpression(u"7*100+100+7"));
  ASSERT_TRUE(rig.TypeReported(u"807"));
  rig.Done();
  WaitUntil([&] { return rig.practiceView.Results().size() == 1; }, "the practice results show");
  // "Yes": an ordinary game follows, practice never having been chosen.
  solver.WaitForSearches(1);
  RunOut();
  rig.host.WaitForClose();
  rig.Shutdown();

  EXPECT_EQ(rig.practiceView.Results()[0].game.target, 808);
  EXPECT_EQ(rig.practiceView.Results()[0].distance, 1);
  ASSERT_EQ(rig.matchView.Recorded().size(), 1u);  // the ordinary game's
  EXPECT_EQ(rig.match.Stats().Of(Game::StrengthLevel::Standard).played, 1);
}

TEST_F(PickedGameTest, ChoicesTheCoreDoesNotTakeLeaveTheNextGameAsItWas) {
  const Game::Date today = rig.calendar.Today();
  const Game::Date tomorrow{std::chrono::sys_days(today) + std::chrono::days(1)};
  const Game::Date beforeTheArchive{std::chrono::year(2025), std::chrono::December, std::chrono::day(31)};
  Game::DrawnNumbers zero = kOwnDraw;
  zero[2] = 0;
  Game::DrawnNumbers lowTarget = kOwnDraw;
  lowTarget[6] = 99;
  const FirstGame refused[] = {ArchiveOf(tomorrow), ArchiveOf(beforeTheArchive), OwnOf(zero, false),
                               OwnOf(lowTarget, true), FirstGame{}};
  for (const FirstGame& each : refused) {
    EXPECT_EQ(rig.ChooseNextGame(each).subject, NextGameNotice::Subject::None);
    EXPECT_FALSE(rig.Driver().Session().next.picked.has_value());
  }
  // The first archive day and today are offered.
  EXPECT_EQ(rig.ChooseNextGame(ArchiveOf(Game::kFirstArchiveDate)).subject, NextGameNotice::Subject::Picked);
  EXPECT_EQ(rig.ChooseNextGame(ArchiveOf(today)).archiveDay, today);
  // A later pick replaces the earlier one; the daily puzzle is the match's choice.
  EXPECT_EQ(rig.Driver().Session().next.picked, ArchiveOf(today));
  FirstGame daily;
  daily.kind = FirstGame::Kind::Daily;
  const NextGameNotice dailyNotice = rig.ChooseNextGame(daily);
  EXPECT_EQ(dailyNotice.subject, NextGameNotice::Subject::Daily);
  EXPECT_TRUE(rig.match.DailyNext());
  // The picked day still comes first: the notice says what comes after it.
  EXPECT_TRUE(dailyNotice.afterPicked);
  EXPECT_EQ(dailyNotice.next, Game::GameKind::Daily);
  EXPECT_EQ(rig.Driver().Session().next.Kind(), Game::GameKind::Daily);
  EXPECT_EQ(rig.Driver().Session().next.picked, ArchiveOf(today));
}

TEST_F(PickedGameTest, TheTypedExpressionMarksTheNumbersItUses) {
  solver.Script({{5'000, {808, "x"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::No});
  rig.ChooseNextGame(OwnOf(kOwnDraw, false));
  rig.Start();
  ModeOfSearch(1);
  EXPECT_EQ(rig.usedNumbers.Used(), (std::array<bool, 6>{}));  // the input opened unmarked
  struct Case {
    std::u16string text;
    std::array<bool, 6> used;
    std::string status;
  };
  const Case cases[] = {
      {u"7", {true, false, false, false, false, false}, "Input: Correct!"},
      {u"7+7", {true, true, false, false, false, false}, "Input: Correct!"},
      {u"100*(7+1)", {true, false, false, true, false, true}, "Input: Correct!"},
      {u"7+7+7", {true, true, false, false, false, false}, "Input: Illegal number used (7)!"},
      {u"33+", {false, false, true, false, false, false}, "Input: Syntax error at (2)!"},
      {u"", {}, "Input: Correct!"},
  };
  for (const Case& each : cases) {
    ASSERT_TRUE(rig.TypeExpression(each.text));
    EXPECT_EQ(rig.usedNumbers.Used(), each.used);
    EXPECT_EQ(rig.inputStatus.Text(), each.status);
  }
  RunOut();
  rig.host.WaitForClose();
  rig.Shutdown();
}

}  // namespace
