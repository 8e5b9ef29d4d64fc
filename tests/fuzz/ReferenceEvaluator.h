// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A second, deliberately plain evaluator of the player's expression, written apart from
// parsing/ so that the fuzz test can hold the two against each other on every input.
//
// It reads code units (bytes and UTF-16 units alike). A unit is allowed only when it is
// one of the six whitespace characters, a digit, + - * / or a parenthesis, and only at
// an index below 2^30 - 1; any other unit is a syntax error at its own index. The token
// pass is a two-state machine that walks the text one unit at a time; the value comes
// from a recursive descent with the usual precedence over the tokens it kept.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ReferenceEvaluation {

enum class OutcomeKind { Value, Syntax, Input, Arithmetic };

struct Outcome {
  OutcomeKind kind;
  // The value, the syntax error's position or the illegal number; 0 for Arithmetic.
  int32_t member;

  bool operator==(const Outcome&) const = default;
};

Outcome Evaluate(const std::vector<uint32_t>& units, const std::array<int32_t, 6>& numbers);

// The status line the window shows for the outcome.
std::string StatusLine(const Outcome& outcome);

// "value 32", "syntax error at 4", ... for reports.
std::string Describe(const Outcome& outcome);

}  // namespace ReferenceEvaluation
