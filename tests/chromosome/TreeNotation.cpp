// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TreeNotation.h"

#include <charconv>
#include <stdexcept>

namespace TreeNotation {

namespace {

using RKA::ExpressionNode;

// Turns short text such as "((7+3)*25)" into expression trees and back, and checks that a tree is
// well formed. Parse runs a recursive-descent parser that assigns each number to a free index, and
// throws std::invalid_argument on bad text after freeing the nodes it has built. CheckInvariants
// walks a finished tree and returns the first violation as text, or an empty string.
// MakeChromosome joins parser and config to give tests a chromosome with a known tree.
constexpr int32_t kMaxDepth = 32;
constexpr int32_t kMaxNodes = 64;  // far beyond any valid tree; stops a walk of a cyclic structure

// Good for one text only, since the position and the used flags are never reset. It keeps a view
// of the text and a pointer to six numbers, so both must outlive it.
class Parser {
 public:
  Parser(std::string_view text, const int32_t* numbers) : text_(text), numbers_(numbers) {}

  ExpressionNode* ParseWhole() {
    ExpressionNode* tree = ParseTree(0);
    SkipSpaces();
    if (position_ != text_.size()) {
      // Fail throws, so the tree has to be freed first.
      RKA::FreeSubtree(tree);
      Fail("unexpected text after the tree");
    }
    return tree;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::invalid_argument("tree \"" + std::string(text_) + "\" at " + std::to_string(position_) + ": " + what);
  }

  void SkipSpaces() {
    while (position_ < text_.size() && text_[position_] == ' ') ++position_;
  }

  // Returns a zero character at the end, so callers can test the next character without a bounds
  // check.
  char Peek() const { return position_ < text_.size() ? text_[position_] : '\0'; }

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  // Number doubles as the answer for a character that is not an operator.
  static int32_t KindOf(char c) {
    switch (c) {
      case '+': return RKA::Add;
      case '-': return RKA::Subtract;
      case '*': return RKA::Multiply;
      case '/': return RKA::Divide;
      default: return RKA::Number;
    }
  }

  // The caller owns the returned tree. When the call throws, nothing it built is left behind, so
  // each level frees only its own operands.
  ExpressionNode* ParseTree(int32_t depth) {
    // Bounds the recursion: the outermost tree has depth 0, and a 33rd nested parenthesis is
    // rejected.
    if (depth > kMaxDepth) Fail("nested too deeply");
    SkipSpaces();
    char c = Peek();
    if (c == '(') {
      ++position_;
      ExpressionNode* left = ParseTree(depth + 1);
      SkipSpaces();
      int32_t kind = KindOf(Peek());
      if (kind == RKA::Number) {
        RKA::FreeSubtree(left);
        Fail("expected an operator");
      }
      ++position_;
      // Stays null until the right operand is complete, which tells the handler whether there is
      // one to free. For "(7+3" both leaves exist when the missing parenthesis is found.
      ExpressionNode* right = nullptr;
      try {
        right = ParseTree(depth + 1);
        SkipSpaces();
        if (Peek() != ')') Fail("expected ')'");
      } catch (...) {
        RKA::FreeSubtree(left);
        if (right) RKA::FreeSubtree(right);
        throw;
      }
      ++position_;
      return RKA::MakeOperator(kind, left, right);
    }
    // A letter names its index directly and is not checked against earlier use, so "(a+a)" parses
    // and CheckInvariants then reports index 0 as used twice.
    if (c >= 'a' && c <= 'f') {
      ++position_;
      int32_t index = c - 'a';
      used_[index] = true;
      return RKA::MakeLeaf(index);
    }
    if (IsDigit(c)) {
      std::size_t start = position_;
      while (IsDigit(Peek())) ++position_;
      int32_t value = 0;
      auto result = std::from_chars(text_.data() + start, text_.data() + position_, value);
      if (result.ec != std::errc()) Fail("number out of range");
      // Takes the lowest free index with this value. With numbers 7, 7, 3, 4, 1, 25 the text
      // "(7+7)" gets indexes 0 and 1, and a third 7 fails.
      for (int32_t index = 0; index < 6; ++index) {
        if (!used_[index] && numbers_[index] == value) {
          used_[index] = true;
          return RKA::MakeLeaf(index);
        }
      }
      Fail("no unused number " + std::to_string(value));
    }
    Fail(c == '\0' ? "unexpected end" : std::string("unexpected '") + c + "'");
  }

