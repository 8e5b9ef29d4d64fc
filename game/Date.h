// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A local calendar date, and its "YYYY-MM-DD" form. Dates run from 0001-01-01 to
// 9999-12-31 in the proleptic Gregorian calendar, the years that four digits write.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Game {

using Date = std::chrono::year_month_day;

// Whether the date is valid and of the years 1 to 9999.
bool IsSupportedDate(const Date& date);
// "YYYY-MM-DD", exactly ten characters, a supported date; nothing otherwise.
std::optional<Date> ParseIsoDate(std::string_view text);
// "YYYY-MM-DD" of a supported date.
std::string IsoDate(const Date& date);
// Whether `later` is the day after `earlier`.
bool IsNextDay(const Date& earlier, const Date& later);
// The date `days` days after (or, when negative, before) the given one.
Date AddDays(const Date& date, int days);

}  // namespace Game
