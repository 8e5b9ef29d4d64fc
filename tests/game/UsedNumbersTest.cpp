// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The used marks on the number buttons: which buttons a typed expression uses, one
// per use from the left when a number was drawn twice, and the status line beside.
#include "game/UsedNumbers.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using Game::Message;
using Game::MessageKind;

TEST(UsedNumbers, MarksOneButtonPerUseFromTheLeft) {
  // Two 7s and a 3 between them.
  constexpr Game::SixNumbers kNumbers = {7, 3, 7, 9, 25, 100};
  using Slots = std::array<bool, 6>;
  const struct {
    std::u16string text;
    Slots used;
    Message status;
  } rows[] = {
      {u"", {}, {MessageKind::InputCorrect, 0}},
      {u"25", {false, false, false, false, true, false}, {MessageKind::InputCorrect, 0}},
      {u"7", {true, false, false, false, false, false}, {MessageKind::InputCorrect, 0}},
      {u"7+7", {true, false, true, false, false, false}, {MessageKind::InputCorrect, 0}},
      {u"(100-7)*3", {true, true, false, false, false, true}, {MessageKind::InputCorrect, 0}},
      {u"7+3+7+9+25+100", {true, true, true, true, true, true}, {MessageKind::InputCorrect, 0}},
      // A third 7: both 7s marked, and the evaluator's status for an over-used number.
      {u"7+7+7", {true, false, true, false, false, false}, {MessageKind::InputIllegalNumber, 7}},
      {u"25+25", {false, false, false, false, true, false}, {MessageKind::InputIllegalNumber, 25}},
      // Still being typed: what is read so far is used.
      {u"3*(7", {true, true, false, false, false, false}, {MessageKind::InputSyntaxError, 3}},
      {u"9+", {false, false, false, true, false, false}, {MessageKind::InputSyntaxError, 1}},
      // An error stops the reading: nothing after it is marked.
      {u"9 x 3", {false, false, false, true, false, false}, {MessageKind::InputSyntaxError, 2}},
      {u"25+8+3", {false, false, false, false, true, false}, {MessageKind::InputIllegalNumber, 8}},
      {u"7\u0663", {true, false, false, false, false, false}, {MessageKind::InputSyntaxError, 1}},
      // A division error comes after the whole text is read: every number is used.
      {u"100/3", {false, true, false, false, false, true}, {MessageKind::InputArithmetic, 0}},
      // A number that was not drawn marks nothing.
      {u"8", {}, {MessageKind::InputIllegalNumber, 8}},
      {u"70", {}, {MessageKind::InputIllegalNumber, 70}},
  };
  for (const auto& row : rows) {
    const Game::UsedNumbers marks = Game::MarkUsedNumbers(row.text, kNumbers);
    const std::string text(row.text.begin(), row.text.end());
    EXPECT_EQ(marks.used, row.used) << '"' << text << '"';
    EXPECT_EQ(marks.status, row.status) << '"' << text << '"';
  }
}

TEST(UsedNumbers, TheStatusIsTheInputPanelsLine) {
  constexpr Game::SixNumbers kNumbers = {1, 1, 1, 1, 1, 1};
  for (const std::u16string text : {u"1+1+1+1+1+1", u"1+1+1+1+1+1+1", u"(1", u"1/0"}) {
    EXPECT_EQ(Game::MarkUsedNumbers(text, kNumbers).status, Game::InputMessage(Parsing::CheckText(text, kNumbers)));
  }
  const std::array<bool, 6> all = {true, true, true, true, true, true};
  EXPECT_EQ(Game::MarkUsedNumbers(u"1+1+1+1+1+1+1", kNumbers).used, all);
}

}  // namespace
