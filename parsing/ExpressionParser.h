// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of one evaluation of the player's expression.
//
// The text is read as a flat list of entries, each a number with the operator that
// follows it and that operator's binding level (2 per open parenthesis, plus 1 for
// * and /). The list is then reduced by repeatedly combining the leftmost entry of
// highest level with its right neighbour. Every number consumes one of the six drawn
// uses, so the list never holds more than six entries and the reduction costs a
// constant; the token pass is one scan of the text.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "parsing/Token.h"

namespace Parsing {

struct ParseEntry {
  int32_t value;
  // The OperatorCode that follows this value; -1 while none has been read.
  int32_t operatorCode;
  // The binding level of that operator; -1 while there is none.
  int32_t level;
};

class ExpressionParser {
 public:
  // The longest text that is read. A character at this index or beyond is not
  // allowed (a SyntaxException at this index). The bound keeps every position and
  // every level inside 32 bits: depth + 1 <= 2 * kMaxTextLength + 1.
  static constexpr std::size_t kMaxTextLength = (std::size_t{1} << 30) - 1;

  // maxTextLength is capped at kMaxTextLength; a smaller one lets tests reach the bound.
  ExpressionParser(std::string_view text, const std::array<int32_t, 6>& numbers,
                   std::size_t maxTextLength = kMaxTextLength);

  // Reads and reduces the whole text. Throws SyntaxException, InputException or
  // ArithmeticException. Call once per parser.
  int32_t Evaluate();
  // How often each number was read: after Evaluate has returned, every use in the text;
  // after it has thrown, the uses up to the error, one beyond the drawn count included
  // when a number was used too often.
  std::map<int32_t, int32_t> Uses() const;

 private:
  // The token reader. PeekChar gives the character at the read position as 0 to 255,
  // kEndOfText at the end, or kBeyondBound at maxTextLength.
  static constexpr int kEndOfText = -1;
  static constexpr int kBeyondBound = -2;
  int PeekChar() const;
  // Skips whitespace, then returns the next character and advances past it (at the
  // end of the text it returns kEndOfText and stays).
  int ReadNonWhitespace();
  Token ReadToken();

  void HandleToken(const Token& token);
  int32_t Reduce();
  // Takes one use of a number; false when none is left (it was not drawn, or not as often).
  bool TakeUse(int32_t number);

  // The uses left of each distinct drawn number; a number not among them has none.
  struct NumberUses {
    int32_t number;
    int32_t uses;
    int32_t taken = 0;
  };

  std::string_view text;
  std::size_t readPosition = 0;
  std::size_t maxTextLength;
  std::array<NumberUses, 6> counts{};
  std::size_t distinctNumbers = 0;
  // The number whose use was refused, if reading stopped there.
  std::optional<int32_t> refused;
  std::vector<ParseEntry> entries;
  int32_t depth = 0;
};

}  // namespace Parsing
