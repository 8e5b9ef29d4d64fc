// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NormalFormCheck.h"

#include "TreeNotation.h"

namespace TreeNotation {

namespace {

using RKA::ExpressionNode;

// Checks a tree by recursion from the root and hands back the first fault as text, or an empty
// string. Check goes down through the operators, testing divisions itself and passing the top of
// each + or * chain to CheckChain, which walks that chain's left spine.
bool IsChainKind(int32_t kind) { return kind == RKA::Add || kind == RKA::Multiply; }

std::string CheckChain(const ExpressionNode* top, const int32_t* numbers) {
  // Walk the left spine from the top: right operands from the largest down, then the
  // innermost left operand, which must be the smallest.
  const int32_t kind = top->kind;
  const ExpressionNode* node = top;
  int32_t previous = 0;
  // Marks that previous holds no operand yet; its starting 0 is not a bound, so the first right
  // operand is not compared.
  bool first = true;
  while (node->kind == kind) {
    if (node->right->kind == kind) return "chain operand on the right of " + Print(node, numbers);
    const int32_t value = RKA::EvaluateTree(node->right, numbers);
    if (!first && value > previous) return "chain out of order in " + Print(top, numbers);
    previous = value;
    first = false;
    node = node->left;
  }
  // The loop stops at the innermost left operand, still uncompared. In ( ( 2+3 )+5 ) it has seen
  // 5, then 3, and 2 is tested here; equal values pass.
  if (RKA::EvaluateTree(node, numbers) > previous) return "chain out of order in " + Print(top, numbers);
  return "";
}

std::string Check(const ExpressionNode* node, int32_t parentKind, const int32_t* numbers) {
  if (node->IsLeaf()) return "";
  // A node of its parent's kind belongs to a chain already walked from its top.
  if (IsChainKind(node->kind) && node->kind != parentKind) {
    std::string fault = CheckChain(node, numbers);
    if (!fault.empty()) return fault;
  }
  if (node->kind == RKA::Divide) {
    const int32_t divisor = RKA::EvaluateTree(node->right, numbers);
    // Must come before the remainder below, which is undefined for a zero divisor.
    if (divisor == 0) return "division by zero in " + Print(node, numbers);
    if (RKA::EvaluateTree(node->left, numbers) % divisor != 0) return "inexact division " + Print(node, numbers);
  }
  std::string fault = Check(node->left, node->kind, numbers);
  if (!fault.empty()) return fault;
  return Check(node->right, node->kind, numbers);
}

}  // namespace

std::string CheckNormalForm(const ExpressionNode* root, const int32_t* numbers) {
  // Number is no chain kind, so a + or * at the root counts as the top of its chain.
  return Check(root, RKA::Number, numbers);
}

}  // namespace TreeNotation
