// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Evaluation of the player's expression over the six drawn numbers.

#include <array>
#include <cstdint>
#include <string_view>

namespace Parsing {

// The value of text: integers, + - * /, parentheses and whitespace, each drawn
// number used at most as often as it was drawn. A text of only whitespace and open
// parentheses is 0. Throws SyntaxException, InputException or ArithmeticException
// (parsing/ParseExceptions.h); syntax and number errors anywhere in the text come
// before any division error.
int32_t Evaluate(std::string_view text, const std::array<int32_t, 6>& numbers);

}  // namespace Parsing
