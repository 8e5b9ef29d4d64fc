// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SystemCalendar.h"

#include <time.h>

namespace Game {
namespace {

class LocalCalendar final : public CalendarPort {
 public:
  Date Today() const override {
    const time_t now = time(nullptr);
    struct tm local {};
    if (localtime_r(&now, &local) == nullptr) {
      // No local time (a time beyond what the C library can convert): the UTC date.
      return Date{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    }
    return Date{std::chrono::year(local.tm_year + 1900), std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                std::chrono::day(static_cast<unsigned>(local.tm_mday))};
  }
};

}  // namespace

const CalendarPort& SystemCalendar() {
  static const LocalCalendar calendar;
  return calendar;
}

}  // namespace Game
