// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games through the fake window, the recording controls, the scripted
// computer player and the virtual clock.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/GameDriver.h"
#include "parsing/Evaluator.h"
#include "support/GameRig.h"
#include "support/RealTimeLimit.h"
#include "support/ScriptedSolver.h"

namespace {

using TestSupport::ControlEvent;
using TestSupport::Eventually;
using TestSupport::GameRig;
using TestSupport::ScriptedAnswer;
using TestSupport::ScriptedSolver;
using TestSupport::SettledThreadCount;
using TestSupport::ThreadCount;
using TestSupport::WaitUntil;
using Kind = ControlEvent::Kind;

// Plays whole games in virtual time. A test scripts the searches and the replies to the question
// after the results, starts the game, moves the clock on in steps, and then reads what the window,
// the controls and the solver recorded. The number given with each step is how many threads should
// be asleep on the clock: two while countdown and search both run, one when a single one of them,
// or the rolling draw, is left. Because the game runs on threads of its own, a test waits for a
// state or for the window's close before it reads results or moves time past a point that matters.
std::u16string Widen(const std::string& text) { return std::u16string(text.begin(), text.end()); }

class GameFlowTest : public ::testing::Test {
 protected:
  void SetUp() override { rig.Attach(solver); }
  // Ends the game's threads while the solver still exists: members are destroyed in reverse order,
  // so the solver goes before the rig it is attached to. One test shuts the rig down itself, so a
  // second call has to be harmless.
  void TearDown() override { rig.Shutdown(); }

  // The bar's expected history, from the full 60 down to and including the given position. A game
  // ending at 41 s leaves 60 - 41 = 19, so its history is 60, 59, ... 19.
  std::vector<int> FullCountdownFrom(int last) const {
    std::vector<int> positions;
    for (int p = 60; p >= last; --p) positions.push_back(p);
    return positions;
  }
  // The player types "a+b" over the first two drawn numbers, and its value.
  int32_t TypeSumOfFirstTwo() {
    // The numbers differ from game to game, so the text is built from what was drawn: 8 and 3 give
    // the expression "8+3" and the reported value "11". The input must be open already, or the
    // typing is refused and the expectations here fail.
    const Game::DrawnNumbers numbers = rig.State().drawer.Numbers();
    const int32_t sum = numbers[0] + numbers[1];
    EXPECT_TRUE(rig.TypeExpression(Widen(std::to_string(numbers[0]) + "+" + std::to_string(numbers[1]))));
    EXPECT_EQ(rig.inputStatus.Text(), "Input: Correct!");
    EXPECT_TRUE(rig.TypeReported(Widen(std::to_string(sum))));
    return sum;
  }
  void ExpectDrawnNumbersShown(const Game::DrawnNumbers& numbers) {
    for (int i = 0; i < Game::kButtonCount; ++i) EXPECT_EQ(rig.buttons[i]->Text(), std::to_string(numbers[i])) << i;
  }

