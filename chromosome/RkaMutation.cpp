// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chromosome/RkaMutation.h"

#include "chromosome/RkaChromosome.h"
#include "chromosome/TreeNormalisation.h"
#include "chromosome/TreeOperations.h"
#include "engine/GaRandom.h"

namespace RKA {

namespace {

bool IsAncestorOf(const ExpressionNode* ancestor, const ExpressionNode* node) {
  for (const ExpressionNode* up = node->parent; up != nullptr; up = up->parent)
    if (up == ancestor) return true;
  return false;
}

// One node, the root included, uniformly: an operator gets a kind drawn from all four
// (possibly its own), a leaf the highest free number other than its own (none when the
// tree uses all six).
void ChangeNode(RkaChromosome& chromosome) {
  ExpressionNode* root = chromosome.root;
  const int32_t position = GaGlobalRandomIntegerGenerator.Generate(0, CountNodes(root) - 1);
  ExpressionNode* node = position == 0 ? root : NodeAtPreorderIndex(root, position);
  if (!node->IsLeaf()) {
    node->kind = GaGlobalRandomIntegerGenerator.Generate(Add, Divide);
    return;
  }
  AvailableNumbers available;
  MarkUsedNumbers(available, root, node);
  for (int32_t index = AvailableNumbers::kCount - 1; index >= 0; --index) {
    if (available.IsFree(index) && index != node->numberIndex) {
      node->numberIndex = index;
      return;
    }
  }
}

// Two non-root nodes, drawn again until neither contains the other; each then takes
// the other's place. Needs at least three nodes (the root's operands always qualify).
void ExchangeSubtrees(RkaChromosome& chromosome) {
  ExpressionNode* root = chromosome.root;
  const int32_t last = CountNodes(root) - 1;
  ExpressionNode* first;
  ExpressionNode* second;
  do {
    first = NodeAtPreorderIndex(root, GaGlobalRandomIntegerGenerator.Generate(1, last));
    second = NodeAtPreorderIndex(root, GaGlobalRandomIntegerGenerator.Generate(1, last));
  } while (first == second || IsAncestorOf(first, second) || IsAncestorOf(second, first));

  ExpressionNode* firstParent = first->parent;
  ExpressionNode* secondParent = second->parent;
  const bool firstIsLeft = firstParent->left == first;
  const bool secondIsLeft = secondParent->left == second;
  // When both hang under one node, they are its two operands and this swaps them.
  (firstIsLeft ? firstParent->left : firstParent->right) = second;
  (secondIsLeft ? secondParent->left : secondParent->right) = first;
  first->parent = secondParent;
  second->parent = firstParent;
}

}  // namespace

void RkaMutation::Apply(GaChromosome* chromosome) const {
  auto& rka = static_cast<RkaChromosome&>(*chromosome);
  // The float is drawn every time; the size is only looked at when it asks for an exchange.
  const float choice = GaGlobalRandomBoolGenerator.GetGenerator().GenerateFloat();
  if (choice < 0.5f || rka.GetSize() < 2)
    ChangeNode(rka);
  else
    ExchangeSubtrees(rka);
  NormaliseTree(rka);
}

}  // namespace RKA
