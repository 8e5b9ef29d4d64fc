// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "parsing/Evaluator.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "parsing/ExpressionParser.h"
#include "parsing/ParseExceptions.h"

namespace {

using Parsing::Evaluate;
using Numbers = std::array<int32_t, 6>;

// The 5 occurs twice, so "5*5" can be drawn while a third 5 is an illegal number. 7 and 0 are
// absent, and the cases use them as numbers that were never drawn.
constexpr Numbers kNumbers = {2, 3, 5, 5, 10, 100};
constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();

// What an evaluation ended with: a value, or an exception with its member.
struct Outcome {
  // The order matters: operator<< uses the kind as an index into its table of names.
  enum Kind { Value, Syntax, Input, Arithmetic } kind;
  int32_t member = 0;  // the value, the position or the number
  // Compares kind and member, so a syntax error at the wrong position fails a test just as a wrong
  // kind does.
  bool operator==(const Outcome&) const = default;
};

Outcome ValueOf(int32_t value) { return {Outcome::Value, value}; }
Outcome SyntaxAt(int32_t position) { return {Outcome::Syntax, position}; }
Outcome IllegalNumber(int32_t number) { return {Outcome::Input, number}; }
// The member stays 0 on both the expected and the captured side, so two arithmetic outcomes
// compare equal.
const Outcome kArithmetic{Outcome::Arithmetic, 0};

// GoogleTest finds this by argument-dependent lookup and prints a failed comparison with it, for
// example "SyntaxException at 4" instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
  static const char* const names[] = {"value", "SyntaxException at", "InputException with", "ArithmeticException"};
  out << names[outcome.kind];
  if (outcome.kind != Outcome::Arithmetic) out << " " << outcome.member;
  return out;
}

// Turns the three parsing exceptions into values, so one EXPECT_EQ can check success and failure
// alike. An exception of another type passes through and fails the test in GoogleTest.
template <typename Evaluation>
Outcome Capture(Evaluation evaluation) {
  try {
    return ValueOf(evaluation());
  } catch (const Parsing::SyntaxException& e) {
    return SyntaxAt(e.position);
  } catch (const Parsing::InputException& e) {
    return IllegalNumber(e.number);
  } catch (const Parsing::ArithmeticException&) {
    return kArithmetic;
  }
}

Outcome Run(std::string_view text, const Numbers& numbers = kNumbers) {
  return Capture([&] { return Evaluate(text, numbers); });
}

struct Case {
  std::string text;
  Outcome expected;
};

// EXPECT_EQ does not stop the loop, so one run reports every failing case, and the trace names the
// text it belongs to.
void ExpectAll(const std::vector<Case>& cases, const Numbers& numbers = kNumbers) {
  for (const Case& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    EXPECT_EQ(Run(c.text, numbers), c.expected);
  }
}

// Where a text ends too early, the position is that of its last character, not one past it: "2+
// " has five characters and gives 4.
TEST(EvaluatorTest, EdgeCasesWithTwoThreeFiveFiveTenHundred) {
  ExpectAll({
      {"", ValueOf(0)},
      {"   ", ValueOf(0)},
      {"(", ValueOf(0)},
      {"((", ValueOf(0)},
      {"2+3*10", ValueOf(32)},
      {"(2+3)*10", ValueOf(50)},
      {"100-10-5", ValueOf(85)},
      {"100/10/5", ValueOf(2)},
      {"((2))", ValueOf(2)},
      {"5*5", ValueOf(25)},
      {"5+5+5", IllegalNumber(5)},
      {"7", IllegalNumber(7)},
      {"0", IllegalNumber(0)},
      {"7 + (", IllegalNumber(7)},
      {"10/(5-5)", kArithmetic},
      {"5/2", kArithmetic},
      {"()", SyntaxAt(1)},
      {")", SyntaxAt(0)},
      {"-3", SyntaxAt(0)},
      {"2+", SyntaxAt(1)},
      {"2+   ", SyntaxAt(4)},
      {"(2", SyntaxAt(1)},
      {"2 3", SyntaxAt(2)},
      {"2(3)", SyntaxAt(1)},
      {"(2)3", SyntaxAt(3)},
      {"2x", SyntaxAt(1)},
      {"2+*3", SyntaxAt(2)},
  });
}

