// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// When Enter may take the answer: never in the first moment after a game's input
// opened, never as an empty answer; and the key table's rows for those moments.

#include <gtest/gtest.h>

#include "engine/GaSyncPoint.h"
#include "game/AnswerKeys.h"
#include "game/GameDriver.h"
#include "game/KeyTable.h"
#include "support/GameRig.h"
#include "support/RealTimeLimit.h"
#include "support/ScriptedGameTest.h"
#include "support/ScriptedSolver.h"

namespace {

using Game::AnswerKeys;
using Game::Key;
using Game::KeyAction;
using Game::KeyMoment;
using Game::Phase;
using TestSupport::GameRig;
using TestSupport::ScriptedAnswer;
using TestSupport::ScriptedSolver;
using TestSupport::WaitUntil;

class AnswerKeysTest : public TestSupport::ScriptedGameTest {
 protected:
  KeyMoment Moment() {
    KeyMoment moment = KeyMoment::None;
    rig.window.Run([&] { moment = rig.Driver().KeysMoment(); });
    return moment;
  }
};

TEST_F(AnswerKeysTest, TheInputsFirstMomentTakesNoEnterThenAnEmptyAnswerNeedsOneTyped) {
  solver.Script({{58'000, {480, "x"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::No});
  // (The draw's own keys are checked in a draw the player stops, below: a draw made at
  // once may already have opened the input when a look could be taken.)
  rig.Start();
  WaitForTheCountdown();
  EXPECT_EQ(Moment(), KeyMoment::InputOpening);
  // The first moment runs on the game's clock, from the input's opening.
  rig.clock.AdvanceBy(AnswerKeys::kOpeningMs - 1);
  EXPECT_EQ(Moment(), KeyMoment::InputOpening);
  rig.clock.AdvanceBy(1);
  EXPECT_EQ(Moment(), KeyMoment::EmptyAnswer);

  // Blanks are no answer; an expression alone, or a value alone, is one.
  ASSERT_TRUE(rig.TypeExpression(u"  "));
  EXPECT_EQ(Moment(), KeyMoment::EmptyAnswer);
  ASSERT_TRUE(rig.TypeExpression(u"2 + 3"));
  EXPECT_EQ(Moment(), KeyMoment::None);
  ASSERT_TRUE(rig.TypeExpression(u""));
  ASSERT_TRUE(rig.TypeReported(u"0"));
  EXPECT_EQ(Moment(), KeyMoment::None);
  ASSERT_TRUE(rig.TypeReported(u""));
  EXPECT_EQ(Moment(), KeyMoment::EmptyAnswer);

  // Outside the answer the phase's own keys hold.
  rig.Pause();
  EXPECT_EQ(Moment(), KeyMoment::None);
  rig.Resume();
  rig.Done();
  EXPECT_EQ(Moment(), KeyMoment::None);
  rig.clock.SetAutoAdvance(1);
  rig.host.WaitForClose();
}

TEST_F(AnswerKeysTest, EachGamesInputOpensWithItsOwnFirstMoment) {
  solver.Script({{100, {480, "x"}}, {1'000, {480, "y"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::Yes, ScriptedAnswer::No});
  rig.Start();
  WaitForTheCountdown();
  // The search has read its start time, so that the time moved on below ends it.
  solver.WaitForSearches(1);
  rig.clock.AdvanceBy(AnswerKeys::kOpeningMs);
  ASSERT_EQ(Moment(), KeyMoment::EmptyAnswer);
  WaitUntil([&] { return rig.State().cpuFinished.load(); }, "the first search to return");
  rig.Done();  // the first game ends at its second's end; "Yes" starts the second
  rig.clock.StepBy(1'000, 1);  // the countdown alone sleeps
  rig.host.WaitForResults(1);
  // The second game's draw is the player's, whose Enter stops a rolling number; then
  // its input opens.
  WaitForPhase(Phase::Drawing, "the second game's draw");
  EXPECT_EQ(Moment(), KeyMoment::None);
  rig.StopAllButtons();
  WaitForTheCountdown();
  EXPECT_EQ(Moment(), KeyMoment::InputOpening) << "the keys of the game before still arrive";
  rig.clock.AdvanceBy(AnswerKeys::kOpeningMs);
  EXPECT_EQ(Moment(), KeyMoment::EmptyAnswer);
  rig.Done();
  rig.clock.SetAutoAdvance(1);
  rig.host.WaitForClose();
}

// The input opens a moment before the phase moves on from the draw: that step is the
// first moment too, and a key there takes nothing.
TEST(AnswerKeysOpening, TheStepFromTheDrawToTheCountdownIsTheFirstMomentToo) {
  if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
  GaSyncPoint::Scope scope;
  GameRig rig;
  ScriptedSolver solver{rig.clock};
  solver.Script({{58'000, {480, "x"}}});
  rig.Attach(solver);
  rig.host.ScriptAnswers({ScriptedAnswer::No});
  GaSyncPoint::Hold("GameDriver::RunGame:InputOpened", "AnswerKeysOpening:Looked");
  rig.Start();
  GaSyncPoint::AwaitArrival("GameDriver::RunGame:InputOpened");
  KeyMoment moment = KeyMoment::None;
  Phase phase = Phase::BetweenGames;
  rig.window.Run([&] {
    phase = rig.Driver().Session().phase;
    moment = rig.Driver().KeysMoment();
  });
  GaSyncPoint::Reach("AnswerKeysOpening:Looked");
  EXPECT_EQ(phase, Phase::Drawing);
  EXPECT_EQ(moment, KeyMoment::InputOpening);
  rig.clock.SetAutoAdvance(1);
  rig.host.WaitForClose();
  rig.Shutdown();
}

// Enter and keypad Enter are the keys of the moments; every other key keeps the
// phase's action, and only the draw and the countdown have moments.
TEST(KeyTable, TheAnswersMomentsChangeEnterOnlyAndOnlyFromTheDrawToTheAnswer) {
  for (const Key key : Game::kKeys) {
    const bool enter = key == Key::Enter || key == Key::KeypadEnter;
    for (const Phase phase : {Phase::Drawing, Phase::CountingDown}) {
      const KeyAction own = Game::KeyActionIn(phase, key);
      EXPECT_EQ(Game::KeyActionIn(phase, key, KeyMoment::InputOpening), enter ? KeyAction::Hold : own)
          << Game::PhaseName(phase) << " " << Game::KeyName(key);
      EXPECT_EQ(Game::KeyActionIn(phase, key, KeyMoment::EmptyAnswer), enter ? KeyAction::NeedsAnswer : own)
          << Game::PhaseName(phase) << " " << Game::KeyName(key);
    }
    for (const Phase phase :
         {Phase::BetweenGames, Phase::Paused, Phase::AnswerCommitted, Phase::ResultsShowing, Phase::Closing}) {
      for (const KeyMoment moment : Game::kKeyMoments) {
        EXPECT_EQ(Game::KeyActionIn(phase, key, moment), Game::KeyActionIn(phase, key))
            << Game::PhaseName(phase) << " " << Game::KeyMomentName(moment) << " " << Game::KeyName(key);
      }
    }
  }
  EXPECT_EQ(Game::KeyNotice(KeyAction::NeedsAnswer), (Game::Message{Game::MessageKind::EnterNeedsAnswer, 0}));
  EXPECT_EQ(Game::KeyNotice(KeyAction::Hold), std::nullopt);
}

}  // namespace
