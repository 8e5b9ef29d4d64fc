// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// RkaChromosome's neighbours for the local search: single changes of a leaf or an
// operator, then trees grown by one unused number at one of their nodes. A tree one
// number short of the answer is often one grown neighbour away from it.

#include <array>
#include <memory>

#include "chromosome/RkaChromosome.h"
#include "chromosome/TreeNormalisation.h"
#include "chromosome/TreeOperations.h"

namespace RKA {

namespace {

constexpr int32_t kNumbers = AvailableNumbers::kCount;

// The six ways of growing a subtree x by a number n: x+n, x*n, x-n, n-x, x/n, n/x.
struct GrowForm {
  int32_t kind;
  bool numberFirst;
};
constexpr std::array<GrowForm, 6> kGrowForms = {{{Add, false},
                                                 {Multiply, false},
                                                 {Subtract, false},
                                                 {Subtract, true},
                                                 {Divide, false},
                                                 {Divide, true}}};
constexpr auto kFormCount = int32_t(kGrowForms.size());

int32_t CountLeaves(const ExpressionNode* node) {
  return node->IsLeaf() ? 1 : CountLeaves(node->left) + CountLeaves(node->right);
}

// The sizes that number a tree's neighbours, from one count of its nodes and leaves.
struct NeighbourSizes {
  explicit NeighbourSizes(const ExpressionNode* root) : nodes(CountNodes(root)), leaves(CountLeaves(root)) {}

  int32_t FreeNumbers() const { return kNumbers - leaves; }
  // (6 - leaves) per leaf, 3 per operator.
  int32_t Changes() const { return leaves * FreeNumbers() + (nodes - leaves) * (Divide - Add); }
  // The changes, then (6 - leaves) * 6 grown trees per node.
  int32_t Count() const { return Changes() + nodes * FreeNumbers() * kFormCount; }

  int32_t nodes;
  int32_t leaves;
};

// Makes the change at index (below Changes()) to tree, a copy of the neighbour's
// origin, whose free numbers are available: nodes in pre-order, a leaf's free numbers
// in ascending order, an operator's other kinds in the order of their values.
void ChangeOneNode(ExpressionNode* tree, const AvailableNumbers& available, int32_t nodes, int32_t index) {
  for (int32_t position = 0; position < nodes; ++position) {
    ExpressionNode* node = NodeAtPreorderIndex(tree, position);
    if (node->IsLeaf()) {
      for (int32_t number = 0; number < kNumbers; ++number)
        if (available.IsFree(number) && index-- == 0) {
          node->numberIndex = number;
          return;
        }
    } else {
      for (int32_t kind = Add; kind <= Divide; ++kind)
        if (kind != node->kind && index-- == 0) {
          node->kind = kind;
          return;
        }
    }
  }
}

// The free number at ordinal among the free ones, in ascending order of index.
int32_t FreeNumberAt(const AvailableNumbers& available, int32_t ordinal) {
  for (int32_t number = 0; number < kNumbers; ++number)
    if (available.IsFree(number) && ordinal-- == 0) return number;
  return -1;
}

// Puts an operator of the form over node and a new leaf of number in node's place in
// tree; returns the tree's root, which is the new operator when node was the root.
ExpressionNode* GrowAt(ExpressionNode* tree, ExpressionNode* node, int32_t number, const GrowForm& form) {
  ExpressionNode* parent = node->parent;
  const bool wasLeft = parent != nullptr && parent->left == node;
  std::unique_ptr<ExpressionNode, void (*)(ExpressionNode*)> added(MakeLeaf(number), FreeSubtree);
  // Nothing is relinked before both new nodes exist: a failed allocation leaves the tree whole.
  ExpressionNode* grown = form.numberFirst ? MakeOperator(form.kind, added.get(), node)
                                           : MakeOperator(form.kind, node, added.get());
  added.release();
  grown->parent = parent;
  if (parent == nullptr) return grown;
  (wasLeft ? parent->left : parent->right) = grown;
  return tree;
}

}  // namespace

int32_t RkaChromosome::GetNeighbourCount() const { return root ? NeighbourSizes(root).Count() : 0; }

GaChromosomePtr RkaChromosome::MakeNeighbour(int32_t index) const {
  if (!root || index < 0) return GaChromosomePtr();
  const NeighbourSizes sizes(root);
  if (index >= sizes.Count()) return GaChromosomePtr();
  AvailableNumbers available;
  MarkUsedNumbers(available, root, nullptr);

  GaSmartPtr<RkaChromosome> neighbour = GaMakeSmart<RkaChromosome>(static_cast<RkaChromosomeConfig*>(config));
  neighbour->fitness = fitness;
  neighbour->root = CopySubtree(root);
  if (index < sizes.Changes()) {
    ChangeOneNode(neighbour->root, available, sizes.nodes, index);
  } else {
    // Grown trees: node by node in pre-order, each with its free numbers, each in the six forms.
    const int32_t grown = index - sizes.Changes();
    const GrowForm& form = kGrowForms[std::size_t(grown % kFormCount)];
    const int32_t number = FreeNumberAt(available, grown / kFormCount % sizes.FreeNumbers());
    ExpressionNode* node = NodeAtPreorderIndex(neighbour->root, grown / kFormCount / sizes.FreeNumbers());
    neighbour->root = GrowAt(neighbour->root, node, number, form);
  }
  NormaliseTree(*neighbour);
  return neighbour;
}

}  // namespace RKA