  std::string_view text_;
  const int32_t* numbers_;
  std::size_t position_ = 0;
  bool used_[6] = {false, false, false, false, false, false};
};

// The counters and flags span the whole recursion, so each tree needs a new instance.
struct InvariantWalk {
  int32_t nodes = 0;
  int32_t leaves = 0;
  bool seen[6] = {false, false, false, false, false, false};

  std::string Check(const ExpressionNode* node) {
    // Counting before following any link ends a walk around a cycle after 64 nodes.
    if (++nodes > kMaxNodes) return "more than " + std::to_string(kMaxNodes) + " nodes";
    if (node->kind == RKA::Number) {
      if (node->left || node->right) return "leaf " + std::to_string(node->numberIndex) + " has an operand";
      if (node->numberIndex < 0 || node->numberIndex > 5)
        return "leaf index " + std::to_string(node->numberIndex) + " outside 0..5";
      if (seen[node->numberIndex]) return "index " + std::to_string(node->numberIndex) + " used twice";
      seen[node->numberIndex] = true;
      ++leaves;
      return "";
    }
    if (node->kind < RKA::Add || node->kind > RKA::Divide) return "kind " + std::to_string(node->kind) + " unknown";
    if (node->numberIndex != -1) return "operator node with numberIndex " + std::to_string(node->numberIndex);
    if (!node->left || !node->right) return "operator node without both operands";
    if (node->left == node->right) return "operator node with the same node as both operands";
    for (const ExpressionNode* operand : {node->left, node->right}) {
      // Checked before descending. The root has no operator above it, so CheckInvariants tests its
      // parent separately.
      if (operand->parent != node) return "operand whose parent does not point back";
      std::string violation = Check(operand);
      if (!violation.empty()) return violation;
    }
    return "";
  }
};

}  // namespace

ExpressionNode* Parse(std::string_view text, const int32_t* numbers) { return Parser(text, numbers).ParseWhole(); }

std::string Print(const ExpressionNode* node, const int32_t* numbers) {
  std::string text;
  if (node) RKA::AppendTreeText(text, node, numbers);
  return text;
}

std::string CheckInvariants(const ExpressionNode* root) {
  // A missing tree is a violation too, so an empty result means that a tree exists.
  if (root == nullptr) return "no tree";
  if (root->parent != nullptr) return "root has a parent";
  InvariantWalk walk;
  std::string violation = walk.Check(root);
  if (!violation.empty()) return violation;
  if (walk.leaves > 6) return std::to_string(walk.leaves) + " leaves";
  return "";
}

// Sets only the numbers and the target; operations and parameters are left to the test.
TestConfig::TestConfig(std::array<int32_t, 6> numbers, int32_t target) {
  for (std::size_t i = 0; i < numbers.size(); ++i) config.numbers[i] = numbers[i];
  config.target = target;
}

// The chromosome keeps the address of the config, which must outlive it. The tree is neither
// normalised nor scored, so fitness stays 0 until UpdateFitness.
std::unique_ptr<RKA::RkaChromosome> MakeChromosome(RKA::RkaChromosomeConfig& config, std::string_view tree) {
  auto chromosome = std::make_unique<RKA::RkaChromosome>(&config);
  chromosome->root = Parse(tree, config.numbers);
  return chromosome;
}

}  // namespace TreeNotation
