// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The core's messages in English: the lines the command line prints and the window
// shows in an English locale.

#include "game/Message.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using Game::Message;
using Game::MessageKind;

// Pins the exact English wording of messages, then follows a checked expression through to its
// message. The first test turns each listed kind and number into text; kinds whose text has no
// number are given 0. The second runs an expression through CheckText and InputMessage, and
// compares the resulting text with the status line made directly from the same outcome.
TEST(Message, EnglishTextOfEveryKind) {
  const std::pair<Message, const char*> rows[] = {
      {{MessageKind::InputCorrect, 0}, "Input: Correct!"},
      {{MessageKind::InputSyntaxError, 12}, "Input: Syntax error at (12)!"},
      {{MessageKind::InputArithmetic, 0}, "Input: Division by zero or divisiond does not yield integer!"},
      {{MessageKind::InputIllegalNumber, 7}, "Input: Illegal number used (7)!"},
      {{MessageKind::CpuSolving, 0}, "CPU status: Solving!"},
      {{MessageKind::CpuGenerations, 0}, "CPU status: 0 generation(s)"},
      {{MessageKind::CpuGenerations, 123000}, "CPU status: 123000 generation(s)"},
      {{MessageKind::CpuReady, 0}, "CPU status: Ready!"},
      {{MessageKind::GenerationHeading, 42}, "---- Generation 42 ----"},
      {{MessageKind::WaitingForComputer, 34}, "Waiting for the computer\u2026 34 s"},
      {{MessageKind::NoMessage, 0}, ""},
  };
  for (const auto& [message, text] : rows) EXPECT_EQ(Game::EnglishText(message), text);
}

TEST(Message, OfACheckedExpressionCarriesItsProblemAndNumber) {
  constexpr std::array<int32_t, 6> kNumbers = {2, 3, 5, 5, 10, 100};
  // The blank counts towards the position: in "2 3" the unexpected 3 is at index 2. For 7, which
  // is not among the numbers, the message carries the value itself, while the arithmetic problem
  // carries 0.
  const std::pair<std::u16string, Message> rows[] = {
      {u"(2+3)*10", {MessageKind::InputCorrect, 0}},
      {u"2 3", {MessageKind::InputSyntaxError, 2}},
      {u"5/2", {MessageKind::InputArithmetic, 0}},
      {u"7", {MessageKind::InputIllegalNumber, 7}},
  };
  for (const auto& [text, message] : rows) {
    const Parsing::CheckOutcome outcome = Parsing::CheckText(text, kNumbers);
    EXPECT_EQ(Game::InputMessage(outcome), message);
    // Two routes lead from an outcome to its text; a wording changed in only one of them fails
    // here.
    EXPECT_EQ(Game::EnglishText(Game::InputMessage(outcome)), Parsing::StatusLine(outcome));
  }
}

}  // namespace
