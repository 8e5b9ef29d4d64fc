// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReferenceEvaluator.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace ReferenceEvaluation {

namespace {

// Units at this index or beyond are not read.
constexpr std::size_t kLongestText = (std::size_t{1} << 30) - 1;
// The largest int32_t. ReadItems clamps to it after each digit, so a number of any length stays
// within 64 bits while it is built and survives the cast to int32_t.
constexpr int64_t kLargest = 2147483647;

// Classify never returns End; ReadItems supplies it for the step past the last unit.
enum class Symbol { Space, Digit, Open, Close, Plus, Minus, Times, Over, Other, End };

// The index is tested before the unit, so even a space or a digit too far along counts as Other.
Symbol Classify(uint32_t unit, std::size_t index) {
  if (index >= kLongestText) return Symbol::Other;
  switch (unit) {
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
      return Symbol::Space;
    case '(':
      return Symbol::Open;
    case ')':
      return Symbol::Close;
    case '+':
      return Symbol::Plus;
    case '-':
      return Symbol::Minus;
    case '*':
      return Symbol::Times;
    case '/':
      return Symbol::Over;
    default:
      return unit >= '0' && unit <= '9' ? Symbol::Digit : Symbol::Other;
  }
}

// What the token pass keeps for the descent: a number, a parenthesis or an operator.
struct Item {
  Symbol symbol;
  // Meaningful only with Symbol::Digit; 0 in the other items.
  int32_t number;
};

// Ends the evaluation early with an outcome.
struct Stop {
  Outcome outcome;
};

// Thrown by Combine from any depth of the descent; Evaluate turns it into the Arithmetic outcome.
struct DivisionFails {};

// Reduces modulo 2^32 through the unsigned types: 2147483647 + 1 comes out as -2147483648.
int32_t Wrap(int64_t exact) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(exact))); }

int32_t Combine(int32_t left, Symbol operation, int32_t right) {
  switch (operation) {
    case Symbol::Plus:
      return Wrap(int64_t{left} + int64_t{right});
    case Symbol::Minus:
      return Wrap(int64_t{left} - int64_t{right});
    case Symbol::Times:
      return Wrap(int64_t{left} * int64_t{right});
    case Symbol::Over:
      // Must precede the remainder below, which is undefined for a zero divisor.
      if (right == 0) throw DivisionFails{};
      // In 64 bits -2147483648 / -1 does not overflow; Wrap then brings 2147483648 back to
      // -2147483648. A remainder, as in 7 / 2, fails the division.
      if (int64_t{left} % int64_t{right} != 0) throw DivisionFails{};
      return Wrap(int64_t{left} / int64_t{right});
    default:
      std::fprintf(stderr, "reference evaluator: combining with a non-operator\n");
      std::abort();
  }
}

// The token pass. Expects an operand (a number or an open parenthesis) at the start,
// after an operator and after an open parenthesis; expects an operator (or a close
// parenthesis) after a number and after a close parenthesis.
std::vector<Item> ReadItems(const std::vector<uint32_t>& units, const std::array<int32_t, 6>& numbers) {
  // How often each number may still be used. A number drawn twice starts at 2; one not drawn
  // starts at 0 on first lookup, so its first use already takes it below zero.
  std::map<int32_t, int32_t> usesLeft;
  for (int32_t number : numbers) usesLeft[number] += 1;

  std::vector<Item> items;
  bool expectOperand = true;
  bool sawNumber = false;
  int64_t open = 0;

  bool inNumber = false;
  int64_t number = 0;
  std::size_t numberStart = 0;

  const auto syntaxAt = [](std::size_t index) { return Stop{{OutcomeKind::Syntax, static_cast<int32_t>(index)}}; };

  // Runs one step past the end, so that a number ending the text is finished by the same code as
  // one followed by another unit.
  for (std::size_t i = 0; i <= units.size(); ++i) {
    const Symbol symbol = i < units.size() ? Classify(units[i], i) : Symbol::End;
    if (inNumber) {
      if (symbol == Symbol::Digit) {
        number = number * 10 + (units[i] - '0');
        if (number > kLargest) number = kLargest;
        continue;
      }
      // A number is judged only at the unit after it, which then goes on to the switch below. A
      // fault in the number is thus reported before one in that unit: "5x" without a drawn 5 is
      // illegal number 5, not a syntax error at 1.
      inNumber = false;
      // Position comes before use: "3 4" is a syntax error at 2 whether or not 4 was drawn.
      if (!expectOperand) throw syntaxAt(numberStart);
      const auto value = static_cast<int32_t>(number);
      usesLeft[value] -= 1;
      if (usesLeft[value] < 0) throw Stop{{OutcomeKind::Input, value}};
      items.push_back({Symbol::Digit, value});
      expectOperand = false;
      sawNumber = true;
    }
    switch (symbol) {
      case Symbol::Space:
        break;
      case Symbol::Digit:
        inNumber = true;
        number = units[i] - '0';
        numberStart = i;
        break;
      case Symbol::Open:
        if (!expectOperand) throw syntaxAt(i);
        ++open;
        items.push_back({symbol, 0});
        break;
      case Symbol::Close:
        // The second test rejects "()" and "(3+)", where an operand is still due.
        if (open == 0 || expectOperand) throw syntaxAt(i);
        --open;
        items.push_back({symbol, 0});
        break;
      case Symbol::Plus:
      case Symbol::Minus:
      case Symbol::Times:
      case Symbol::Over:
        // There is no unary sign: "-3" is a syntax error at 0.
        if (expectOperand) throw syntaxAt(i);
        expectOperand = true;
        items.push_back({symbol, 0});
        break;
      case Symbol::Other:
        throw syntaxAt(i);
      case Symbol::End:
        break;
    }
  }
  // Reached with nothing but whitespace and open parentheses, so "((" gives no items either. Has
  // to come before the check below, which would reject such a text.
  if (!sawNumber) return {};
  // The end of the text counts as its last index.
  if (open > 0 || expectOperand) throw Stop{{OutcomeKind::Syntax, static_cast<int32_t>(units.size()) - 1}};
  return items;
}