// For example, 2*(3+(5*(5+10))) reduces from the inside: 15, then 75, then 78, then 156.
TEST(EvaluatorTest, BindsDeeperParenthesesFirstThenProductsThenLeftToRight) {
  ExpectAll({
      {"100-(10-5)", ValueOf(95)},
      {"2+3*5-10/5", ValueOf(15)},
      {"10*3/5", ValueOf(6)},               // * and / of one level go left to right
      {"3*(2+(10-5))*5", ValueOf(105)},
      {"(100-10)/(2+3)*5", ValueOf(90)},
      {"2*(3+(5*(5+10)))", ValueOf(156)},
      {"((2)+(3))", ValueOf(5)},
      {"(2+3)(", SyntaxAt(5)},              // an open parenthesis after a closed one
      {"(2+)", SyntaxAt(3)},
      {"(2+)3", SyntaxAt(3)},               // not even when a number follows and would complete it
      {"2*(3-)5", SyntaxAt(5)},
      {"2+()", SyntaxAt(3)},
      {"(2))", SyntaxAt(3)},
      {")(", SyntaxAt(0)},
      {"(*2)", SyntaxAt(1)},
      {"2++3", SyntaxAt(2)},
      {"2+3)", SyntaxAt(3)},
      {"2+(3", SyntaxAt(3)},                // left open: the position of the last character
  });
}

// The NUL case passes its length 4, since a constructor without it would stop at the NUL. The
// literals are split before the "3" because the escape would otherwise take that digit in.
TEST(EvaluatorTest, ReadsNumbersAndWhitespaceByExplicitCharacters) {
  ExpectAll({
      {"0010", ValueOf(10)},                // leading zeros
      {"007", IllegalNumber(7)},
      {" \t2\n+\v3\f*\r10 ", ValueOf(32)},  // the six whitespace characters
      {"1 0", IllegalNumber(1)},            // a space ends a number
      {std::string("2+\0" "3", 4), SyntaxAt(2)},
      {"2+\xA0" "3", SyntaxAt(2)},          // no-break space is not whitespace
      {"2+\x85" "3", SyntaxAt(2)},          // nor is next-line
      {"\xB2", SyntaxAt(0)},                // superscript two is not a digit
      {"2\xFF", SyntaxAt(1)},
      {"2+3=5", SyntaxAt(3)},
      {"2.5", SyntaxAt(1)},
  });
}

// The value decides, not the count of digits: 100000 zeros before a 2 still read as 2, while
// 2147483648 is held at 2147483647, which is not among the drawn numbers.
TEST(EvaluatorTest, NumberTooLongForThirtyTwoBitsSaturatesAndIsNeverDrawn) {
  ExpectAll({
      {"2147483646", IllegalNumber(2147483646)},
      {"2147483647", IllegalNumber(kInt32Max)},
      {"2147483648", IllegalNumber(kInt32Max)},
      {"99999999999", IllegalNumber(kInt32Max)},
      {"2+" + std::string(100000, '9'), IllegalNumber(kInt32Max)},
      {std::string(100000, '0') + "2", ValueOf(2)},
      {"(2+99999999999", IllegalNumber(kInt32Max)},  // met before the end of the text
  });
}

TEST(EvaluatorTest, CountsEachDrawnNumberAsOftenAsItWasDrawn) {
  ExpectAll({
      {"5*5", ValueOf(25)},
      {"5*5*5", IllegalNumber(5)},
      {"2+2", IllegalNumber(2)},
      {"2+3+5+5+10+100", ValueOf(125)},
      {"2+3+5+5+10+100+2", IllegalNumber(2)},
  });
  // A draw of its own, with 7 twice and 0 once: 0 is legal here, and a result may be negative.
  ExpectAll({{"7*7", ValueOf(49)}, {"7*7*7", IllegalNumber(7)}, {"0-7", ValueOf(-7)}}, {7, 7, 0, 1, 1, 1});
}

// In each text the failing division stands to the left of the other error, which must be reported
// all the same. In "10/(5-5)+" that is position 8, the last character.
TEST(EvaluatorTest, SyntaxAndNumberErrorsComeBeforeDivisionErrors) {
  ExpectAll({
      {"10/(5-5)+", SyntaxAt(8)},
      {"5/2)", SyntaxAt(3)},
      {"5/2 x", SyntaxAt(4)},
      {"5/2+7", IllegalNumber(7)},
      {"10/(5-5)+5", IllegalNumber(5)},
  });
}

// 3/5*10 fails at 3/5 although 3*10/5 gives 6: a division is not postponed to make it come out
// even.
TEST(EvaluatorTest, DivisionErrorsSurfaceInReductionOrder) {
  ExpectAll({
      {"2/(10/5)", ValueOf(1)},
      {"2/10/5", kArithmetic},       // 2/10 is reduced first and fails
      {"(2/10)/5", kArithmetic},
      {"100/(10/5)", ValueOf(50)},
      {"3/5*10", kArithmetic},
      {"3*10/5", ValueOf(6)},
      {"0/5", IllegalNumber(0)},
  });
  // With a single 0 in the draw, "0/0" stops at the second 0 as an illegal number before any
  // division by zero counts.
  ExpectAll({{"0/5", ValueOf(0)}, {"5/0", kArithmetic}, {"0/0", IllegalNumber(0)}}, {0, 5, 1, 1, 1, 1});
}

