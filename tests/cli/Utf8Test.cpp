// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Cli::DecodeUtf8;

// Checks how UTF-8 bytes become UTF-16, first for valid text, then for broken sequences. The valid
// samples sit on the edges of each sequence length, such as U+0080 and U+07FF for two bytes.
TEST(Utf8Test, DecodesWellFormedText) {
  EXPECT_EQ(DecodeUtf8(""), u"");
  EXPECT_EQ(DecodeUtf8("(2+3)*10"), u"(2+3)*10");
  // The length 2 keeps the text from ending at its NUL, and the split literal keeps \0 and 1 from
  // joining into one octal escape.
  EXPECT_EQ(DecodeUtf8(std::string("\0" "1", 2)), std::u16string(u"\0" u"1", 2));
  EXPECT_EQ(DecodeUtf8("\xC2\x80\xC3\xA9\xDF\xBF"), u"\u0080\u00E9\u07FF");
  EXPECT_EQ(DecodeUtf8("\xE0\xA0\x80\xE2\x82\xAC\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF"),
            u"\u0800\u20AC\uD7FF\uE000\uFFFF");
  EXPECT_EQ(DecodeUtf8("\xF0\x90\x80\x80\xF0\x9F\x98\x85\xF4\x8F\xBF\xBF"), u"\U00010000\U0001F605\U0010FFFF");
}

// Bytes that could begin a valid character count as one part, so E2 82 gives one U+FFFD. After E0
// the byte 80 is not allowed, so E0 80 80 gives three.
TEST(Utf8Test, EachIllFormedPartBecomesOneReplacementCharacter) {
  const struct {
    std::string bytes;
    std::u16string text;
  } cases[] = {
      {"\x80", u"\uFFFD"},                        // stray continuation byte
      {"a\xBF" "b", u"a\uFFFDb"},
      {"\xC3", u"\uFFFD"},                        // truncated at the end
      {"\xE2\x82" "A", u"\uFFFDA"},               // truncated before an ASCII byte: one part
      {"\xF0\x9F\x98", u"\uFFFD"},
      {"\xC0\x80", u"\uFFFD\uFFFD"},              // overlong forms
      {"\xC1\xBF", u"\uFFFD\uFFFD"},
      {"\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"\xF0\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},    // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xF5\xFE\xFF", u"\uFFFD\uFFFD\uFFFD"},
      {"\xE2\x82\xE2\x82\xAC", u"\uFFFD\u20AC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    EXPECT_EQ(DecodeUtf8(c.bytes), c.text);
  }
}

}  // namespace