  // The rig comes first because the solver and the reference below are both bound to its clock.
  GameRig rig;
  ScriptedSolver solver{rig.clock};
  TestSupport::TestClock& clock = rig.clock;
};

// The parameter is the virtual time in milliseconds at which the search returns. Early or late,
// the game must last its full minute, since a finished search without Done does not end the
// countdown.
class GameWithoutDone : public GameFlowTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(GameWithoutDone, EndsAfterTheSixtiethStepWithTheBarEmpty) {
  const uint32_t searchEnd = GetParam();
  solver.Script({{searchEnd, {497, "((100*5)-3)"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::No});
  rig.Start();
  // Two threads sleep until the search returns; from there on the countdown sleeps alone, so the
  // next step expects one.
  clock.StepTo(searchEnd, 2);
  clock.StepTo(60'000, 1);
  rig.host.WaitForClose();

  const auto shown = rig.host.Results();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].timeMs, 60'000u);
  EXPECT_EQ(rig.bar.Minimum(), 0);
  EXPECT_EQ(rig.bar.Maximum(), 60);
  EXPECT_EQ(rig.bar.Positions(), FullCountdownFrom(0));
  EXPECT_EQ(rig.State().countdown.Remaining(), 0);

  const Game::DrawnNumbers numbers = rig.State().drawer.Numbers();
  ExpectDrawnNumbersShown(numbers);
  const Game::Verdict& verdict = shown[0].verdict;
  EXPECT_EQ(verdict.game.target, numbers[Game::kTargetIndex]);
  EXPECT_EQ(verdict.game.numbers, Game::NumbersOf(numbers));
  EXPECT_EQ(verdict.game.Evaluated(), 0);  // the empty expression
  EXPECT_EQ(verdict.game.reported, 0);
  EXPECT_EQ(verdict.game.cpuValue, 497);
  EXPECT_EQ(verdict.game.cpuText, "((100*5)-3)");
  EXPECT_FALSE(verdict.game.playerDrew);

  const auto searches = solver.Searches();
  ASSERT_EQ(searches.size(), 1u);
  EXPECT_EQ(searches[0].numbers, numbers);
  EXPECT_EQ(searches[0].startMs, 0u);
  EXPECT_EQ(searches[0].endMs, searchEnd);
  EXPECT_FALSE(searches[0].stopped);

  EXPECT_FALSE(rig.expression.Enabled());
  EXPECT_FALSE(rig.reported.Enabled());
  EXPECT_FALSE(rig.done.Enabled());
  // The drawing mode turns over after a game even when the answer is No: this game was drawn
  // automatically, so the flag now stands for a draw by the player.
  EXPECT_TRUE(rig.State().playerDraws.load());
  EXPECT_EQ(rig.host.CloseTimeMs(), 60'000u);
}

INSTANTIATE_TEST_SUITE_P(SearchEndingEarlyOrLate, GameWithoutDone, ::testing::Values(5'000u, 58'000u));

TEST_F(GameFlowTest, DoneWhileTheSearchRunsEndsTheGameWhenTheSearchReturns) {
  solver.Script({{58'500, {480, "(100*5)-20"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::No});
  rig.Start();
  // With both threads asleep the game has opened the input and begun its first second, so the
  // controls can be checked without a race.
  clock.WaitForSleepers(2);

  // The input is open: enabled, focused, emptied, marked correct.
  EXPECT_TRUE(rig.expression.Enabled());
  EXPECT_TRUE(rig.reported.Enabled());
  EXPECT_TRUE(rig.done.Enabled());
  EXPECT_EQ(rig.expression.FocusCount(), 1);
  EXPECT_EQ(rig.inputStatus.Text(), "Input: Correct!");
  const int32_t sum = TypeSumOfFirstTwo();

  clock.StepTo(10'000, 2);
  clock.WaitForSleepers(2);
  rig.Done();
  EXPECT_FALSE(rig.done.Enabled());
  EXPECT_FALSE(rig.TypeExpression(u"1"));  // no more changes after Done
  EXPECT_FALSE(rig.TypeReported(u"1"));

  clock.StepTo(58'500, 2);  // the search returns half-way through a step
  // The clock must not move before the CPU thread has ended the countdown. Otherwise the countdown
  // could wake at 59 s, find itself still running and begin another second, and the game would end
  // later than expected.
  WaitUntil([&] { return !rig.State().countdown.Running(); }, "the CPU thread ends the countdown");
  clock.StepTo(59'000, 1);
  rig.host.WaitForClose();

  const auto shown = rig.host.Results();
  ASSERT_EQ(shown.size(), 1u);
  // The search returns at 58.5 s, but the countdown finishes the second under way, so the game
  // ends at 59 s with 60 - 59 = 1 left on the bar.
  EXPECT_EQ(shown[0].timeMs, 59'000u);
  EXPECT_EQ(rig.bar.Position(), 1);
  EXPECT_EQ(shown[0].verdict.game.Evaluated(), sum);
  EXPECT_EQ(shown[0].verdict.game.reported, sum);
  EXPECT_EQ(shown[0].verdict.game.cpuValue, 480);
  EXPECT_FALSE(solver.Searches()[0].stopped);

  // The player's expression as typed, and the best possible answer for these numbers:
  // an expression the player could have typed, at least as near as both answers.
  const Game::DrawnNumbers numbers = rig.State().drawer.Numbers();
  const Game::Verdict& verdict = shown[0].verdict;
  EXPECT_EQ(verdict.game.playerText, Widen(std::to_string(numbers[0]) + "+" + std::to_string(numbers[1])));
  ASSERT_FALSE(verdict.game.bestText.empty());
  // Evaluating the best text against the drawn numbers proves that it is a permitted expression
  // and that its stated value is its real one.
  EXPECT_EQ(Parsing::Evaluate(verdict.game.bestText, Game::NumbersOf(numbers)), verdict.game.bestValue);
  EXPECT_LE(Game::Distance(verdict.game.bestValue, verdict.game.target), Game::Distance(sum, verdict.game.target));
  EXPECT_LE(Game::Distance(verdict.game.bestValue, verdict.game.target), Game::Distance(480, verdict.game.target));
}

TEST_F(GameFlowTest, DoneAfterTheSearchReturnedEndsTheGameWithinASecond) {
  solver.Script({{30'000, {480, "x"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::No});
  rig.Start();
  clock.StepTo(30'000, 2);
  // The search's end has to be published before Done is pressed; this test is about Done arriving
  // second and ending the countdown itself.
  WaitUntil([&] { return rig.State().cpuFinished.load(); }, "the CPU thread has marked its search finished");
  clock.StepTo(40'000, 1);
  clock.WaitForSleepers(1);
  // Ten seconds after the search returned the countdown still runs: the search's end alone is not
  // enough.
  EXPECT_TRUE(rig.State().countdown.Running());
  rig.Done();
  clock.StepTo(41'000, 1);
  rig.host.WaitForClose();

  const auto shown = rig.host.Results();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].timeMs, 41'000u);
  EXPECT_EQ(rig.bar.Positions(), FullCountdownFrom(19));
  EXPECT_EQ(solver.Searches()[0].endMs, 30'000u);
}

// Follows a draw stopped by the player, button by button, to show that neither the search nor the
// countdown begins early. The full time is shown on the bar from the draw's start and set again
// when the countdown starts, which is why one range is expected during the draw and two
// afterwards.
TEST_F(GameFlowTest, CountdownStartsOnlyAfterTheSeventhButtonIsStopped) {
  rig.PlayerDrawsNext();
  solver.Script({{10'000, {480, "x"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::No});
  rig.Start();
  for (int i = 0; i < Game::kButtonCount; ++i) {
    SCOPED_TRACE(i);
    // Only the rolling draw sleeps on the clock here. Waiting for it to sleep again lets the
    // button's state settle before it is checked and clicked.
    clock.StepBy(500, 1);
    clock.WaitForSleepers(1);
    EXPECT_TRUE(solver.Searches().empty());
    // The time stands in full while the player stops the numbers.
    EXPECT_EQ(rig.bar.Events(Kind::Range).size(), 1u);
    EXPECT_EQ(rig.bar.Positions(), std::vector<int>{60});
    EXPECT_FALSE(rig.expression.Enabled());
    EXPECT_EQ(rig.State().drawer.RollingIndex(), i);
    rig.Click();
  }
  const uint32_t seventhClick = clock.NowMs();
  clock.StepBy(Game::NumberDrawer::kRollPauseMs, 1);  // the pause under way ends the rolling
  clock.WaitForSleepers(2);
  // The last click is noticed when the current pause is over, so the countdown and the search
  // start one pause after it. The later times in this test are counted from here.
  const uint32_t start = seventhClick + Game::NumberDrawer::kRollPauseMs;

  const auto searches = solver.Searches();
  ASSERT_EQ(searches.size(), 1u);
  EXPECT_EQ(searches[0].startMs, start);
  const auto ranges = rig.bar.Events(Kind::Range);
  ASSERT_EQ(ranges.size(), 2u);
  EXPECT_EQ(ranges[0].timeMs, 0u);  // the draw's start
  EXPECT_EQ(ranges[1].timeMs, start);
  const Game::DrawnNumbers numbers = rig.State().drawer.Numbers();
  EXPECT_EQ(searches[0].numbers, numbers);
  ExpectDrawnNumbersShown(numbers);
  for (int i = 0; i < Game::kButtonCount; ++i) EXPECT_EQ(rig.buttons[i]->FocusCount(), 1) << i;

  clock.StepTo(start + 10'000, 2);
  clock.StepTo(start + 60'000, 1);
  rig.host.WaitForClose();
  const auto shown = rig.host.Results();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].timeMs, start + 60'000);
  EXPECT_TRUE(shown[0].verdict.game.playerDrew);
}

TEST_F(GameFlowTest, CloseRequestDuringTheCountdownStopsTheSearchAndClosesWithoutResults) {
  solver.Script({{58'000, {480, "x"}}});
  rig.Start();
  clock.StepTo(5'000, 2);
  clock.WaitForSleepers(2);
  EXPECT_FALSE(rig.CloseRequest());
  // Both conditions are needed before time moves: a countdown still running could begin another
  // second, and a search still running could record an end later than the 5 s at which it was
  // stopped.
  WaitUntil([&] { return !rig.State().countdown.Running() && !solver.Searching(); }, "the close request is carried out");
  clock.StepTo(6'000, 1);
  rig.host.WaitForClose();

  EXPECT_TRUE(rig.host.Results().empty());
  // The request came at 5 s, yet the window closes at 6 s, because the second under way is played
  // to its end; the bar then stands at 60 - 6 = 54.
  EXPECT_EQ(rig.host.CloseTimeMs(), 6'000u);
  EXPECT_EQ(rig.bar.Position(), 54);
  const auto searches = solver.Searches();
  ASSERT_EQ(searches.size(), 1u);
  EXPECT_TRUE(searches[0].stopped);
  EXPECT_EQ(searches[0].endMs, 5'000u);
}

// A close request made before the countdown exists has nothing to stop: the draw, the search and
// the full minute still take place, and then the window closes without showing results. No reply
// is scripted, as no question is expected.
TEST_F(GameFlowTest, CloseRequestDuringThePlayerStoppedDrawPlaysTheGameOut) {
  rig.PlayerDrawsNext();
  solver.Script({{58'000, {480, "x"}}});
  const int threadsBefore = SettledThreadCount();
  rig.Start();
  clock.StepBy(500, 1);
  clock.WaitForSleepers(1);
  EXPECT_FALSE(rig.CloseRequest());
  // The count taken before the start, plus one, leaves just the thread that plays the game.
  // Reaching it shows that the request has been dealt with before the draw goes on, so it cannot
  // reach into the countdown.
  WaitUntil([&] { return ThreadCount() == threadsBefore + 1; }, "the close thread has ended");

  const uint32_t start = rig.StopAllButtons();
  clock.StepTo(start + 58'000, 2);
  clock.StepTo(start + 60'000, 1);
  rig.host.WaitForClose();

  EXPECT_TRUE(rig.host.Results().empty());
  EXPECT_EQ(rig.host.CloseTimeMs(), start + 60'000);
  EXPECT_EQ(rig.bar.Position(), 0);
  const auto searches = solver.Searches();
  ASSERT_EQ(searches.size(), 1u);
  EXPECT_FALSE(searches[0].stopped);  // the search ran its full time
  EXPECT_EQ(searches[0].endMs, start + 58'000);
}

TEST_F(GameFlowTest, SecondCloseRequestClosesAtOnce) {
  solver.Script({{58'000, {480, "x"}}});
  const int threadsBefore = SettledThreadCount();
  rig.Start();
  clock.StepTo(3'000, 2);
  clock.WaitForSleepers(2);
  EXPECT_FALSE(rig.CloseRequest());
  // The first request answers false and leaves the window open while the game winds down; the
  // second answers true, and the window may go at once.
  EXPECT_TRUE(rig.CloseRequest());
  // The window closes at once, and shuts the game down as it goes.
  rig.Shutdown();
  // Virtual time has not moved, so the shutdown released the sleeping threads without waiting for
  // their second to pass.
  EXPECT_EQ(clock.NowMs(), 3'000u);
  EXPECT_TRUE(Eventually([&] { return ThreadCount() == threadsBefore; })) << ThreadCount();
  EXPECT_TRUE(rig.host.Results().empty());
  EXPECT_FALSE(solver.Searching());
}

TEST_F(GameFlowTest, YesStartsAGameWithTheOtherDrawingModeAndNoCloses) {
  solver.Script({{10'000, {101, "g1"}}, {20'000, {202, "g2"}}, {5'000, {303, "g3"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::Yes, ScriptedAnswer::Yes, ScriptedAnswer::No});
  rig.Start();

  // Game 1: drawn automatically.
  clock.StepTo(10'000, 2);
  clock.StepTo(60'000, 1);
  rig.host.WaitForResults(1);
  EXPECT_EQ(rig.host.Closes(), 0u);
  // Taken from the solver's own record of the first search, since the drawer will hold the next
  // game's numbers.
  const Game::DrawnNumbers first = solver.Searches()[0].numbers;

  // Game 2: stopped by the player.
  const uint32_t start2 = rig.StopAllButtons();
  // Read while the second game is still on, before the third draw replaces these numbers.
  const Game::DrawnNumbers second = rig.State().drawer.Numbers();
  ExpectDrawnNumbersShown(second);
  clock.StepTo(start2 + 20'000, 2);
  clock.StepTo(start2 + 60'000, 1);
  rig.host.WaitForResults(2);

  // Game 3: automatic again.
  clock.WaitForSleepers(2);
  // An automatic draw takes no virtual time, so the third game's countdown starts at the very
  // moment the second game ended.
  const uint32_t start3 = clock.NowMs();
  EXPECT_EQ(start3, start2 + 60'000);
  clock.StepTo(start3 + 5'000, 2);
  clock.StepTo(start3 + 60'000, 1);
  rig.host.WaitForClose();

  const auto shown = rig.host.Results();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_FALSE(shown[0].verdict.game.playerDrew);
  EXPECT_TRUE(shown[1].verdict.game.playerDrew);
  EXPECT_FALSE(shown[2].verdict.game.playerDrew);
  EXPECT_EQ(shown[0].verdict.game.cpuText, "g1");
  EXPECT_EQ(shown[1].verdict.game.cpuText, "g2");
  EXPECT_EQ(shown[2].verdict.game.cpuText, "g3");
  EXPECT_EQ(shown[2].timeMs, start3 + 60'000);
  EXPECT_EQ(shown[0].verdict.game.target, first[Game::kTargetIndex]);
  EXPECT_EQ(shown[1].verdict.game.target, second[Game::kTargetIndex]);
  // Only the player-stopped draw focused the buttons, once each.
  for (int i = 0; i < Game::kButtonCount; ++i) EXPECT_EQ(rig.buttons[i]->FocusCount(), 1) << i;

  const auto searches = solver.Searches();
  ASSERT_EQ(searches.size(), 3u);
  // No search began while another was running, although three games followed one another on the
  // same solver.
  EXPECT_EQ(solver.Overlaps(), 0u);
  EXPECT_EQ(searches[1].numbers, second);
  EXPECT_EQ(rig.host.Closes(), 1u);
  EXPECT_EQ(rig.host.UnscriptedAnswers(), 0u);
  // Three games turn the mode over three times: automatic, by the player, automatic, and so by the
  // player for a fourth.
  EXPECT_TRUE(rig.State().playerDraws.load());
}

TEST_F(GameFlowTest, SearchStillRunningWhenTheCountdownEndsIsStoppedAndItsOwnResultShown) {
  // An end of nullopt makes a search that returns only when it is stopped. The first game leaves
  // the answer 111 behind, so the second would show it if its own result were not awaited.
  solver.Script({{10'000, {111, "first"}}, {std::nullopt, {222, "second"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::Yes, ScriptedAnswer::No});
  rig.Start();
  clock.StepTo(10'000, 2);
  clock.StepTo(60'000, 1);
  rig.host.WaitForResults(1);

  const uint32_t start = rig.StopAllButtons();
  // Two sleepers are expected for the whole minute, as this search is still asleep when the
  // countdown runs out.
  clock.StepTo(start + 60'000, 2);  // this search never returns by itself
  rig.host.WaitForClose();

  const auto shown = rig.host.Results();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].verdict.game.cpuValue, 111);
  EXPECT_EQ(shown[1].verdict.game.cpuValue, 222);
  EXPECT_EQ(shown[1].verdict.game.cpuText, "second");
  EXPECT_EQ(shown[1].timeMs, start + 60'000);
  const auto searches = solver.Searches();
  ASSERT_EQ(searches.size(), 2u);
  EXPECT_TRUE(searches[1].stopped);
  EXPECT_EQ(searches[1].endMs, start + 60'000);
}

// Done commits the answer until the game's results show; the next game starts
// uncommitted.
TEST_F(GameFlowTest, DoneCommitsTheAnswerUntilTheResultsShow) {
  solver.Script({{20'500, {480, "x"}}, {std::nullopt, {480, "y"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::Yes, ScriptedAnswer::No});
  std::vector<bool> committedAtTheEnd;
  // The handler calls OnGameEnded itself and notes the state on either side of the call, so each
  // game adds two entries: before the results and after them.
  rig.host.SetGameEndedHandler([&] {
    committedAtTheEnd.push_back(rig.Driver().AnswerCommitted());
    rig.Driver().OnGameEnded();
    committedAtTheEnd.push_back(rig.Driver().AnswerCommitted());
  });
  // Reads the state on the window's thread, where Done and the end of a game are handled too, so
  // the reading cannot fall in the middle of either.
  const auto committed = [&] {
    bool value = false;
    rig.window.Run([&] { value = rig.Driver().AnswerCommitted(); });
    return value;
  };
  EXPECT_FALSE(committed());
  rig.Start();
  clock.WaitForSleepers(2);
  EXPECT_FALSE(committed());
  rig.Done();
  EXPECT_TRUE(committed());
  clock.StepTo(20'500, 2);  // the search returns half-way through a step
  WaitUntil([&] { return !rig.State().countdown.Running(); }, "the CPU thread ends the countdown");
  EXPECT_TRUE(committed());
  clock.StepTo(21'000, 1);
  rig.host.WaitForResults(1);
  const uint32_t start = rig.StopAllButtons();
  clock.WaitForSleepers(2);  // the search, and the countdown in its first second
  EXPECT_FALSE(committed());  // the second game, Done not pressed
  EXPECT_FALSE(rig.CloseRequest());
  WaitUntil([&] { return !rig.State().countdown.Running() && !solver.Searching(); }, "the close request is carried out");
  clock.StepTo(start + 1'000, 1);  // the second under way ends
  rig.host.WaitForClose();
  // The first game ended committed; the second, closed before Done, never was. Read on
  // the window thread, once its handler has returned.
  std::vector<bool> seen;
  rig.window.Run([&] { seen = committedAtTheEnd; });
  // The first pair is the game ended by Done, committed until OnGameEnded clears it; the second
  // pair is the closed game, uncommitted on both sides.
  EXPECT_EQ(seen, (std::vector<bool>{true, false, false, false}));
}

// After Done, while the search goes on, the state carries the seconds the game may
// still wait, at each step; the search keeps its whole time, and the wait is over
// once it has returned.
TEST_F(GameFlowTest, TheWaitAfterDoneIsShownUntilTheSearchReturns) {
  using Waits = std::vector<std::optional<int32_t>>;
  solver.Script({{30'500, {480, "x"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::No});
  rig.Start();
  clock.StepTo(10'000, 2);
  clock.WaitForSleepers(2);
  EXPECT_EQ(rig.sessionView.Waits(), Waits{std::nullopt});
  rig.Done();
  EXPECT_EQ(rig.sessionView.Shown().phase, Game::Phase::AnswerCommitted);
  // Done at 10 s leaves 60 - 10 = 50 s that the game may still wait, and this shows at once,
  // before the clock moves again.
  EXPECT_EQ(rig.sessionView.Shown().WaitingFor(), 50);
  clock.StepTo(12'000, 2);
  // The countdown thread updates the wait after it wakes, so the value is waited for: 60 - 12 =
  // 48.
  WaitUntil([&] { return rig.sessionView.Shown().WaitingFor() == 48; }, "the wait to show 48 s left at 12 s");
  clock.StepTo(30'500, 2);
  WaitUntil([&] { return !rig.State().countdown.Running(); }, "the CPU thread ends the countdown");
  clock.StepTo(31'000, 1);
  rig.host.WaitForClose();
  EXPECT_EQ(rig.sessionView.Shown().WaitingFor(), std::nullopt);
  EXPECT_FALSE(solver.Searches()[0].stopped);  // nothing cut the search short
  EXPECT_EQ(solver.Searches()[0].endMs, 30'500u);
  const Waits waits = rig.sessionView.Waits();
  // Guards the indexing below. The history starts with no wait, then holds 50 from Done and 49
  // from the step at 11 s, and must finish with no wait again.
  ASSERT_GE(waits.size(), 4u);
  EXPECT_EQ(waits[1], 50);
  EXPECT_EQ(waits[2], 49);
  EXPECT_EQ(waits.back(), std::nullopt);
}

// Done once the search has returned ends the game at once: there is nothing to wait for.
TEST_F(GameFlowTest, NoWaitIsShownWhenTheSearchHasReturned) {
  solver.Script({{5'000, {480, "x"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::No});
  rig.Start();
  clock.StepTo(5'000, 2);
  // Without this wait Done could come before the search's end is published, and a wait would
  // rightly be shown.
  WaitUntil([&] { return rig.State().cpuFinished.load(); }, "the CPU thread has marked its search finished");
  clock.StepTo(6'000, 1);
  clock.WaitForSleepers(1);
  rig.Done();
  clock.StepTo(7'000, 1);
  rig.host.WaitForClose();
  // The whole history is compared, not just the last state, so that a wait shown for a moment and
  // then withdrawn would fail too.
  EXPECT_EQ(rig.sessionView.Waits(), std::vector<std::optional<int32_t>>{std::nullopt});
}

}  // namespace
