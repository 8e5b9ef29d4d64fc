// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "PlayedGame.h"
#include "game/Verdict.h"

namespace {

using Game::GamePoints;
using Game::GameResult;
using Game::Judge;
using Game::PlayerMiss;
using Game::Verdict;
using Game::Winner;

// Expects an answer that counts, at the given distance from the target. The error and mismatch
// constants carry distance 0 as well, so only the kind tells them from an exact hit, Miss(0).
constexpr PlayerMiss Miss(int32_t distance) { return {PlayerMiss::Kind::Distance, distance}; }
constexpr PlayerMiss kError{PlayerMiss::Kind::Error, 0};
constexpr PlayerMiss kMismatch{PlayerMiss::Kind::Mismatch, 0};
// Expected of an expression that has no value. It differs from 0, which is what an empty
// expression evaluates to.
constexpr std::optional<int32_t> kNoValue;
constexpr Winner kCpu = Winner::Cpu;
constexpr Winner kYou = Winner::Player;

// One played game and what Judge must make of it. The expected figures are written out by hand
// rather than computed, so a row does not repeat the arithmetic it tests.
struct Row {
  const char* name;
  TestSupport::PlayedGame game;  // playerDrew, valid, value, reported, cpuText, cpuValue, target
  // The value of the typed expression whether or not the report agrees with it: the row with 498
  // typed and 499 reported still expects 498 here.
  std::optional<int32_t> evaluated;
  PlayerMiss playerMiss;
  // The computer's distance from the target, expected even where the player's answer does not
  // count. It stops at the largest int32_t instead of wrapping.
  int32_t cpuMiss;
  Winner winner;
  // True only when the player's answer counts and lies as far from the target as the computer's,
  // on either side; two exact hits are equally near too.
  bool equallyNear;
};

// The ends of int32_t make a plain 32-bit subtraction overflow. With target 999 and the computer
// at kMin the true distance is 2147484647, 1000 above kMax, so the row expects kMax. The player at
// kMax is 2147483647 - 999 = 2147482648 away, which still fits and is nearer.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Ties with the computer at 502 and at 500 come as pairs that differ only in who stopped the draw,
// since that alone decides the name. Distances are absolute: with target 101, -98 and 300 both
// miss by 199 and tie. A mismatch or an error loses before distances are compared, so a player 2
// away loses to a computer 400 away once the report differs.
const Row kRows[] = {
    {"closer than the CPU wins", {false, true, 498, 498, "(100*5)+3", 503, 500}, 498, Miss(2), 3, kYou, false},
    {"tie in an automatic draw goes to the CPU", {false, true, 498, 498, "x", 502, 500}, 498, Miss(2), 2, kCpu, true},
    {"tie in a player-stopped draw goes to the player", {true, true, 498, 498, "x", 502, 500}, 498, Miss(2), 2, kYou, true},
    {"the CPU hits the target", {true, true, 498, 498, "x", 500, 500}, 498, Miss(2), 0, kCpu, false},
    {"both hit the target, automatic draw", {false, true, 500, 500, "x", 500, 500}, 500, Miss(0), 0, kCpu, true},
    {"both hit the target, player-stopped draw", {true, true, 500, 500, "x", 500, 500}, 500, Miss(0), 0, kYou, true},
    {"a reported value that differs loses even when closer", {true, true, 498, 499, "x", 900, 500}, 498, kMismatch, 400, kCpu, false},
    {"an invalid expression loses", {true, false, 0, 0, "x", 999, 500}, kNoValue, kError, 499, kCpu, false},
    {"empty expression and report: value 0, missing by the target", {true, true, 0, 0, "x", 1000, 500, u""}, 0, Miss(500), 500, kYou, true},
    {"above the target counts by its distance", {false, true, 502, 502, "x", 497, 500}, 502, Miss(2), 3, kYou, false},
    {"above and below at equal distance tie", {false, true, 502, 502, "x", 498, 500}, 502, Miss(2), 2, kCpu, true},
    {"the CPU above, closer", {false, true, 495, 495, "x", 503, 500}, 495, Miss(5), 3, kCpu, false},
    {"a negative value", {false, true, -98, -98, "x", 300, 101}, -98, Miss(199), 199, kCpu, true},
    {"a saturated report is just a different value", {false, true, 100, kMax, "x", 700, 500}, 100, kMismatch, 200, kCpu, false},
    {"extreme values do not overflow the misses", {true, true, kMax, kMax, "x", kMin, 999}, 2147483647, Miss(2147482648), kMax, kYou, false},
};

// Runs each row through Judge and checks two things: that the collected game comes back unchanged
// inside the verdict, and that misses, winner and tie follow from it.
TEST(Judgement, EveryRuleAndEdgeCase) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    const GameResult result = row.game.Result();
    const Verdict verdict = Judge(result);
    EXPECT_EQ(verdict.game.target, result.target);
    EXPECT_EQ(verdict.game.reported, result.reported);
    EXPECT_EQ(verdict.game.Evaluated(), row.evaluated);
    EXPECT_EQ(verdict.game.cpuText, result.cpuText);
    EXPECT_EQ(verdict.game.cpuValue, result.cpuValue);
    EXPECT_EQ(verdict.playerMiss, row.playerMiss);
    EXPECT_EQ(verdict.cpuMiss, row.cpuMiss);
    EXPECT_EQ(verdict.winner, row.winner);
    EXPECT_EQ(verdict.EquallyNear(), row.equallyNear);
    // The answer counts exactly when the miss is a distance, so a mismatch and an error must both
    // give false.
    EXPECT_EQ(verdict.AnswerCounts(), row.playerMiss.kind == PlayerMiss::Kind::Distance);
    EXPECT_EQ(verdict.game.playerDrew, result.playerDrew);
    // A tie says by which rule "Winner is" names its side; nothing else explains
    // itself, but an expression that failed (below).
    std::optional<Game::Message> tie;
    if (row.equallyNear) {
      tie = Game::Message{row.winner == kYou ? Game::MessageKind::TieNamesPlayer : Game::MessageKind::TieNamesCpu, 0};
    }
    // Also compares the rows without a tie, which expect no explanation. For the invalid
    // expression this holds only as long as Result() sets no problem of a known kind.
    EXPECT_EQ(verdict.explanation, tie);
  }
}

