// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "parsing/ExpressionParser.h"

#include <algorithm>
#include <limits>

#include "parsing/ParseExceptions.h"

namespace Parsing {

namespace {

constexpr int32_t kNoOperator = -1;
constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();

static_assert(2 * ExpressionParser::kMaxTextLength + 1 <= std::size_t{kInt32Max},
              "every level must fit in 32 bits");

bool IsWhitespace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// The exact result taken modulo 2^32. Drawn numbers never come near the 32-bit
// range; with arbitrary numbers this keeps the arithmetic defined.
int32_t Wrap(int64_t exact) { return static_cast<int32_t>(exact); }

int32_t Apply(int32_t left, int32_t operatorCode, int32_t right) {
  switch (static_cast<OperatorCode>(operatorCode)) {
    case OperatorCode::Add:
      return Wrap(int64_t{left} + right);
    case OperatorCode::Subtract:
      return Wrap(int64_t{left} - right);
    case OperatorCode::Multiply:
      return Wrap(int64_t{left} * right);
    case OperatorCode::Divide:
      if (right == 0 || int64_t{left} % right != 0) throw ArithmeticException{};
      return Wrap(int64_t{left} / right);
  }
  throw ArithmeticException{};  // not reached: the reader only stores the four codes
}

}  // namespace

ExpressionParser::ExpressionParser(std::string_view text, const std::array<int32_t, 6>& numbers,
                                   std::size_t maxTextLength)
    : text(text), maxTextLength(std::min(maxTextLength, kMaxTextLength)) {
  for (int32_t number : numbers) {
    std::size_t i = 0;
    while (i < distinctNumbers && counts[i].number != number) ++i;
    if (i == distinctNumbers) counts[distinctNumbers++] = {number, 0};
    ++counts[i].uses;
  }
  entries.reserve(numbers.size());
}

bool ExpressionParser::TakeUse(int32_t number) {
  for (std::size_t i = 0; i < distinctNumbers; ++i) {
    if (counts[i].number != number) continue;
    if (counts[i].uses == 0) break;
    --counts[i].uses;
    ++counts[i].taken;
    return true;
  }
  refused = number;
  return false;
}

std::map<int32_t, int32_t> ExpressionParser::Uses() const {
  std::map<int32_t, int32_t> uses;
  for (std::size_t i = 0; i < distinctNumbers; ++i) {
    if (counts[i].taken > 0) uses[counts[i].number] = counts[i].taken;
  }
  if (refused) ++uses[*refused];
  return uses;
}

int ExpressionParser::PeekChar() const {
  if (readPosition >= text.size()) return kEndOfText;
  if (readPosition >= maxTextLength) return kBeyondBound;
  return static_cast<unsigned char>(text[readPosition]);
}

int ExpressionParser::ReadNonWhitespace() {
  while (IsWhitespace(PeekChar())) ++readPosition;
  int c = PeekChar();
  if (c != kEndOfText) ++readPosition;
  return c;
}

Token ExpressionParser::ReadToken() {
  int c = ReadNonWhitespace();
  if (c == kEndOfText) return {TokenKind::End, -1, static_cast<int32_t>(text.size()) - 1};
  // The read position never passes maxTextLength, so the start fits in 32 bits.
  const auto start = static_cast<int32_t>(readPosition - 1);
  switch (c) {
    case '(':
      return {TokenKind::OpenParen, -1, start};
    case ')':
      return {TokenKind::CloseParen, -1, start};
    case '+':
      return {TokenKind::Operator, static_cast<int32_t>(OperatorCode::Add), start};
    case '-':
      return {TokenKind::Operator, static_cast<int32_t>(OperatorCode::Subtract), start};
    case '*':
      return {TokenKind::Operator, static_cast<int32_t>(OperatorCode::Multiply), start};
    case '/':
      return {TokenKind::Operator, static_cast<int32_t>(OperatorCode::Divide), start};
    default:
      break;
  }
  if (!IsDigit(c)) throw SyntaxException{start};
  // A number too long for 32 bits saturates at the largest value, which is never drawn.
  int32_t value = c - '0';
  while (IsDigit(PeekChar())) {
    const int32_t digit = PeekChar() - '0';
    value = value > (kInt32Max - digit) / 10 ? kInt32Max : value * 10 + digit;
    ++readPosition;
  }
  return {TokenKind::Integer, value, start};
}

void ExpressionParser::HandleToken(const Token& token) {
  const bool lastHasOperator = !entries.empty() && entries.back().operatorCode != kNoOperator;
  const bool lastAwaitsOperator = !entries.empty() && entries.back().operatorCode == kNoOperator;
  switch (token.kind) {
    case TokenKind::OpenParen:
      // Not after a number or a closed parenthesis.
      if (lastAwaitsOperator) throw SyntaxException{token.position};
      depth += 2;
      break;
    case TokenKind::CloseParen:
      // Not without an open one, and not after an operator or an open parenthesis.
      if (depth < 2 || entries.empty() || lastHasOperator) throw SyntaxException{token.position};
      depth -= 2;
      break;
    case TokenKind::Integer:
      if (lastAwaitsOperator) throw SyntaxException{token.position};  // two numbers in a row
      if (!TakeUse(token.value)) throw InputException{token.value};
      entries.push_back({token.value, kNoOperator, -1});
      break;
    case TokenKind::Operator: {
      // No operator at the start, after an open parenthesis or after another operator.
      if (entries.empty() || lastHasOperator) throw SyntaxException{token.position};
      const auto code = static_cast<OperatorCode>(token.value);
      const bool binds = code == OperatorCode::Multiply || code == OperatorCode::Divide;
      entries.back().operatorCode = token.value;
      entries.back().level = depth + (binds ? 1 : 0);
      break;
    }
    case TokenKind::End:
      break;
  }
}

int32_t ExpressionParser::Evaluate() {
  Token token = ReadToken();
  for (; token.kind != TokenKind::End; token = ReadToken()) HandleToken(token);

  // Nothing but whitespace and open parentheses reads as 0.
  if (entries.empty()) return 0;
  if (depth > 0 || entries.back().operatorCode != kNoOperator) throw SyntaxException{token.position};
  return Reduce();
}

int32_t ExpressionParser::Reduce() {
  while (entries.size() > 1) {
    // The leftmost entry of highest level; the last entry has no operator and is never chosen.
    std::size_t chosen = 0;
    for (std::size_t i = 1; i + 1 < entries.size(); ++i)
      if (entries[i].level > entries[chosen].level) chosen = i;
    ParseEntry& entry = entries[chosen];
    const ParseEntry& neighbour = entries[chosen + 1];
    entry.value = Apply(entry.value, entry.operatorCode, neighbour.value);
    entry.operatorCode = neighbour.operatorCode;
    entry.level = neighbour.level;
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(chosen) + 1);
  }
  return entries.front().value;
}

}  // namespace Parsing
