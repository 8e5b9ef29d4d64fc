// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Practice draws through the driver: drawn at once, no clock, no search, nothing
// recorded; hints step through the best answer; Done judges against it; leaving
// practice goes back to the games in their alternation; closing ends practice cleanly.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/GameDriver.h"
#include "game/NumberDrawer.h"
#include "game/SolutionSteps.h"
#include "support/GameRig.h"
#include "support/RealTimeLimit.h"
#include "support/ScriptedSolver.h"

namespace {

using Game::PracticeOutcome;
using Game::ResultsAnswer;
using TestSupport::GameRig;
using TestSupport::ScriptedAnswer;
using TestSupport::ScriptedSolver;
using TestSupport::WaitUntil;

std::u16string Widen(const std::string& text) { return std::u16string(text.begin(), text.end()); }

class PracticeGameTest : public ::testing::Test {
 protected:
  void SetUp() override { rig.Attach(solver); }
  void TearDown() override { rig.Shutdown(); }

  // Waits until the practice draw under way takes the player's answer.
  void WaitForPracticeTurn() {
    WaitUntil([&] { return rig.expression.Enabled() && rig.practiceView.Shown().hintsOffered; },
              "the practice draw takes an answer");
  }
  void StartPractice() {
    rig.SetPractice(true);
    rig.Start();
    WaitForPracticeTurn();
  }
  void Answer(const std::string& expression, int32_t value) {
    ASSERT_TRUE(rig.TypeExpression(Widen(expression)));
    ASSERT_TRUE(rig.TypeReported(Widen(std::to_string(value))));
  }
  void WaitForPracticeResults(std::size_t n) {
    WaitUntil([&] { return rig.practiceView.Results().size() >= n; }, "the practice results show");
  }
  void ExpectNothingRecorded() {
    EXPECT_TRUE(rig.host.Results().empty());
    EXPECT_TRUE(rig.matchView.Recorded().empty());
    EXPECT_EQ(rig.match.Match().player, 0);
    EXPECT_EQ(rig.match.Match().cpu, 0);
    for (const Game::StrengthLevel level : Game::kStrengthLevels) EXPECT_EQ(rig.match.Stats().Of(level).played, 0);
  }

