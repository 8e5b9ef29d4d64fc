// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own draw: what the check finds wrong with a bad entry, and the draw
// it gives for a good one.
#include "game/OwnDraw.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using Game::OwnDrawCheck;
using Game::OwnDrawProblem;
using Kind = Game::OwnDrawProblemKind;

// Feeds entries to CheckOwnDraw, as a comma-separated list or as separate fields, and ready-made
// integers to OwnDrawProblemOf. A bad entry yields its first problem and no draw; a good one
// yields the six numbers in the order typed, followed by the target. The number of fields is
// checked first, then the fields from left to right, and the target last.
TEST(OwnDraw, TheCommandLinesListNamesTheFirstProblem) {
  const struct {
    // Only commas separate, so "25 50 75 100 3 6" is one field. A trailing comma adds an empty
    // seventh field, while a blank list has none.
    const char* numbers;
    // A minus sign with digits is a whole number out of range, as is a digit string too long for
    // an integer. A plus sign, a lone minus or an inner blank makes the text not whole.
    const char* target;
    // The second value depends on the kind: the number of fields found for NumberCount, the
    // field's position counted from 1 for a bad number, and 0 for the target.
    OwnDrawProblem problem;
  } rows[] = {
      {"", "952", {Kind::NumberCount, 0}},
      {"   ", "952", {Kind::NumberCount, 0}},
      {"25,50,75,100,3", "952", {Kind::NumberCount, 5}},
      {"25,50,75,100,3,6,7", "952", {Kind::NumberCount, 7}},
      {"25,50,75,100,3,6,", "952", {Kind::NumberCount, 7}},
      {"25 50 75 100 3 6", "952", {Kind::NumberCount, 1}},
      {"25,50,,100,3,6", "952", {Kind::NumberNotWhole, 3}},
      {"25,50,75,100,3,six", "952", {Kind::NumberNotWhole, 6}},
      {"x,50,75,100,3,6", "952", {Kind::NumberNotWhole, 1}},
      {"25,+50,75,100,3,6", "952", {Kind::NumberNotWhole, 2}},
      {"25,50,7.5,100,3,6", "952", {Kind::NumberNotWhole, 3}},
      {"25,50,75,100,3,6x", "952", {Kind::NumberNotWhole, 6}},
      {"25,50,75,1 00,3,6", "952", {Kind::NumberNotWhole, 4}},
      {"25,50,75,-,3,6", "952", {Kind::NumberNotWhole, 4}},
      {"0,50,75,100,3,6", "952", {Kind::NumberOutOfRange, 1}},
      {"25,50,75,101,3,6", "952", {Kind::NumberOutOfRange, 4}},
      {"25,50,75,100,-3,6", "952", {Kind::NumberOutOfRange, 5}},
      {"25,50,75,100,3,99999999999999999999999", "952", {Kind::NumberOutOfRange, 6}},
      // The numbers come before the target, and the first number's problem first.
      {"25,x,75,100,0,6", "5", {Kind::NumberNotWhole, 2}},
      {"25,50,75,100,0,x", "5", {Kind::NumberOutOfRange, 5}},
      {"25,50,75,100,3,6", "", {Kind::TargetNotWhole, 0}},
      {"25,50,75,100,3,6", "nine", {Kind::TargetNotWhole, 0}},
      {"25,50,75,100,3,6", "95 2", {Kind::TargetNotWhole, 0}},
      {"25,50,75,100,3,6", "99", {Kind::TargetOutOfRange, 0}},
      {"25,50,75,100,3,6", "1000", {Kind::TargetOutOfRange, 0}},
      {"25,50,75,100,3,6", "-952", {Kind::TargetOutOfRange, 0}},
      {"25,50,75,100,3,6", "9999999999999999999999", {Kind::TargetOutOfRange, 0}},
  };
  for (const auto& row : rows) {
    const OwnDrawCheck check = Game::CheckOwnDraw(std::string_view(row.numbers), row.target);
    EXPECT_FALSE(check.Good()) << row.numbers << " / " << row.target;
    EXPECT_EQ(check.problem, row.problem) << row.numbers << " / " << row.target;
    // The draw stays at -1 throughout even when only the target is wrong, so numbers already read
    // never come out as a partial draw.
    EXPECT_EQ(check.drawn, (Game::DrawnNumbers{-1, -1, -1, -1, -1, -1, -1})) << row.numbers;
  }
}

