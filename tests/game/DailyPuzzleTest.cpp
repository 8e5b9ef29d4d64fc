// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The day's puzzle: the rule's generator and draws pinned for good, every draw of a
// long range of dates within the drawing rules.
#include "game/DailyPuzzle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/GaRandom.h"

namespace {

using namespace std::chrono;
using Game::Date;
using Game::DrawnNumbers;

constexpr Date On(int y, unsigned m, unsigned d) { return Date{year(y), month(m), day(d)}; }

TEST(DailyPuzzle, TheGeneratorIsSplitMix64) {
  // The published outputs of SplitMix64 from the seed 0.
  Game::SplitMix64 stream(0);
  EXPECT_EQ(stream.Next(), 0xE220A8397B1DCDAFull);
  EXPECT_EQ(stream.Next(), 0x6E789E6AA1B965F4ull);
  EXPECT_EQ(stream.Next(), 0x06C45D188009454Full);
}

TEST(DailyPuzzle, TheSeedIsTheDateAsYyyymmdd) {
  EXPECT_EQ(Game::DailySeed(On(2026, 12, 25)), 20261225u);
  EXPECT_EQ(Game::DailySeed(On(1, 1, 1)), 10101u);
  EXPECT_EQ(Game::DailySeed(On(9999, 12, 31)), 99991231u);
}

// These draws are the puzzles players have had: a change of the rule must fail here.
// They were worked out apart from the game's code, from the rule as its header and
// reckora(6) describe it.
TEST(DailyPuzzle, TheDrawsOfThesePinnedDatesNeverChange) {
  struct Pinned {
    Date date;
    DrawnNumbers drawn;
  };
  const std::vector<Pinned> pinned = {
      {On(2026, 12, 24), {8, 1, 3, 4, 10, 75, 625}}, {On(2026, 12, 25), {8, 3, 1, 2, 20, 50, 987}},
      {On(2026, 12, 26), {2, 8, 7, 4, 10, 75, 955}}, {On(2027, 1, 1), {9, 2, 6, 1, 20, 25, 347}},
      {On(2024, 2, 29), {4, 5, 6, 5, 20, 25, 628}},  {On(2000, 1, 1), {7, 5, 4, 1, 15, 50, 429}},
      {On(1, 1, 1), {6, 9, 9, 9, 20, 50, 675}},      {On(9999, 12, 31), {1, 9, 9, 2, 15, 25, 274}},
  };
  for (const Pinned& p : pinned) {
    EXPECT_EQ(Game::DailyDraw(p.date), p.drawn) << Game::IsoDate(p.date);
  }
}

TEST(DailyPuzzle, TheDrawUsesNoneOfTheEnginesDraws) {
  // Any draw from the engine's generator on this thread would throw: none scripted.
  GaScriptedDraws none(std::initializer_list<int32_t>{});
  EXPECT_EQ(Game::DailyDraw(On(2026, 12, 25)), (DrawnNumbers{8, 3, 1, 2, 20, 50, 987}));
  EXPECT_EQ(none.IntegersLeft(), 0u);
}

TEST(DailyPuzzle, EveryDrawOfFourCenturiesKeepsTheDrawingRules) {
  int64_t dates = 0;
  int64_t targetSum = 0;
  std::vector<int> fifthSeen(21, 0);
  for (sys_days d = sys_days(On(1900, 1, 1)); d <= sys_days(On(2299, 12, 31)); d += days(1)) {
    const Date date{d};
    const DrawnNumbers drawn = Game::DailyDraw(date);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(drawn[i] >= 1 && drawn[i] <= 9) << Game::IsoDate(date);
    ASSERT_TRUE(drawn[4] == 10 || drawn[4] == 15 || drawn[4] == 20) << Game::IsoDate(date);
    ASSERT_TRUE(drawn[5] == 25 || drawn[5] == 50 || drawn[5] == 75 || drawn[5] == 100) << Game::IsoDate(date);
    ASSERT_TRUE(drawn[6] >= 101 && drawn[6] <= 999) << Game::IsoDate(date);
    ++fifthSeen[drawn[4]];
    targetSum += drawn[6];
    ++dates;
  }
  EXPECT_EQ(dates, 146097);  // four Gregorian centuries
  // Every choice comes up, about as often as the others: a rule that stuck on one
  // value, or drew the same for most dates, would show here.
  for (const int fifth : {10, 15, 20}) EXPECT_NEAR(fifthSeen[fifth], dates / 3, dates / 30) << fifth;
  EXPECT_NEAR(static_cast<double>(targetSum) / static_cast<double>(dates), 550.0, 5.0);
}

TEST(DailyPuzzle, NeighbouringDatesHaveDifferentDraws) {
  // The seeds of neighbouring dates differ by little; their puzzles must not.
  int same = 0;
  for (sys_days d = sys_days(On(2026, 1, 1)); d < sys_days(On(2027, 1, 1)); d += days(1)) {
    if (Game::DailyDraw(Date{d}) == Game::DailyDraw(Date{d + days(1)})) ++same;
  }
  EXPECT_EQ(same, 0);
}

}  // namespace
