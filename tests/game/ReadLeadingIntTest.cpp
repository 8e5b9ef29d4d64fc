// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ReadLeadingInt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

TEST(ReadLeadingInt, ReadsLikeWtoi) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  struct Case {
    std::u16string text;
    int32_t value;
  };
  const Case cases[] = {
      {u"", 0},
      {u"498", 498},
      {u"007", 7},
      {u"+5", 5},
      {u"-5", -5},
      {u"  42", 42},
      {u" \t\n\v\f\r7", 7},
      {u"12abc", 12},
      {u"3.9", 3},
      {u"1 2", 1},
      {u"42  ", 42},
      {u"abc", 0},
      {u"-", 0},
      {u"+", 0},
      {u"--5", 0},
      {u"+-5", 0},
      {u"- 5", 0},
      {u"x5", 0},
      {u"\u00a05", 0},        // no-break space is not whitespace here
      {u"\uff15", 0},         // a full-width digit is not a digit
      {u"\u0135", 0},         // nor a unit whose low byte is '5'
      {u"5\u0135", 5},
      {u"2147483647", kMax},
      {u"2147483648", kMax},
      {u"99999999999999999999999999", kMax},
      {u"-2147483648", kMin},
      {u"-2147483649", kMin},
      {u"-99999999999999999999999999", kMin},
      {u"000000000000000000000000012", 12},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Game::ReadLeadingInt(c.text), c.value) << "case " << (&c - cases);
  }
}

}  // namespace
