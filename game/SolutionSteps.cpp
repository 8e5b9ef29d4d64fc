// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SolutionSteps.h"

#include <charconv>
#include <limits>
#include <utility>

#include "parsing/Distance.h"
#include "solver/ExhaustiveSearch.h"

namespace Game {
namespace {

// A recursive reading of "( operand op operand )" and numbers, blanks anywhere
// between tokens. The exhaustive search's answers nest at most five deep.
class StepReader {
 public:
  explicit StepReader(std::string_view text) : text_(text) {}

  // Succeeds only if one operand spans the whole text: blanks may follow it, but "1 2" gives
  // nothing. The steps are moved out and the position is not rewound, so a reader serves for one
  // call.
  std::optional<std::vector<SolutionStep>> ReadAll() {
    if (!Operand()) return std::nullopt;
    SkipBlanks();
    if (position_ != text_.size()) return std::nullopt;
    return std::move(steps_);
  }

 private:
  // Bounds the recursion of Operand(), so that a long run of opening parentheses fails at the 65th
  // level instead of exhausting the stack.
  static constexpr int kMaxDepth = 64;

  void SkipBlanks() {
    while (position_ < text_.size() && text_[position_] == ' ') ++position_;
  }

  bool Peek(char c) {
    SkipBlanks();
    return position_ < text_.size() && text_[position_] == c;
  }

  // Reads one operand into value_: a number, or a parenthesised operation whose
  // step is appended after those of its operands.
  bool Operand() {
    if (Peek('(')) {
      if (++depth_ > kMaxDepth) return false;
      ++position_;
      if (!Operand()) return false;
      // Copied at once, because reading the right operand overwrites value_. In "( ( 9-7 )*25 )"
      // the inner call appends 9 - 7 = 2 and leaves 2 here; then 25 is read and 2 * 25 = 50 is
      // appended.
      const int32_t left = value_;
      SkipBlanks();
      if (position_ >= text_.size()) return false;
      const char op = text_[position_++];
      if (!Operand()) return false;
      const int32_t right = value_;
      if (!Peek(')')) return false;
      ++position_;
      --depth_;
      const std::optional<int32_t> result = Apply(left, op, right);
      if (!result) return false;
      steps_.push_back({left, op, right, *result});
      value_ = *result;
      return true;
    }
    SkipBlanks();
    const char* begin = text_.data() + position_;
    const char* end = text_.data() + text_.size();
    // from_chars would accept a minus sign, so the first character must be a digit: a negative
    // value can only come from a step.
    if (begin == end || *begin < '0' || *begin > '9') return false;
    const auto [next, error] = std::from_chars(begin, end, value_);
    if (error != std::errc{}) return false;
    position_ += static_cast<std::size_t>(next - begin);
    return true;
  }

  // Takes 64-bit operands so that the operation itself cannot overflow: the product of two 32-bit
  // values is at most 2^62 in size, and the range check below sees the exact result.
  static std::optional<int32_t> Apply(int64_t left, char op, int64_t right) {
    int64_t result = 0;
    switch (op) {
      case '+':
        result = left + right;
        break;
      case '-':
        result = left - right;
        break;
      case '*':
        result = left * right;
        break;
      case '/':
        // Zero is ruled out first, since % by zero is undefined. 8 / 2 gives 4; 7 / 2 leaves 1 and
        // is refused.
        if (right == 0 || left % right != 0) return std::nullopt;
        result = left / right;
        break;
      default:
        return std::nullopt;
    }
    if (result < std::numeric_limits<int32_t>::min() || result > std::numeric_limits<int32_t>::max()) {
      return std::nullopt;
    }
    return static_cast<int32_t>(result);
  }

  std::string_view text_;
  std::size_t position_ = 0;
  int depth_ = 0;
  int32_t value_ = 0;
  std::vector<SolutionStep> steps_;
};

}  // namespace

std::optional<std::vector<SolutionStep>> SolutionSteps(std::string_view expression) {
  return StepReader(expression).ReadAll();
}

WorkedSolution WorkOut(const DrawnNumbers& drawn) {
  const Exhaustive::BestAnswer best = Exhaustive::FindBestAnswer(NumbersOf(drawn), drawn[kTargetIndex]);
  return WorkOut(best.expression, best.value, drawn[kTargetIndex]);
}

WorkedSolution WorkOut(std::string expression, int32_t value, int32_t target) {
  // The search prints only exact operations on values within 32 bits, which always
  // read as steps.
  std::vector<SolutionStep> steps = SolutionSteps(expression).value_or(std::vector<SolutionStep>{});
  // The expression is moved only now, after its steps were read from it.
  return {std::move(expression), value, Parsing::Distance(value, target), std::move(steps)};
}

std::string EnglishStep(const SolutionStep& step) {
  return std::to_string(step.left) + ' ' + step.op + ' ' + std::to_string(step.right) + " = " +
         std::to_string(step.result);
}

}  // namespace Game
