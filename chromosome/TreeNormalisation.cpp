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

void CanonicaliseTree(const ExpressionNode* node, OperandTable& table, int32_t parentKind, const int32_t* numbers) {
  const bool sorted = IsChainKind(parentKind);

  if (node->kind == Number) {
    InsertOperand(table, numbers[node->numberIndex], MakeLeaf(node->numberIndex), sorted);
    return;
  }

  if (IsChainKind(node->kind) && node->kind == parentKind) {
    // Part of the parent's chain: its operands join the parent's table.
    CanonicaliseTree(node->left, table, node->kind, numbers);
    CanonicaliseTree(node->right, table, node->kind, numbers);
    return;
  }

  OperandTable operands;
  CanonicaliseTree(node->left, operands, node->kind, numbers);
  CanonicaliseTree(node->right, operands, node->kind, numbers);

  if (IsChainKind(node->kind)) {
    // Top of a chain: rebuild it left-leaning over its operands in ascending order.
    const OperandTable::Entry* entries = operands.entries;
    const int32_t last = operands.count - 1;
    int32_t value = entries[last].value;
    for (int32_t i = last - 1; i >= 0; --i) value = ApplyOperator(node->kind, value, entries[i].value);

    ExpressionNode* chain = MakeOperator(node->kind, entries[0].subtree, entries[1].subtree);
    for (int32_t i = 2; i <= last; ++i) chain = MakeOperator(node->kind, chain, entries[i].subtree);
    InsertOperand(table, value, chain, sorted);
    return;
  }

  // Subtraction and division keep their operand order.
  const OperandTable::Entry& left = operands.entries[0];
  const OperandTable::Entry& right = operands.entries[1];
  InsertOperand(table, ApplyOperator(node->kind, left.value, right.value),
                MakeOperator(node->kind, left.subtree, right.subtree), sorted);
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
  FreeSubtree(chromosome.root);
  chromosome.root = canonical.entries[0].subtree;
}

}  // namespace RKA