TEST(EvaluatorTest, ArithmeticBeyondThirtyTwoBitsWrapsInsteadOfOverflowing) {
  // Never reached with drawn numbers; with arbitrary ones the result is taken modulo 2^32.
  const Numbers large = {100000, 100000, kInt32Max, 1, 1, 0};
  // 100000*100000 is 10000000000, and taking away 2 * 2^32 leaves 1410065408. In the third case
  // the first -1 reaches the smallest value and the second wraps to the largest.
  ExpectAll({
      {"100000*100000", ValueOf(1410065408)},
      {"2147483647+1", ValueOf(kInt32Min)},
      {"0-2147483647-1-1", ValueOf(kInt32Max)},
  }, large);
  // The quotient 2^31 of the smallest value by -1 does not fit either.
  ExpectAll({{"(0-2147483647-1)/(0-1)", ValueOf(kInt32Min)}}, {kInt32Max, 1, 1, 0, 0, 5});
}

// A parser that recursed for each parenthesis would need a million nested calls here. In the last
// case one closing parenthesis is missing, so the text has 2 * depth + 2 characters and the error
// is at the last, 2 * depth + 1.
TEST(EvaluatorTest, DeepParenthesesKeepTheirBindingOrder) {
  const std::size_t depth = 1'000'000;
  const std::string open(depth, '('), close(depth, ')');
  ExpectAll({
      {open, ValueOf(0)},
      {open + "2" + close, ValueOf(2)},
      {open + "2+3" + close + "*10", ValueOf(50)},
      {"10*" + open + "2+3" + close, ValueOf(50)},
      {"100-" + open + "10-" + open + "5-2" + close + close, ValueOf(93)},
      {open + "2+3" + close + ")", SyntaxAt(int32_t(2 * depth + 3))},
      {open + "2+3" + close.substr(1), SyntaxAt(int32_t(2 * depth + 1))},
  });
}

TEST(EvaluatorTest, LongTextsAreReadInOnePass) {
  const std::string blank(1 << 20, ' ');
  std::string mixed;
  // Four characters, 2^18 times: as long as blank, but with all of tab, space, carriage return and
  // line feed.
  for (int i = 0; i < (1 << 18); ++i) mixed += "\t \r\n";
  ExpectAll({
      {blank, ValueOf(0)},
      {blank + "(2+3)*10" + blank, ValueOf(50)},
      {mixed + "2" + mixed + "*" + mixed + "100" + mixed, ValueOf(200)},
      {blank + "2+" + blank, SyntaxAt(int32_t(2 * blank.size() + 1))},
      {"2+" + blank + "x" + blank + ")", SyntaxAt(int32_t(blank.size() + 2))},
      {std::string(1 << 20, '(') + "x", SyntaxAt(1 << 20)},
  });
}

// Builds the parser directly so that the bound can be a few characters instead of the default.
TEST(EvaluatorTest, TextBeyondTheLengthBoundIsASyntaxErrorAtTheBound) {
  auto run = [](std::string_view text, std::size_t bound) {
    return Capture([&] { return Parsing::ExpressionParser(text, kNumbers, bound).Evaluate(); });
  };
  EXPECT_EQ(run("2+3", 3), ValueOf(5));
  EXPECT_EQ(run("2+3 ", 3), SyntaxAt(3));        // even whitespace beyond the bound
  // The position is the bound, 2, whereas the text "2+" on its own gives 1, its last character.
  EXPECT_EQ(run("2+3", 2), SyntaxAt(2));
  // The cut leaves "2+10", and 10 is a drawn number, so without the error at the bound this would
  // pass as 12.
  EXPECT_EQ(run("2+100", 4), SyntaxAt(4));       // the number is cut at the bound
  EXPECT_EQ(run(")+3", 2), SyntaxAt(0));         // earlier errors still come first
  EXPECT_EQ(run("7+3", 2), IllegalNumber(7));
  EXPECT_EQ(run("(((((", 3), SyntaxAt(3));
  // A bound above kMaxTextLength leaves a short text unaffected.
  EXPECT_EQ(run("2+3 ", Parsing::ExpressionParser::kMaxTextLength + 5), ValueOf(5));
}

}  // namespace