  GameRig rig;
  ScriptedSolver solver{rig.clock};
  TestSupport::TestClock& clock = rig.clock;
};

TEST_F(PracticeGameTest, RunsWithoutClockOrSearchAndRecordsNothing) {
  rig.practiceView.ScriptAnswers({ResultsAnswer::Yes, ResultsAnswer::Yes});
  StartPractice();

  EXPECT_TRUE(solver.Searches().empty());
  EXPECT_TRUE(rig.bar.NoLimit());
  EXPECT_EQ(rig.cpuStatus.LastMessage(), (Game::Message{Game::MessageKind::PracticeNoComputer, 0}));
  EXPECT_EQ(rig.cpuStatus.Text(), "Practice: the computer is not playing");
  // Drawn at once: no button rolls.
  EXPECT_EQ(rig.State().drawer.RollingIndex(), Game::NumberDrawer::kNoneRolling);
  for (int i = 0; i < Game::kButtonCount; ++i)
    EXPECT_EQ(rig.buttons[i]->Text(), std::to_string(rig.State().drawer.Value(i)));
  EXPECT_FALSE(rig.pauseView.Shown().offered);
  EXPECT_TRUE(rig.practiceView.Shown().practising);

  // An hour of virtual time takes nothing away: the answer is still open.
  clock.AdvanceBy(3'600'000);
  rig.Pause();
  EXPECT_FALSE(rig.Driver().Paused());
  EXPECT_TRUE(rig.expression.Enabled());
  EXPECT_TRUE(rig.host.Results().empty());

  const Game::DrawnNumbers numbers = rig.State().drawer.Numbers();
  Answer(std::to_string(numbers[0]), numbers[0]);
  rig.Done();
  WaitForPracticeResults(1);
  // "Yes": another practice draw, again without a search, and after it a third.
  WaitForPracticeTurn();
  rig.Done();
  WaitForPracticeResults(2);
  rig.host.WaitForDeliveries(2);
  WaitForPracticeTurn();

  EXPECT_TRUE(solver.Searches().empty());
  EXPECT_TRUE(rig.bar.Positions().empty());  // no second of a countdown was ever shown
  EXPECT_EQ(rig.host.Closes(), 0u);
  ExpectNothingRecorded();
}

TEST_F(PracticeGameTest, DoneJudgesTheAnswerAgainstTheBestPossible) {
  rig.practiceView.ScriptAnswers({ResultsAnswer::Yes, ResultsAnswer::Yes, ResultsAnswer::Yes});
  StartPractice();

  // The best answer itself, as the player would type it.
  const std::string best = rig.State().result.bestText;
  const int32_t bestValue = rig.State().result.bestValue;
  const int32_t target = rig.State().result.target;
  Answer(best, bestValue);
  rig.Done();
  WaitForPracticeResults(1);
  const Game::PracticeVerdict first = rig.practiceView.Results()[0];
  EXPECT_EQ(first.outcome, PracticeOutcome::Best);
  EXPECT_EQ(first.game.target, target);
  EXPECT_EQ(first.game.Evaluated(), bestValue);
  EXPECT_EQ(first.game.bestText, best);
  EXPECT_EQ(first.bestDistance, first.distance);
  EXPECT_EQ(first.bestSteps, Game::SolutionSteps(best).value());

  // A lone number, judged by its own distance.
  WaitForPracticeTurn();
  const Game::DrawnNumbers numbers = rig.State().drawer.Numbers();
  const int32_t lone = numbers[0];
  const int32_t secondBest = rig.State().result.bestValue;  // before Done: "Yes" draws anew
  Answer(std::to_string(lone), lone);
  rig.Done();
  WaitForPracticeResults(2);
  const Game::PracticeVerdict second = rig.practiceView.Results()[1];
  const int32_t distance = Game::Distance(lone, numbers[Game::kTargetIndex]);
  EXPECT_EQ(second.distance, distance);
  EXPECT_EQ(second.bestDistance, Game::Distance(secondBest, numbers[Game::kTargetIndex]));
  EXPECT_EQ(second.outcome, distance <= second.bestDistance ? PracticeOutcome::Best : PracticeOutcome::Short);

  // A reported value that is not the expression's.
  WaitForPracticeTurn();
  const int32_t other = rig.State().drawer.Value(1);
  Answer(std::to_string(other), other + 1);
  rig.Done();
  WaitForPracticeResults(3);
  EXPECT_EQ(rig.practiceView.Results()[2].outcome, PracticeOutcome::Mismatch);
  ExpectNothingRecorded();
}

TEST_F(PracticeGameTest, HintShowsOneStepPerPressAndRevealTheRest) {
  StartPractice();
  const std::vector<Game::SolutionStep> steps = Game::SolutionSteps(rig.State().result.bestText).value();
  Game::PracticeHint hint = rig.practiceView.Shown().hint;
  EXPECT_TRUE(hint.ready);
  EXPECT_TRUE(hint.shown.empty());
  EXPECT_EQ(hint.total, steps.size());
  EXPECT_FALSE(hint.complete);
  EXPECT_EQ(hint.bestValue, rig.State().result.bestValue);

  for (std::size_t pressed = 1; pressed <= steps.size() && pressed < 3; ++pressed) {
    rig.Hint();
    hint = rig.practiceView.Shown().hint;
    EXPECT_EQ(hint.shown, std::vector<Game::SolutionStep>(steps.begin(), steps.begin() + std::ptrdiff_t(pressed)));
    EXPECT_EQ(hint.complete, pressed == steps.size());
  }
  rig.Reveal();
  hint = rig.practiceView.Shown().hint;
  EXPECT_EQ(hint.shown, steps);
  EXPECT_TRUE(hint.complete);
  EXPECT_FALSE(rig.practiceView.Shown().hintsOffered);
  rig.Hint();  // nothing more to show
  EXPECT_EQ(rig.practiceView.Shown().hint.shown, steps);
}

TEST_F(PracticeGameTest, NoHintsAfterDoneOrInUsualGames) {
  StartPractice();
  rig.Done();
  WaitForPracticeResults(1);  // "No" leaves practice: a usual game follows
  solver.WaitForSearches(1);
  WaitUntil([&] { return rig.expression.Enabled(); }, "the game takes an answer");
  EXPECT_FALSE(rig.practiceView.Shown().practising);
  EXPECT_FALSE(rig.practiceView.Shown().chosen);
  EXPECT_FALSE(rig.Driver().HintsOffered());
  rig.Hint();
  rig.Reveal();
  EXPECT_FALSE(rig.Driver().Hint().ready);
  EXPECT_TRUE(rig.Driver().Hint().shown.empty());
}

TEST_F(PracticeGameTest, ChosenDuringAGameItIsPlayedOutAndLeavingRestoresTheAlternation) {
  solver.Otherwise({5'000, {500, "x"}});
  rig.host.ScriptAnswers({ScriptedAnswer::Yes, ScriptedAnswer::No});
  rig.practiceView.ScriptAnswers({ResultsAnswer::Yes, ResultsAnswer::No});
  rig.Start();  // the first game, drawn at once
  solver.WaitForSearches(1);
  rig.SetPractice(true);  // during it: it is played out and counts
  EXPECT_TRUE(rig.practiceView.Shown().chosen);
  EXPECT_FALSE(rig.practiceView.Shown().practising);
  clock.StepTo(5'000, 2);
  clock.StepTo(60'000, 1);
  rig.host.WaitForResults(1);
  ASSERT_EQ(rig.matchView.Recorded().size(), 1u);

  // "Yes": two practice draws, each drawn at once; the next game's draw is still the
  // player's.
  for (std::size_t draw = 1; draw <= 2; ++draw) {
    WaitForPracticeTurn();
    EXPECT_TRUE(rig.State().playerDraws.load());
    EXPECT_EQ(rig.State().drawer.RollingIndex(), Game::NumberDrawer::kNoneRolling);
    rig.Done();
    WaitForPracticeResults(draw);
  }

  // "No" left practice: the second game, drawn by the player as the alternation says.
  WaitUntil([&] { return rig.State().drawer.RollingIndex() == 0; }, "the player-stopped draw rolls");
  EXPECT_FALSE(rig.practiceView.Shown().practising);
  const uint32_t start = rig.StopAllButtons();
  clock.StepTo(start + 5'000, 2);
  clock.StepTo(start + 60'000, 1);
  rig.host.WaitForClose();
  rig.Shutdown();

  ASSERT_EQ(solver.Searches().size(), 2u);
  const auto shown = rig.host.Results();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_FALSE(shown[0].verdict.game.playerDrew);
  EXPECT_TRUE(shown[1].verdict.game.playerDrew);
  EXPECT_EQ(rig.matchView.Recorded().size(), 2u);
  EXPECT_EQ(rig.match.Stats().Of(rig.match.ChosenLevel()).played, 2);
}

TEST_F(PracticeGameTest, LeavingDuringAPracticeDrawEndsItAtOnceUnjudged) {
  StartPractice();
  rig.SetPractice(false);
  solver.WaitForSearches(1);  // a usual game follows at once, drawn as the first one is
  WaitUntil([&] { return rig.expression.Enabled(); }, "the game takes an answer");
  EXPECT_FALSE(rig.practiceView.Shown().practising);
  EXPECT_FALSE(rig.practiceView.Shown().chosen);
  EXPECT_TRUE(rig.practiceView.Results().empty());
  // The computer's line no longer says it is not playing.
  EXPECT_EQ(rig.cpuStatus.LastMessage().kind, Game::MessageKind::NoMessage);
  // The clock is back.
  WaitUntil([&] { return !rig.bar.NoLimit() && rig.bar.Maximum() == 60 && rig.bar.Position() == 60; },
            "the countdown is set up");
  ExpectNothingRecorded();
}

TEST_F(PracticeGameTest, ADailyPuzzleChosenWaitsForTheFirstGameAfterPractice) {
  rig.window.Run([&] { rig.match.ChooseDailyNext(true); });
  StartPractice();
  bool dailyNext = false;
  bool dailyPlayed = true;
  rig.window.Run([&] {
    dailyNext = rig.match.DailyNext();
    dailyPlayed = rig.Driver().Session().game.Daily().has_value();
  });
  EXPECT_TRUE(dailyNext);  // the practice draw is not the day's puzzle
  EXPECT_FALSE(dailyPlayed);
  rig.SetPractice(false);
  solver.WaitForSearches(1);
  rig.window.Run([&] { dailyPlayed = rig.Driver().Session().game.Daily().has_value(); });
  EXPECT_TRUE(dailyPlayed);
  ExpectNothingRecorded();
}

class PracticeClosingTest : public PracticeGameTest, public ::testing::WithParamInterface<bool> {};

// A close request ends a practice draw at once, during its answer or straight after it
// began (there is nothing to play out), and shows no results.
TEST_P(PracticeClosingTest, ACloseRequestEndsPracticeAtOnce) {
  const bool duringAnswer = GetParam();
  rig.SetPractice(true);
  rig.Start();
  if (duringAnswer) WaitForPracticeTurn();
  EXPECT_FALSE(rig.CloseRequest());
  rig.host.WaitForClose();
  EXPECT_TRUE(rig.CloseRequest());  // a second one closes at once
  rig.Shutdown();
  EXPECT_TRUE(rig.practiceView.Results().empty());
  EXPECT_TRUE(solver.Searches().empty());
  ExpectNothingRecorded();
}

INSTANTIATE_TEST_SUITE_P(PracticeGame, PracticeClosingTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "DuringTheAnswer" : "RightAfterTheStart";
                         });

TEST_F(PracticeGameTest, ShutdownDuringAPracticeAnswerEndsEveryThread) {
  StartPractice();
  rig.Shutdown();
  EXPECT_TRUE(rig.host.DeliveryStopped());
  EXPECT_TRUE(rig.practiceView.Results().empty());
}

}  // namespace
