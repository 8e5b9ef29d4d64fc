// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chromosome/TreeOperations.h"

namespace RKA {

namespace {

// Pre-order walk that counts down; the node reached at 0 is the answer.
const ExpressionNode* FindPreorder(const ExpressionNode* node, int32_t& counter) {
  if (counter == 0) return node;
  --counter;
  if (node->IsLeaf()) return nullptr;
  if (const ExpressionNode* found = FindPreorder(node->left, counter)) return found;
  return FindPreorder(node->right, counter);
}

}  // namespace

int32_t AvailableNumbers::HighestFree() const {
  for (int32_t index = kCount - 1; index >= 0; --index)
    if (free[index]) return index;
  return -1;
}

void MarkUsedNumbers(AvailableNumbers& available, const ExpressionNode* node, const ExpressionNode* excluded) {
  if (node == excluded) return;
  if (node->IsLeaf()) {
    available.Claim(node->numberIndex);
    return;
  }
  MarkUsedNumbers(available, node->left, excluded);
  MarkUsedNumbers(available, node->right, excluded);
}

const ExpressionNode* NodeAtPreorderIndex(const ExpressionNode* node, int32_t index) {
  return FindPreorder(node, index);
}

ExpressionNode* NodeAtPreorderIndex(ExpressionNode* node, int32_t index) {
  // The walk only reads; the node found belongs to the caller's non-const tree.
  return const_cast<ExpressionNode*>(FindPreorder(node, index));
}

}  // namespace RKA