// expression = term { ("+" | "-") term }; term = factor { ("*" | "/") factor };
// factor = number | "(" expression ")".
class Descent {
 public:
  // Keeps a reference: the items must outlive the descent.
  explicit Descent(const std::vector<Item>& items) : items_(items) {}

  // Good for one call, since at_ is not set back. Items left over mean that the two passes
  // disagree on the grammar.
  int32_t Whole() {
    const int32_t value = Expression();
    if (at_ != items_.size()) Broken("items left over");
    return value;
  }

 private:
  // Aborts instead of returning an outcome, because ReadItems should already have rejected such a
  // text.
  [[noreturn]] static void Broken(const char* what) {
    std::fprintf(stderr, "reference evaluator: the token pass let through a malformed text (%s)\n", what);
    std::abort();
  }

  bool At(Symbol symbol) const { return at_ < items_.size() && items_[at_].symbol == symbol; }

  int32_t Expression() {
    int32_t value = Term();
    while (At(Symbol::Plus) || At(Symbol::Minus)) {
      const Symbol operation = items_[at_++].symbol;
      // Folding into value as it goes makes operators of equal rank group to the left: 8-3-2 is
      // (8-3)-2 = 3.
      value = Combine(value, operation, Term());
    }
    return value;
  }

  int32_t Term() {
    int32_t value = Factor();
    while (At(Symbol::Times) || At(Symbol::Over)) {
      const Symbol operation = items_[at_++].symbol;
      value = Combine(value, operation, Factor());
    }
    return value;
  }

  int32_t Factor() {
    if (At(Symbol::Digit)) return items_[at_++].number;
    if (!At(Symbol::Open)) Broken("no operand");
    ++at_;
    const int32_t value = Expression();
    if (!At(Symbol::Close)) Broken("no close parenthesis");
    ++at_;
    return value;
  }

  const std::vector<Item>& items_;
  std::size_t at_ = 0;
};

}  // namespace

// The whole text is read before anything is computed, so a syntax error or an illegal number wins
// over a failing division: "(3/2" with both numbers drawn is a syntax error at 3, not an
// arithmetic error.
Outcome Evaluate(const std::vector<uint32_t>& units, const std::array<int32_t, 6>& numbers) {
  std::vector<Item> items;
  try {
    items = ReadItems(units, numbers);
  } catch (const Stop& stop) {
    return stop.outcome;
  }
  // Without items the descent would abort for want of an operand; such a text counts as 0.
  if (items.empty()) return {OutcomeKind::Value, 0};
  try {
    return {OutcomeKind::Value, Descent(items).Whole()};
  } catch (const DivisionFails&) {
    return {OutcomeKind::Arithmetic, 0};
  }
}

// A Value outcome gives the same text whatever the value; only Syntax and Input show their member.
std::string StatusLine(const Outcome& outcome) {
  char line[96];
  switch (outcome.kind) {
    case OutcomeKind::Value:
      return "Input: Correct!";
    case OutcomeKind::Syntax:
      std::snprintf(line, sizeof line, "Input: Syntax error at (%d)!", static_cast<int>(outcome.member));
      return line;
    case OutcomeKind::Input:
      std::snprintf(line, sizeof line, "Input: Illegal number used (%d)!", static_cast<int>(outcome.member));
      return line;
    case OutcomeKind::Arithmetic:
      return "Input: Division by zero or divisiond does not yield integer!";
  }
  return "";
}

// Unlike StatusLine, includes the value, so that outcomes differing only in it read differently.
std::string Describe(const Outcome& outcome) {
  switch (outcome.kind) {
    case OutcomeKind::Value:
      return "value " + std::to_string(outcome.member);
    case OutcomeKind::Syntax:
      return "syntax error at " + std::to_string(outcome.member);
    case OutcomeKind::Input:
      return "illegal number " + std::to_string(outcome.member);
    case OutcomeKind::Arithmetic:
      return "arithmetic error";
  }
  return "";
}

}  // namespace ReferenceEvaluation
