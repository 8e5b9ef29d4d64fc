// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Dates: read and written as YYYY-MM-DD, and the step from one day to the next.
#include "game/Date.h"

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;
using Game::Date;

// Checks Game::Date through fixed examples: reading against a table of accepted and refused texts,
// writing by reading the result back, and day steps by pairs of dates and signed offsets. The
// tests share no state. Each builds its dates from plain numbers with this helper, which does no
// checking of its own, so the numbers given must form a real date.
constexpr Date On(int y, unsigned m, unsigned d) { return Date{year(y), month(m), day(d)}; }

TEST(Date, ReadsOnlyValidDatesWrittenYyyyMmDd) {
  struct Case {
    const char* text;
    std::optional<Date> date;
  };
  const std::vector<Case> cases = {
      {"2026-12-25", On(2026, 12, 25)},
      {"2024-02-29", On(2024, 2, 29)},
      {"0001-01-01", On(1, 1, 1)},
      {"9999-12-31", On(9999, 12, 31)},
      {"2000-02-29", On(2000, 2, 29)},
      {"2100-02-29", std::nullopt},  // no leap year
      {"2026-02-30", std::nullopt},
      {"2026-13-01", std::nullopt},
      {"2026-00-10", std::nullopt},
      {"2026-12-00", std::nullopt},
      {"0000-12-25", std::nullopt},
      {"2026-1-25", std::nullopt},
      {"26-12-25", std::nullopt},
      {"20261225", std::nullopt},
      {"2026/12/25", std::nullopt},
      {" 2026-12-25", std::nullopt},
      {"2026-12-25 ", std::nullopt},
      {"+026-12-25", std::nullopt},
      {"2026-12-2\xb9", std::nullopt},  // a byte above 127: no digit
      {"", std::nullopt},
  };
  // Comparing optionals makes a refused good date and an accepted bad one both fail; the quotes in
  // the message make an empty text or a stray space visible.
  for (const Case& c : cases) {
    EXPECT_EQ(Game::ParseIsoDate(c.text), c.date) << '"' << c.text << '"';
  }
}

TEST(Date, WritesDatesAsTheyAreRead) {
  for (const Date date : {On(2026, 12, 25), On(1, 1, 1), On(987, 6, 5), On(9999, 12, 31)}) {
    const std::string text = Game::IsoDate(date);
    EXPECT_EQ(text.size(), 10u);
    EXPECT_EQ(Game::ParseIsoDate(text), date) << text;
  }
  // The exact text is pinned as well, because a mistake shared by writer and reader would cancel
  // out in the round trip above.
  EXPECT_EQ(Game::IsoDate(On(987, 6, 5)), "0987-06-05");
}

TEST(Date, TheNextDayCrossesMonthsYearsAndLeapDays) {
  EXPECT_TRUE(Game::IsNextDay(On(2026, 12, 31), On(2027, 1, 1)));
  EXPECT_TRUE(Game::IsNextDay(On(2024, 2, 28), On(2024, 2, 29)));
  EXPECT_TRUE(Game::IsNextDay(On(2024, 2, 29), On(2024, 3, 1)));
  EXPECT_TRUE(Game::IsNextDay(On(2026, 2, 28), On(2026, 3, 1)));
  // The order of the arguments counts: the same day, the day before and a gap of two days are all
  // refused.
  EXPECT_FALSE(Game::IsNextDay(On(2026, 12, 25), On(2026, 12, 25)));
  EXPECT_FALSE(Game::IsNextDay(On(2026, 12, 25), On(2026, 12, 24)));
  EXPECT_FALSE(Game::IsNextDay(On(2026, 12, 25), On(2026, 12, 27)));
}

TEST(Date, AddDaysStepsBothWaysOverMonthsAndYears) {
  EXPECT_EQ(Game::AddDays(On(2026, 12, 31), 1), On(2027, 1, 1));
  EXPECT_EQ(Game::AddDays(On(2024, 3, 1), -1), On(2024, 2, 29));
  // 2026 has 365 days, so 364 steps from its first day reach its last.
  EXPECT_EQ(Game::AddDays(On(2026, 1, 1), 364), On(2026, 12, 31));
  EXPECT_EQ(Game::AddDays(On(2026, 5, 5), 0), On(2026, 5, 5));
}

}  // namespace
