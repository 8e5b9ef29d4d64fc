// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/InputPanel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "game/Verdict.h"
#include "support/FakeControls.h"

namespace {

using TestSupport::FakeButton;
using TestSupport::FakeEdit;
using TestSupport::FakeLabel;

// Types text into fake edits, runs an InputPanel over them and reads back the GameResult, the
// status line and the enabled flags. CollectResult takes the final answer and leaves the edits and
// the button disabled, so tests that loop over rows enable the controls again before typing.
// CheckExpression only updates the status line, and Clear puts edits and status back. The drawn
// numbers hold two 5s, so 5+5 may be used while a third 5 is refused.
const Game::SixNumbers kNumbers = {2, 3, 5, 5, 10, 100};

class InputPanelTest : public ::testing::Test {
 protected:
  FakeEdit expression;
  FakeEdit reported;
  FakeButton done;
  FakeLabel status;
  // Declared after the controls it is built from, since members are constructed in this order and
  // destroyed in reverse.
  Game::InputPanel panel{expression, reported, done, status};
};

TEST_F(InputPanelTest, CollectResultEvaluatesTheFinalExpressionAndReport) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    std::u16string expression;
    std::u16string reported;
    bool valid;
    int32_t value;
    int32_t reportedValue;
  };
  const Case cases[] = {
      {u"(2+3)*10", u"50", true, 50, 50},
      {u"", u"", true, 0, 0},
      {u"   ", u"7", true, 0, 7},
      {u"100-2", u" 98 and more", true, 98, 98},
      {u"100-2", u"99", true, 98, 99},
      {u"100", u"99999999999", true, 100, kMax},
      {u"2+", u"7", false, 0, 0},
      {u"7", u"7", false, 0, 0},
      {u"5+5+5", u"15", false, 0, 0},
      {u"10/(5-5)", u"1", false, 0, 0},
      {u"5/2", u"2", false, 0, 0},
      {u"\u0135", u"5", false, 0, 0},  // must not read as the drawn 5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    expression.SetEnabled(true);
    reported.SetEnabled(true);
    done.SetEnabled(true);
    ASSERT_TRUE(expression.Type(c.expression));
    ASSERT_TRUE(reported.Type(c.reported));
    Game::GameResult result;
    // Start from the opposite flag and a number no row expects, so a field that CollectResult
    // leaves unwritten fails the checks.
    result.valid = !c.valid;
    result.value = result.reported = -12345;
    panel.CollectResult(result, kNumbers);
    EXPECT_EQ(result.valid, c.valid);
    EXPECT_EQ(result.value, c.value);
    EXPECT_EQ(result.reported, c.reportedValue);
    EXPECT_FALSE(expression.Enabled());
    EXPECT_FALSE(reported.Enabled());
    EXPECT_FALSE(done.Enabled());
  }
}

// The verdict's reason for "Error!" is what the status line said of the text as typed:
// a syntax error's position counts the blanks before the expression too.
TEST_F(InputPanelTest, CollectResultKeepsWhyTheExpressionDidNotEvaluateAsTheStatusLineSaidIt) {
  for (const std::u16string text : {u"2+", u"   2 + (3", u"7", u"  5/2", u"10/(5-5)", u"\u0135", u"2 3", u"(2+3)*10"}) {
    SCOPED_TRACE(Parsing::NarrowToBytes(text));
    expression.SetEnabled(true);
    reported.SetEnabled(true);
    ASSERT_TRUE(expression.Type(text));
    panel.CheckExpression(kNumbers);
    // Copied before CollectResult runs, so the comparison is with what was shown for the typed
    // text.
    const Game::Message shown = status.LastMessage();
    Game::GameResult result;
    panel.CollectResult(result, kNumbers);
    const Game::Verdict verdict = Game::Judge(result);
    if (shown.kind == Game::MessageKind::InputCorrect) {
      EXPECT_TRUE(result.valid);
      EXPECT_EQ(verdict.explanation, std::nullopt);
    } else {
      EXPECT_FALSE(result.valid);
      EXPECT_EQ(verdict.explanation, shown);
    }
  }
}

TEST_F(InputPanelTest, CollectResultKeepsTheExpressionAsTypedWithoutOuterBlanks) {
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"(2+3)*10", u"(2+3)*10"},
      {u"  2 +  3 ", u"2 +  3"},
      {u"\t100\r\n", u"100"},
      {u"   ", u""},
      {u" 2+ ", u"2+"},  // kept when it does not evaluate, too
      {u"\u0135 ", u"\u0135"},
  };
  for (const auto& [typed, kept] : cases) {
    // Narrowing to char only labels the trace; the comparison below uses the full UTF-16 text.
    SCOPED_TRACE(std::string(typed.begin(), typed.end()));
    expression.SetEnabled(true);
    ASSERT_TRUE(expression.Type(typed));
    Game::GameResult result;
    panel.CollectResult(result, kNumbers);
    EXPECT_EQ(result.playerText, kept);
  }
}

TEST_F(InputPanelTest, CheckExpressionWritesTheStatusLine) {
  struct Case {
    std::u16string text;
    const char* status;
  };
  // The position is a zero-based index: in "2+" the plus sign at index 1 is reported.
  const Case cases[] = {
      {u"(2+3)*10", "Input: Correct!"},
      {u"", "Input: Correct!"},
      {u"2+", "Input: Syntax error at (1)!"},
      {u"7", "Input: Illegal number used (7)!"},
      {u"10/(5-5)", "Input: Division by zero or divisiond does not yield integer!"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(expression.Type(c.text));
    panel.CheckExpression(kNumbers);
    EXPECT_EQ(status.Text(), c.status) << (&c - cases);
  }
}

TEST_F(InputPanelTest, ClearEmptiesTheEditsAndSetsTheStatusToCorrect) {
  expression.Type(u"2+");
  reported.Type(u"9");
  // Show an error first, so that the final "Input: Correct!" has to come from Clear.
  status.Show({Game::MessageKind::InputSyntaxError, 1});
  panel.Clear();
  EXPECT_EQ(expression.Text(), u"");
  EXPECT_EQ(reported.Text(), u"");
  EXPECT_EQ(status.Text(), "Input: Correct!");
}

}  // namespace
