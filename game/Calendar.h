// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Today's local date, for the daily puzzle: a port, so that tests choose the day and
// step over midnight. The real one is SystemCalendar().

#include "game/Date.h"

namespace Game {

class CalendarPort {
 public:
  virtual ~CalendarPort() = default;
  // The local date now: in the user's time zone, as the desktop's clock shows it.
  virtual Date Today() const = 0;
};

}  // namespace Game
