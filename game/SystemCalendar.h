// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "game/Calendar.h"

namespace Game {

// The system's local date (the C library's local time, with the TZ environment
// variable and the system's zone). It keeps no state; any thread may ask.
const CalendarPort& SystemCalendar();

}  // namespace Game
