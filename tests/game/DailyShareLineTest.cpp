// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The line a player shares after the day's puzzle, for each kind of outcome.
#include "game/DailyShareLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayedGame.h"
#include "game/Verdict.h"
#include "support/FakeCalendar.h"

namespace {

using TestSupport::PlayedGame;

constexpr Game::Date kDay = TestSupport::FakeCalendar::kChristmas;

TEST(DailyShareLine, TellsTheOutcomeWithoutTheNumbersOrTheExpressions) {
  struct Case {
    PlayedGame game;  // target 500
    int32_t seconds;
    bool counted;
    const char* line;
  };
  const std::vector<Case> cases = {
      {{false, true, 500, 500, "(100 * 5)", 501, 500}, 23, true,
       "Reckora daily 2026-12-25 \u00b7 exact in 23 s \u00b7 10 points \u00b7 CPU 1 away"},
      {{false, true, 497, 497, "x", 500, 500}, 41, true,
       "Reckora daily 2026-12-25 \u00b7 3 away in 41 s \u00b7 0 points \u00b7 CPU exact"},
      {{false, true, 507, 507, "x", 520, 500}, 60, true,
       "Reckora daily 2026-12-25 \u00b7 7 away in 60 s \u00b7 5 points \u00b7 CPU 20 away"},
      // Equally near: both score; the automatic draw names the computer, which the
      // line does not say.
      {{false, true, 502, 502, "x", 498, 500}, 0, true,
       "Reckora daily 2026-12-25 \u00b7 2 away in 0 s \u00b7 7 points \u00b7 CPU 2 away"},
      {{false, true, 500, 499, "x", 503, 500}, 12, true,
       "Reckora daily 2026-12-25 \u00b7 wrong value \u00b7 0 points \u00b7 CPU 3 away"},
      {{false, false, 0, 0, "x", 503, 500}, 30, true,
       "Reckora daily 2026-12-25 \u00b7 no answer \u00b7 0 points \u00b7 CPU 3 away"},
      // Nothing typed: the empty expression is worth 0, which is no answer.
      {{false, true, 0, 0, "x", 503, 500, u""}, 60, true,
       "Reckora daily 2026-12-25 \u00b7 no answer \u00b7 0 points \u00b7 CPU 3 away"},
      {{false, true, 500, 500, "x", 500, 500}, 9, false,
       "Reckora daily 2026-12-25 \u00b7 exact in 9 s \u00b7 10 points \u00b7 CPU exact \u00b7 not counted"},
  };
  for (const Case& c : cases) {
    Game::Verdict verdict = Game::Judge(c.game.Result());
    verdict.game.secondsTaken = c.seconds;
    const std::string line = Game::DailyShareLine(verdict, kDay, c.counted);
    EXPECT_EQ(line, c.line);
    // Spoiler-free: neither an expression nor the target.
    EXPECT_EQ(line.find("100"), std::string::npos) << line;
    EXPECT_EQ(line.find("500"), std::string::npos) << line;
  }
}

// A day played from the puzzle archive says so after its date, counted or not.
TEST(DailyShareLine, AnArchiveDayIsMarked) {
  Game::Verdict verdict = Game::Judge(PlayedGame{false, true, 500, 500, "x", 501, 500}.Result());
  verdict.game.secondsTaken = 23;
  EXPECT_EQ(Game::DailyShareLine(verdict, kDay, true, Game::DailyPlay::Archive),
            "Reckora daily 2026-12-25 (archive) \u00b7 exact in 23 s \u00b7 10 points \u00b7 CPU 1 away");
  EXPECT_EQ(Game::DailyShareLine(verdict, kDay, false, Game::DailyPlay::Archive),
            "Reckora daily 2026-12-25 (archive) \u00b7 exact in 23 s \u00b7 10 points \u00b7 CPU 1 away"
            " \u00b7 not counted");
  EXPECT_EQ(Game::DailyShareLine(verdict, kDay, true, Game::DailyPlay::Today),
            Game::DailyShareLine(verdict, kDay, true));
}

}  // namespace
