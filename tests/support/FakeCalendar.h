// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A calendar whose date the test sets: 2026-12-25 until told otherwise. Any thread.

#include <chrono>
#include <mutex>

#include "game/Calendar.h"

namespace TestSupport {

class FakeCalendar final : public Game::CalendarPort {
 public:
  static constexpr Game::Date kChristmas{std::chrono::year(2026), std::chrono::December, std::chrono::day(25)};
  static constexpr Game::Date kDayAfterChristmas{std::chrono::year(2026), std::chrono::December, std::chrono::day(26)};

  explicit FakeCalendar(Game::Date today = kChristmas) : today_(today) {}

  Game::Date Today() const override {
    std::lock_guard<std::mutex> lock(lock_);
    return today_;
  }
  void SetToday(Game::Date today) {
    std::lock_guard<std::mutex> lock(lock_);
    today_ = today;
  }
  // The next day, as at midnight.
  void NextDay() {
    std::lock_guard<std::mutex> lock(lock_);
    today_ = Game::Date{std::chrono::sys_days(today_) + std::chrono::days(1)};
  }

 private:
  mutable std::mutex lock_;
  Game::Date today_;
};

}  // namespace TestSupport
