// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string_view>

namespace Game {

// Reads the decimal integer at the start of a typed text: leading whitespace
// (space, tab, line feed, vertical tab, form feed, carriage return) is skipped,
// then an optional '+' or '-', then the digits '0'..'9' up to the first other
// character. 0 when there are no digits. A value beyond 32 bits saturates at
// INT32_MAX or INT32_MIN.
int32_t ReadLeadingInt(std::u16string_view text);

}  // namespace Game
