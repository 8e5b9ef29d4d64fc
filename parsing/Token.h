// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tokens of the player's expression.

#include <cstdint>

namespace Parsing {

enum class TokenKind : int32_t { OpenParen = 0, CloseParen = 1, Integer = 2, Operator = 3, End = 4 };

enum class OperatorCode : int32_t { Add = 0, Subtract = 1, Multiply = 2, Divide = 3 };

struct Token {
  TokenKind kind;
  // The number of an Integer, the OperatorCode of an Operator, -1 otherwise.
  int32_t value;
  // Index of the token's first character; for End, the text's length minus 1.
  int32_t position;
};

}  // namespace Parsing
