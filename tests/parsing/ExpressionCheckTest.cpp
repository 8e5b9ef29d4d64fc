// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "parsing/ExpressionCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using Parsing::CheckText;
using Parsing::NarrowToBytes;

// Checks the step between typed UTF-16 text and the evaluator: CheckText judges a text, StatusLine
// words the outcome, and NarrowToBytes turns each unit into one byte. That one-to-one mapping
// carries the rest, since it lets a byte position in an error serve as a position in the typed
// text. Units that do not fit into a byte must become something the evaluator rejects.
constexpr std::array<int32_t, 6> kNumbers = {2, 3, 5, 5, 10, 100};

// Lists what an expression can be made of: the six whitespace characters, digits, operators and
// parentheses.
bool IsAllowedCharacter(char c) {
  const std::string allowed = " \t\n\v\f\r0123456789+-*/()";
  return allowed.find(c) != std::string::npos;
}

TEST(ExpressionCheckTest, StatusLines) {
  struct Case {
    std::u16string text;
    bool correct;
    int32_t value;
    std::string status;
  };
  // A failed check leaves the value at 0, which an empty text also gives, so only correct tells
  // them apart.
  const Case cases[] = {
      {u"(2+3)*10", true, 50, "Input: Correct!"},
      {u"", true, 0, "Input: Correct!"},
      {u"100-10*2-5*5", true, 55, "Input: Correct!"},
      {u"2+", false, 0, "Input: Syntax error at (1)!"},
      {u"2 3", false, 0, "Input: Syntax error at (2)!"},
      {u"10/(5-5)", false, 0, "Input: Division by zero or divisiond does not yield integer!"},
      {u"5/2", false, 0, "Input: Division by zero or divisiond does not yield integer!"},
      {u"7", false, 0, "Input: Illegal number used (7)!"},
      {u"99999999999", false, 0, "Input: Illegal number used (2147483647)!"},
  };
  for (const Case& c : cases) {
    const Parsing::CheckOutcome outcome = CheckText(c.text, kNumbers);
    SCOPED_TRACE(c.status);
    EXPECT_EQ(outcome.correct, c.correct);
    EXPECT_EQ(outcome.value, c.value);
    EXPECT_EQ(Parsing::StatusLine(outcome), c.status);
  }
}

TEST(ExpressionCheckTest, NarrowingKeepsLatinOneUnitsAsTheirByte) {
  EXPECT_EQ(NarrowToBytes(u"(2+3)*10 \t"), "(2+3)*10 \t");
  EXPECT_EQ(NarrowToBytes(u"\u00A0\u00B5\u00FF\u0080"), "\xA0\xB5\xFF\x80");
  // The length 2 is passed because the text would otherwise end at its leading zero.
  EXPECT_EQ(NarrowToBytes(std::u16string(u"\0" u"2", 2)), std::string("\0" "2", 2));
  // Units of 128 and above are neither whitespace nor digits.
  EXPECT_EQ(Parsing::StatusLine(CheckText(u"2+\u00A03", kNumbers)), "Input: Syntax error at (2)!");
  EXPECT_EQ(Parsing::StatusLine(CheckText(u"2+\u00853", kNumbers)), "Input: Syntax error at (2)!");
  EXPECT_EQ(Parsing::StatusLine(CheckText(u"\u00B2", kNumbers)), "Input: Syntax error at (0)!");
}

TEST(ExpressionCheckTest, UnitsAboveLatinOneNeverReadAsTheirLowByte) {
  // Each low byte here is an allowed character: a digit, an operator, a parenthesis or whitespace.
  const char16_t units[] = {0x0100, 0x0109, 0x0120, 0x0128, 0x0129, 0x012A, 0x012B, 0x012D,
                            0x012F, 0x0130, 0x0135, 0x0139, 0x0D32, 0xFF15, 0xD835, 0xFFFD};
  for (char16_t unit : units) {
    SCOPED_TRACE(int(unit));
    const std::string narrowed = NarrowToBytes(std::u16string(1, unit));
    // One unit must give one byte, or the positions of later errors would shift.
    ASSERT_EQ(narrowed.size(), 1u);
    EXPECT_FALSE(IsAllowedCharacter(narrowed[0]));
    // If U+0130 were cut to its low byte 0x30, the digit 0, this would read 10*02 and pass as 20.
    const std::u16string text = std::u16string(u"10*") + unit + u"2";
    EXPECT_EQ(Parsing::StatusLine(CheckText(text, kNumbers)), "Input: Syntax error at (3)!");
  }
  // U+0135 after 2+ would read as 2+5 if only its high byte were dropped.
  EXPECT_EQ(Parsing::StatusLine(CheckText(u"2+\u0135", kNumbers)), "Input: Syntax error at (2)!");
  // A character outside the basic plane is two units; the error is at the first.
  EXPECT_EQ(Parsing::StatusLine(CheckText(u"2+\U0001F605", kNumbers)), "Input: Syntax error at (2)!");
  // Two plain characters and the two halves of the surrogate pair make four bytes.
  EXPECT_EQ(NarrowToBytes(u"2+\U0001F605").size(), 4u);
}

TEST(ExpressionCheckTest, PositionsCountUtf16Units) {
  EXPECT_EQ(Parsing::StatusLine(CheckText(u"\u00E9\u00E9", kNumbers)), "Input: Syntax error at (0)!");
  // Blanks count too: the x is the twelfth unit, hence position 11.
  EXPECT_EQ(Parsing::StatusLine(CheckText(u"(2+3)  *10 x", kNumbers)), "Input: Syntax error at (11)!");
  EXPECT_EQ(Parsing::StatusLine(CheckText(std::u16string(100000, u' ') + u"2+", kNumbers)), "Input: Syntax error at (100001)!");
}

}  // namespace
