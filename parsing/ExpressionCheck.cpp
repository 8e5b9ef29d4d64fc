// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "parsing/ExpressionCheck.h"

#include "parsing/ExpressionParser.h"
#include "parsing/ParseExceptions.h"

namespace Parsing {

namespace {

// Not whitespace, a digit, an operator or a parenthesis.
constexpr char kNotAllowed = '\xFF';

}  // namespace

std::string NarrowToBytes(std::u16string_view text) {
  // Starting from the refused byte leaves units above 255 as they are: U+0132 stays 0xFF instead
  // of becoming '2'. The length is unchanged, so error positions also index the original text.
  std::string bytes(text.size(), kNotAllowed);
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] <= 0xFF) bytes[i] = static_cast<char>(static_cast<unsigned char>(text[i]));
  return bytes;
}

CheckOutcome CheckText(std::u16string_view text, const std::array<int32_t, 6>& numbers) {
  std::map<int32_t, int32_t> uses;
  return CheckText(text, numbers, uses);
}

CheckOutcome CheckText(std::u16string_view text, const std::array<int32_t, 6>& numbers,
                       std::map<int32_t, int32_t>& uses) {
  // The parser keeps only a view of these bytes, so they must outlive it.
  const std::string bytes = NarrowToBytes(text);
  ExpressionParser parser(bytes, numbers);
  // Call this only once Evaluate has returned or thrown, as the counts grow while tokens are read.
  // It replaces the caller's map on success and failure alike, which is why the parser is declared
  // outside the try.
  const auto outcome = [&](CheckOutcome checked) {
    uses = parser.Uses();
    return checked;
  };
  try {
    const int32_t value = parser.Evaluate();
    return outcome({true, value, InputProblem::None, 0});
  } catch (const SyntaxException& e) {
    // With 3 drawn, "3+" ends after an operator and reports position 1, the last index.
    return outcome({false, 0, InputProblem::Syntax, e.position});
  } catch (const ArithmeticException&) {
    return outcome({false, 0, InputProblem::Arithmetic, 0});
  } catch (const InputException& e) {
    return outcome({false, 0, InputProblem::IllegalNumber, e.number});
  }
}

std::string StatusLine(InputProblem problem, int64_t detail) {
  switch (problem) {
    case InputProblem::None:
      return "Input: Correct!";
    case InputProblem::Syntax:
      return "Input: Syntax error at (" + std::to_string(detail) + ")!";
    case InputProblem::Arithmetic:
      return "Input: Division by zero or divisiond does not yield integer!";
    case InputProblem::IllegalNumber:
      return "Input: Illegal number used (" + std::to_string(detail) + ")!";
  }
  // Reached only when problem holds none of the enumerators.
  return {};
}

}  // namespace Parsing
