/*
 * Runs a table of finished games through Judge and compares the items for the results display. A
 * player's miss counts only if the expression is valid and the reported number equals its value;
 * otherwise the CPU wins. The smaller distance from the target wins, and a tie goes to the player
 * only if the player stopped the draw.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "PlayedGame.h"
#include "game/GameResult.h"

namespace {

using Game::GameResult;
using Game::Judge;
using Game::ResultsItems;

// The evaluated value and the player's miss are texts because "Error!" or "Mismatch!" can take the
// place of a number; the CPU's miss is always a number.
struct Row {
  const char* name;
  TestSupport::PlayedGame game;  // playerDrew, valid, value, reported, cpuText, cpuValue, target
  const char* evaluated;
  const char* playerMiss;
  int32_t cpuMiss;
  const char* winner;
};

// With a target of 999, kMin is 2147484647 away, more than an int32_t holds, so the CPU's miss is
// expected to stop at kMax. The player's kMax is 2147482648 away, which still fits and is smaller.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// In the first row 498 misses 500 by 2 and 503 misses it by 3, so the player wins despite the
// automatic draw. In the mismatch row 498 would beat 900 easily, but the report of 499 forfeits
// the game.
const Row kRows[] = {
    {"closer than the CPU wins", {false, true, 498, 498, "(100*5)+3", 503, 500}, "498", "2", 3, "YOU"},
    {"tie in an automatic draw goes to the CPU", {false, true, 498, 498, "x", 502, 500}, "498", "2", 2, "CPU"},
    {"tie in a player-stopped draw goes to the player", {true, true, 498, 498, "x", 502, 500}, "498", "2", 2, "YOU"},
    {"the CPU hits the target", {true, true, 498, 498, "x", 500, 500}, "498", "2", 0, "CPU"},
    {"both hit the target, automatic draw", {false, true, 500, 500, "x", 500, 500}, "500", "0", 0, "CPU"},
    {"both hit the target, player-stopped draw", {true, true, 500, 500, "x", 500, 500}, "500", "0", 0, "YOU"},
    {"a reported value that differs loses even when closer", {true, true, 498, 499, "x", 900, 500}, "498", "Mismatch!",
     400, "CPU"},
    {"an invalid expression loses", {true, false, 0, 0, "x", 999, 500}, "Error!", "Error!", 499, "CPU"},
    {"empty expression and report: value 0, missing by the target", {true, true, 0, 0, "x", 1000, 500}, "0", "500", 500,
     "YOU"},
    {"above the target counts by its distance", {false, true, 502, 502, "x", 497, 500}, "502", "2", 3, "YOU"},
    {"above and below at equal distance tie", {false, true, 502, 502, "x", 498, 500}, "502", "2", 2, "CPU"},
    {"the CPU above, closer", {false, true, 495, 495, "x", 503, 500}, "495", "5", 3, "CPU"},
    {"a negative value", {false, true, -98, -98, "x", 300, 101}, "-98", "199", 199, "CPU"},
    {"a saturated report is just a different value", {false, true, 100, kMax, "x", 700, 500}, "100", "Mismatch!", 200,
     "CPU"},
    {"extreme values do not overflow the misses", {true, true, kMax, kMax, "x", kMin, 999}, "2147483647", "2147482648",
     kMax, "YOU"},
};

TEST(Judgement, EveryRuleAndEdgeCase) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    const GameResult result = row.game.Result();
    const ResultsItems items = Judge(result);
    // Target, report and the CPU's expression and result must pass through unchanged, so they are
    // compared with the input rather than with the row.
    EXPECT_EQ(items.target, result.target);
    EXPECT_EQ(items.reported, result.reported);
    EXPECT_EQ(items.evaluated, row.evaluated);
    EXPECT_EQ(items.cpuExpression, result.cpuText);
    EXPECT_EQ(items.cpuResult, result.cpuValue);
    EXPECT_EQ(items.playerMiss, row.playerMiss);
    EXPECT_EQ(items.cpuMiss, row.cpuMiss);
    EXPECT_EQ(items.winner, row.winner);
  }
}

}  // namespace
