// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tree walks shared by crossover and mutation: which drawn numbers a tree leaves free,
// and the node at a pre-order position.

#include <cstdint>

#include "chromosome/ExpressionTree.h"

namespace RKA {

// One flag per drawn-number index 0..5: set while the number is free, cleared once a
// leaf uses it. Numbers are told apart by index, so two drawn 7s are two numbers.
struct AvailableNumbers {
  static constexpr int32_t kCount = 6;
  bool free[kCount] = {true, true, true, true, true, true};

  bool IsFree(int32_t index) const { return free[index]; }
  void Claim(int32_t index) { free[index] = false; }
  // The highest free index, or -1 when all six are used.
  int32_t HighestFree() const;
};

// Clears the flag of every leaf under node except the leaves inside excluded's subtree
// (excluded may be null or any node of the tree; it is never entered).
void MarkUsedNumbers(AvailableNumbers& available, const ExpressionNode* node, const ExpressionNode* excluded);

// The node at position index in the pre-order of the subtree under node (node itself
// is 0, a node comes before its left subtree, the left subtree before the right one).
// The index must lie inside the subtree; past its end the result is null.
ExpressionNode* NodeAtPreorderIndex(ExpressionNode* node, int32_t index);
const ExpressionNode* NodeAtPreorderIndex(const ExpressionNode* node, int32_t index);

}  // namespace RKA
