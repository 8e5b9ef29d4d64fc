// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Errors in the player's expression. Plain structures without a base class, thrown
// by value and caught by const reference.

#include <cstdint>

namespace Parsing {

// The text does not have the shape of an expression, or holds a character that is
// not allowed; position is the 0-based index of the offending character.
struct SyntaxException {
  int32_t position;
};

// A number is used that was not drawn, or more often than it was drawn.
struct InputException {
  int32_t number;
};

// A division by zero, or a division that does not yield an integer.
struct ArithmeticException {};

}  // namespace Parsing
