// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "CliTestRun.h"

namespace {

using Result = CliResult;

// Runs the eval command and checks its exit status together with both output streams. Three
// outcomes are kept apart: status 0 with the value, status 1 with the error on standard output
// when the expression is wrong, and status 2 with one line on standard error when the command line
// is wrong. This helper fixes the six numbers, so tests that use it vary only the expression,
// while tests about the numbers call RunReckoraCli directly.
Result Eval(const std::string& expression) { return RunReckoraCli({"eval", "2", "3", "5", "5", "10", "100", expression}); }

TEST(EvalCommandTest, PrintsTheStatusLineAndTheValueOfACorrectExpression) {
  const Result correct = Eval("(2+3)*10");
  EXPECT_EQ(correct.status, 0);
  EXPECT_EQ(correct.out, "Input: Correct!\n= 50\n");
  EXPECT_EQ(correct.err, "");

  // An empty expression counts as correct and has the value 0.
  const Result empty = Eval("");
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(empty.out, "Input: Correct!\n= 0\n");

  // Multiplication binds tighter, so this is 2 - 30, and a negative result is allowed.
  const Result negative = RunReckoraCli({"eval", "2", "3", "5", "5", "10", "100", "2-3*10"});
  EXPECT_EQ(negative.out, "Input: Correct!\n= -28\n");
}

TEST(EvalCommandTest, ExpressionErrorsPrintTheStatusLineAndExitOne) {
  // Positions count from 0. "5+5+5" fails because the six numbers hold 5 only twice, and
  // 99999999999 does not fit 32 bits, so the message shows the largest value, 2147483647.
  const struct {
    std::string expression;
    std::string out;
  } cases[] = {
      {"2+", "Input: Syntax error at (1)!\n"},
      {"-3", "Input: Syntax error at (0)!\n"},  // taken as the expression, not as an option
      {"--help", "Input: Syntax error at (0)!\n"},
      {"5/2", "Input: Division by zero or divisiond does not yield integer!\n"},
      {"5+5+5", "Input: Illegal number used (5)!\n"},
      {"99999999999", "Input: Illegal number used (2147483647)!\n"},
      {"2+\xC4\xB5", "Input: Syntax error at (2)!\n"},          // U+0135, whose low byte is '5'
      {"2+\xF0\x9F\x98\x85+3", "Input: Syntax error at (2)!\n"},  // one character, two units
      {"(2+3)\xFF", "Input: Syntax error at (5)!\n"},           // an invalid byte is U+FFFD
      {"\xC3\xA9 \xC3\xA9 x", "Input: Syntax error at (0)!\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    const Result result = Eval(c.expression);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, "");
  }
}

TEST(EvalCommandTest, UsageErrorsGiveOneLineOnStandardErrorAndExitTwo) {
  // The last two number cases lie one past either end of the 32-bit range. The empty list runs the
  // program without a subcommand.
  const std::vector<std::vector<std::string>> cases = {
      {"eval"},
      {"eval", "2", "3", "5", "5", "10", "100"},
      {"eval", "2", "3", "5", "5", "10", "100", "2+3", "extra"},
      {"eval", "2", "3", "5", "5", "10", "1e2", "2+3"},
      {"eval", "2", "3", "5", "5", "10", "+100", "2+3"},
      {"eval", "2", "3", "5", "5", " 10", "100", "2+3"},
      {"eval", "2", "3", "5", "5", "", "100", "2+3"},
      {"eval", "2", "3", "5", "5", "-", "100", "2+3"},
      {"eval", "2", "3", "5", "5", "0x10", "100", "2+3"},
      {"eval", "2", "3", "5", "5", "10", "2147483648", "2+3"},
      {"eval", "2", "3", "5", "5", "10", "-2147483649", "2+3"},
      {},
      {"no-such-command"},
  };
  ExpectUsageErrors(cases);
}

TEST(EvalCommandTest, NumbersArePlainDecimalIntegersWithinThirtyTwoBits) {
  // The sum 2147483654 does not fit 32 bits and wraps: less 4294967296 it is -2147483642.
  const Result result = RunReckoraCli({"eval", "-7", "007", "2147483647", "-2147483648", "0", "1", "7+2147483647"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "Input: Correct!\n= -2147483642\n");
  // 007 supplies the only 7, since -7 is a different number, so the second 7 is illegal.
  EXPECT_EQ(RunReckoraCli({"eval", "-7", "007", "1", "1", "1", "1", "7*7"}).out, "Input: Illegal number used (7)!\n");
}

TEST(EvalCommandTest, HelpListsTheSubcommands) {
  const Result help = RunReckoraCli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("eval"), std::string::npos);
  EXPECT_NE(help.out.find("SUBCOMMAND"), std::string::npos);

  // Directly after eval, --help is an option; in the expression's place, as tested above, it is
  // read as an expression.
  const Result evalHelp = RunReckoraCli({"eval", "--help"});
  EXPECT_EQ(evalHelp.status, 0);
  EXPECT_NE(evalHelp.out.find("N1 N2 N3 N4 N5 N6 EXPRESSION"), std::string::npos);
}

}  // namespace
