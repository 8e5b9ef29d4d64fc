#pragma once
// The check of the player's expression as the window and the command line show it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Parsing {

// One byte per UTF-16 code unit: its low 8 bits, except that a unit above 255
// becomes a byte that is no allowed character, so it stays a syntax error at its
// own index instead of reading as the digit or operator of its low byte.
std::string NarrowToBytes(std::u16string_view text);

// The status line of a well-formed expression (also the line of a new game).
inline constexpr const char* kCorrectStatus = "Input: Correct!";

struct CheckOutcome {
  bool correct;
  // The expression's value when correct, 0 otherwise.
  int32_t value;
  // "Input: Correct!" or the error's status line.
  std::string status;
};

// Narrows the text, evaluates it over the numbers and gives the status line.
CheckOutcome CheckText(std::u16string_view text, const std::array<int32_t, 6>& numbers);

}  // namespace Parsing
