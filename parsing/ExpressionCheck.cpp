#include "parsing/ExpressionCheck.h"

#include "parsing/Evaluator.h"
#include "parsing/ParseExceptions.h"

namespace Parsing {

namespace {

// Not whitespace, a digit, an operator or a parenthesis.
constexpr char kNotAllowed = '\xFF';

}  // namespace

std::string NarrowToBytes(std::u16string_view text) {
  std::string bytes(text.size(), kNotAllowed);
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] <= 0xFF) bytes[i] = static_cast<char>(static_cast<unsigned char>(text[i]));
  return bytes;
}

CheckOutcome CheckText(std::u16string_view text, const std::array<int32_t, 6>& numbers) {
  try {
    return {true, Evaluate(NarrowToBytes(text), numbers), kCorrectStatus};
  } catch (const SyntaxException& e) {
    return {false, 0, "Input: Syntax error at (" + std::to_string(e.position) + ")!"};
  } catch (const ArithmeticException&) {
    return {false, 0, "Input: Division by zero or divisiond does not yield integer!"};
  } catch (const InputException& e) {
    return {false, 0, "Input: Illegal number used (" + std::to_string(e.number) + ")!"};
  }
}

}  // namespace Parsing
