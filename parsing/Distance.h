// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How far a value is from the target, |target - value|: the one measure behind the
// judgement of a game, the best possible answer, the computer's fitness and the
// command line's reports. Taken in 64 bits, so no pair of 32-bit values overflows.

#include <cstdint>

namespace Parsing {

constexpr int64_t Distance(int64_t value, int64_t target) { return value > target ? value - target : target - value; }

}  // namespace Parsing