TEST(OwnDraw, AGoodEntryIsTheDrawInButtonOrder) {
  const struct {
    const char* numbers;
    const char* target;
    // Blanks and tabs around a field are dropped, and a leading zero is accepted as decimal: " 07"
    // gives 7.
    Game::DrawnNumbers drawn;
  } rows[] = {
      {"25,50,75,100,3,6", "952", {25, 50, 75, 100, 3, 6, 952}},
      // Any numbers of the range, repeated or not of the usual sets, and the ends.
      {"1,1,1,1,1,1", "100", {1, 1, 1, 1, 1, 1, 100}},
      {"100,100,100,100,100,100", "999", {100, 100, 100, 100, 100, 100, 999}},
      {" 13 ,\t99, 07,42 ,58,61 ", " 123 ", {13, 99, 7, 42, 58, 61, 123}},
  };
  for (const auto& row : rows) {
    const OwnDrawCheck check = Game::CheckOwnDraw(std::string_view(row.numbers), row.target);
    EXPECT_TRUE(check.Good()) << row.numbers;
    EXPECT_EQ(check.drawn, row.drawn) << row.numbers;
  }
}

// A dialog's fields: one text per number, or the values of number fields.
TEST(OwnDraw, FieldsAreCheckedLikeTheList) {
  // The repeated 7 is allowed, and 100 is the highest number that passes.
  const std::vector<std::string_view> good = {"3", "7", "7", "20", "64", "100"};
  EXPECT_EQ(Game::CheckOwnDraw(good, "500").drawn, (Game::DrawnNumbers{3, 7, 7, 20, 64, 100, 500}));
  EXPECT_EQ(Game::CheckOwnDraw(std::vector<std::string_view>{"3", "7"}, "500").problem,
            (OwnDrawProblem{Kind::NumberCount, 2}));
  // The empty fourth field still counts towards the six, so the problem is its content and not the
  // number of fields.
  EXPECT_EQ(Game::CheckOwnDraw(std::vector<std::string_view>{"3", "7", "7", "", "64", "100"}, "500").problem,
            (OwnDrawProblem{Kind::NumberNotWhole, 4}));

  // The integer form returns nullopt for a good draw. Both ends of each range are included: 1 and
  // 100 for the numbers, 100 and 999 for the target.
  EXPECT_EQ(Game::OwnDrawProblemOf({1, 2, 3, 4, 5, 100}, 100), std::nullopt);
  EXPECT_EQ(Game::OwnDrawProblemOf({1, 2, 3, 4, 5, 100}, 999), std::nullopt);
  // The zero sits at array index 2 and is reported as position 3.
  EXPECT_EQ(Game::OwnDrawProblemOf({1, 2, 0, 4, 5, 100}, 500), (OwnDrawProblem{Kind::NumberOutOfRange, 3}));
  EXPECT_EQ(Game::OwnDrawProblemOf({1, 2, 3, 4, 5, 101}, 500), (OwnDrawProblem{Kind::NumberOutOfRange, 6}));
  // 99 and 1000 lie one step outside the target's range on either side.
  EXPECT_EQ(Game::OwnDrawProblemOf({1, 2, 3, 4, 5, 6}, 99), (OwnDrawProblem{Kind::TargetOutOfRange, 0}));
  EXPECT_EQ(Game::OwnDrawProblemOf({1, 2, 3, 4, 5, 6}, 1000), (OwnDrawProblem{Kind::TargetOutOfRange, 0}));
}

}  // namespace
