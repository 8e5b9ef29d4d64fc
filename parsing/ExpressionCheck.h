// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check of the player's expression as the window and the command line show it.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Parsing {

// One byte per UTF-16 code unit: its low 8 bits, except that a unit above 255
// becomes a byte that is no allowed character, so it stays a syntax error at its
// own index instead of reading as the digit or operator of its low byte.
std::string NarrowToBytes(std::u16string_view text);

// What is wrong with an expression, if anything.
enum class InputProblem {
  None,           // "Input: Correct!"
  Syntax,         // "Input: Syntax error at (%d)!", with the position
  Arithmetic,     // a division by zero or one that does not give a whole number
  IllegalNumber,  // "Input: Illegal number used (%d)!", with the number
};

struct CheckOutcome {
  bool correct;
  // The expression's value when correct, 0 otherwise.
  int32_t value;
  InputProblem problem;
  // The syntax error's position or the illegal number; 0 otherwise.
  int64_t detail;
};

// Narrows the text and evaluates it over the numbers.
CheckOutcome CheckText(std::u16string_view text, const std::array<int32_t, 6>& numbers);
// The same, and how often the evaluation read each number (ExpressionParser::Uses).
CheckOutcome CheckText(std::u16string_view text, const std::array<int32_t, 6>& numbers,
                       std::map<int32_t, int32_t>& uses);

// The status line of a problem in English: "Input: Correct!" or the error's line.
std::string StatusLine(InputProblem problem, int64_t detail);
inline std::string StatusLine(const CheckOutcome& outcome) { return StatusLine(outcome.problem, outcome.detail); }

}  // namespace Parsing
