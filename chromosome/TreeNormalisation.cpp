// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chromosome/TreeNormalisation.h"

#include "chromosome/RkaChromosome.h"

namespace RKA {

namespace {

bool IsChainKind(int32_t kind) { return kind == Add || kind == Multiply; }

// The entry of a subtree's own top node is always the last one it added.
int32_t LastValue(const OperandTable& table) { return table.entries[table.count - 1].value; }

// Prunes one operand of node (through its left or right link) and, when the pass
// names a node below it, hangs that node in the operand's place.
void PruneOperand(ExpressionNode* node, ExpressionNode*& operand, OperandTable& table, const int32_t* numbers) {
  ExpressionNode* replacement = PruneRedundantNodes(operand, table, numbers);
  if (replacement == nullptr) return;
  ExpressionNode* old = operand;
  DetachSubtree(replacement);
  operand = replacement;
  replacement->parent = node;
  old->parent = nullptr;
  FreeSubtree(old);
}

// Makes node an operator of the given kind over two operands, with no parent yet.
ExpressionNode* Relink(ExpressionNode* node, int32_t kind, ExpressionNode* left, ExpressionNode* right) {
  node->kind = kind;
  node->numberIndex = -1;
  node->left = left;
  node->right = right;
  node->parent = nullptr;
  left->parent = node;
  right->parent = node;
  return node;
}

}  // namespace

void InsertOperand(OperandTable& table, int32_t value, ExpressionNode* subtree, bool sorted) {
  int32_t position = table.count;
  if (sorted) {
    while (position > 0 && table.entries[position - 1].value > value) {
      table.entries[position] = table.entries[position - 1];
      --position;
    }
  }
  table.entries[position] = {value, subtree};
  ++table.count;
}

ExpressionNode* PruneRedundantNodes(ExpressionNode* node, OperandTable& table, const int32_t* numbers) {
  if (node->kind == Number) {
    InsertOperand(table, numbers[node->numberIndex], node, false);
    return nullptr;
  }

  OperandTable below;
  PruneOperand(node, node->left, below, numbers);
  const int32_t a = LastValue(below);
  PruneOperand(node, node->right, below, numbers);
  const int32_t b = LastValue(below);
  const int32_t value = ApplyOperator(node->kind, a, b);

  // The right operand's entries come last, so among nodes of equal value the scan
  // meets the right operand's group first.
  for (int32_t i = below.count - 1; i >= 0; --i) {
    if (below.entries[i].value == value) {
      ExpressionNode* found = below.entries[i].subtree;
      PruneRedundantNodes(found, table, numbers);
      return found;
    }
  }

  for (int32_t i = below.count - 1; i >= 0; --i) InsertOperand(table, below.entries[i].value, below.entries[i].subtree, false);
  InsertOperand(table, value, node, false);
  return nullptr;
}

void CanonicaliseTree(ExpressionNode* node, OperandTable& table, int32_t parentKind, const int32_t* numbers) {
  const bool sorted = IsChainKind(parentKind);
  const int32_t kind = node->kind;

  if (kind == Number) {
    node->parent = nullptr;
    InsertOperand(table, numbers[node->numberIndex], node, sorted);
    return;
  }

  // Every link of the node is read before the node is relinked.
  ExpressionNode* left = node->left;
  ExpressionNode* right = node->right;
  if (IsChainKind(kind) && kind == parentKind) {
    // Part of the parent's chain: its operands join the parent's table, and the node
    // serves the chain's rebuild.
    CanonicaliseTree(left, table, kind, numbers);
    CanonicaliseTree(right, table, kind, numbers);
    table.spares[table.spareCount++] = node;
    return;
  }

  OperandTable operands;
  CanonicaliseTree(left, operands, kind, numbers);
  CanonicaliseTree(right, operands, kind, numbers);

  if (IsChainKind(kind)) {
    // Top of a chain: rebuild it left-leaning over its operands in ascending order,
    // from the chain's own operator nodes (one fewer than its operands, the top last).
    const OperandTable::Entry* entries = operands.entries;
    const int32_t last = operands.count - 1;
    int32_t value = entries[last].value;
    for (int32_t i = last - 1; i >= 0; --i) value = ApplyOperator(kind, value, entries[i].value);

    int32_t spare = 0;
    auto nextNode = [&]() { return spare < operands.spareCount ? operands.spares[spare++] : node; };
    ExpressionNode* chain = Relink(nextNode(), kind, entries[0].subtree, entries[1].subtree);
    for (int32_t i = 2; i <= last; ++i) chain = Relink(nextNode(), kind, chain, entries[i].subtree);
    InsertOperand(table, value, chain, sorted);
    return;
  }

  // Subtraction and division keep their operand order.
  const OperandTable::Entry& first = operands.entries[0];
  const OperandTable::Entry& second = operands.entries[1];
  InsertOperand(table, ApplyOperator(kind, first.value, second.value), Relink(node, kind, first.subtree, second.subtree),
                sorted);
}

void NormaliseTree(RkaChromosome& chromosome) {
  if (chromosome.root == nullptr) return;
  const int32_t* numbers = chromosome.Numbers();

  OperandTable pruned;
  if (ExpressionNode* replacement = PruneRedundantNodes(chromosome.root, pruned, numbers)) {
    DetachSubtree(replacement);
    FreeSubtree(chromosome.root);
    chromosome.root = replacement;
  }

  OperandTable canonical;
  CanonicaliseTree(chromosome.root, canonical, kNoParentKind, numbers);
  chromosome.root = canonical.entries[0].subtree;
}

}  // namespace RKA