// "Error!" says why: the input status line of the expression, from the problem that
// the collected result carries; a failure of no known kind says nothing it cannot know.
TEST(Verdict, AnExpressionInErrorCarriesItsInputStatus) {
  using Parsing::InputProblem;
  // The detail must arrive as the message's number: a syntax problem with detail 5 gives
  // InputSyntaxError with 5. The last row is an invalid expression without a problem, which is
  // still an error but gets no message.
  const struct {
    InputProblem problem;
    int64_t detail;
    std::optional<Game::Message> explanation;
  } rows[] = {
      {InputProblem::Syntax, 5, Game::Message{Game::MessageKind::InputSyntaxError, 5}},
      {InputProblem::Arithmetic, 0, Game::Message{Game::MessageKind::InputArithmetic, 0}},
      {InputProblem::IllegalNumber, 7, Game::Message{Game::MessageKind::InputIllegalNumber, 7}},
      {InputProblem::None, 0, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(int(row.problem));
    // As near as the computer, which an expression in error never is.
    GameResult result = TestSupport::PlayedGame{true, false, 0, 0, "x", 500, 500}.Result();
    // Set on the finished result, so the rows differ in nothing but the problem. The game stays
    // invalid throughout, which is why the miss is kError even for InputProblem::None.
    result.problem = row.problem;
    result.problemDetail = row.detail;
    const Verdict verdict = Judge(result);
    EXPECT_EQ(verdict.playerMiss, kError);
    EXPECT_EQ(verdict.explanation, row.explanation);
  }
}

// What the dialog shows beside the eight values comes through as it was collected.
TEST(Verdict, CarriesTheExpressionsAsCollected) {
  GameResult result = TestSupport::PlayedGame{true, true, 10, 10, "(2+3)", 5, 101}.Result();
  // The typed text is unfinished and holds a character beyond ASCII, while the game is valid with
  // value 10. The text need not fit the value; it only has to come back unchanged.
  result.playerText = u"10 \u00d7";
  result.bestText = "(100+1)";
  result.bestValue = 101;
  result.numbers = {2, 3, 5, 5, 10, 100};
  const Verdict verdict = Judge(result);
  EXPECT_EQ(verdict.game.numbers, result.numbers);
  EXPECT_EQ(verdict.game.playerText, result.playerText);
  EXPECT_EQ(verdict.game.bestText, "(100+1)");
  EXPECT_EQ(verdict.game.bestValue, 101);
}

// An empty expression is judged as the value 0, as before, but it is no answer: the
// statistics give it no distance. Anything typed is an answer, even one in error.
TEST(Verdict, SaysWhetherThePlayerAnswered) {
  // Two separate questions: whether the answer can be measured against the target, and whether
  // anything was typed at all. The rows show that either can be true without the other.
  struct AnswerRow {
    TestSupport::PlayedGame game;
    bool answerCounts;
    bool playerAnswered;
  };
  const AnswerRow rows[] = {
      {{false, true, 0, 0, "x", 497, 500, u""}, true, false},
      {{false, true, 100, 100, "x", 497, 500, u"25 * 4"}, true, true},
      {{false, true, 100, 7, "x", 497, 500, u"25 * 4"}, false, true},
      {{false, false, 0, 0, "x", 497, 500, u"(("}, false, true},
  };
  for (const AnswerRow& row : rows) {
    // These rows have no names, so the trace shows their values. The first and the last share
    // value and report 0 and are told apart by valid.
    SCOPED_TRACE(testing::Message() << "value " << row.game.value << ", reported " << row.game.reported
                                    << ", valid " << row.game.valid);
    const Verdict verdict = Judge(row.game.Result());
    EXPECT_EQ(verdict.AnswerCounts(), row.answerCounts);
    EXPECT_EQ(verdict.game.Answered(), row.playerAnswered);
  }
  // Nothing typed in a tie still scores both and names the player, as before.
  const Verdict idle = Judge(TestSupport::PlayedGame{true, true, 0, 0, "x", 10, 5, u""}.Result());
  // The value 0 and the computer's 10 are both 5 away from the target 5, so each side gets the 7
  // points of that distance, and the player's own draw decides the name.
  EXPECT_TRUE(idle.EquallyNear());
  EXPECT_EQ(idle.winner, kYou);
  EXPECT_EQ(idle.points, (GamePoints{7, 7}));
}

struct PointsRow {
  const char* name;
  TestSupport::PlayedGame game;  // playerDrew, valid, value, reported, cpuText, cpuValue, target
  GamePoints points;
};

// Where a side scores, an exact hit gives 10, the rows at 1 to 5 away give 7, and those at 9 and
// 10 away give 5; beyond 10 there is nothing. The farther side gets 0 however close it is: 6 away
// scores nothing against an exact player. A mismatched report leaves the computer as the only
// counting side, so its 509 against 500 earns 5 although the player's expression was exact.
const PointsRow kPointsRows[] = {
    {"both exact: both score", {false, true, 500, 500, "x", 500, 500}, {10, 10}},
    {"equally near on either side: both score", {false, true, 497, 497, "x", 503, 500}, {7, 7}},
    {"the player nearer: only the player", {false, true, 499, 499, "x", 504, 500}, {7, 0}},
    {"the computer nearer: only the computer", {true, true, 492, 492, "x", 500, 500}, {0, 10}},
    {"the player exact, the computer 6 away", {false, true, 500, 500, "x", 494, 500}, {10, 0}},
    {"nearer but beyond 10: nobody scores", {false, true, 489, 489, "x", 520, 500}, {0, 0}},
    {"the player 10 away, the computer beyond", {false, true, 510, 510, "x", 511, 500}, {5, 0}},
    {"an invalid expression scores nothing, the computer by its own distance",
     {false, false, 0, 0, "x", 504, 500}, {0, 7}},
    {"a mismatched report scores nothing even when exact", {true, true, 500, 499, "x", 509, 500}, {0, 5}},
    {"a mismatched report lets a far computer score nothing", {true, true, 500, 501, "x", 600, 500}, {0, 0}},
    {"the computer without an answer yet (0)", {false, true, 495, 495, "", 0, 500}, {7, 0}},
    {"extreme values do not overflow", {false, true, kMax, kMax, "x", -kMax, 999}, {0, 0}},
};

// Both sides score only when equally near. The sides are compared one by one, so a failure tells
// which of them is wrong.
TEST(Verdict, OnlyTheNearerCountingAnswerScores) {
  for (const PointsRow& row : kPointsRows) {
    SCOPED_TRACE(row.name);
    const GamePoints points = Judge(row.game.Result()).points;
    EXPECT_EQ(points.player, row.points.player);
    EXPECT_EQ(points.cpu, row.points.cpu);
  }
}

}  // namespace
