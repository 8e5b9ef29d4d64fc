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

// Changes, in pre-order, one node of tree, a copy of the neighbour's origin, by the
// change at index among the single changes; false when index lies past them (index
// then counts on from the first grown tree).
bool ChangeOneNode(ExpressionNode* tree, const AvailableNumbers& available, int32_t nodes, int32_t& index) {
  for (int32_t position = 0; position < nodes; ++position) {
    ExpressionNode* node = NodeAtPreorderIndex(tree, position);
    if (node->IsLeaf()) {
      for (int32_t number = 0; number < kNumbers; ++number)
        if (available.IsFree(number) && index-- == 0) {
          node->numberIndex = number;
          return true;
        }
    } else {
      for (int32_t kind = Add; kind <= Divide; ++kind)
        if (kind != node->kind && index-- == 0) {
          node->kind = kind;
          return true;
        }
    }
  }
  return false;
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

int32_t RkaChromosome::GetNeighbourCount() const {
  if (!root) return 0;
  const int32_t nodes = CountNodes(root);
  const int32_t leaves = CountLeaves(root);
  const int32_t changes = leaves * (kNumbers - leaves) + (nodes - leaves) * (Divide - Add);
  return changes + nodes * (kNumbers - leaves) * kFormCount;
}

GaChromosomePtr RkaChromosome::MakeNeighbour(int32_t index) const {
  if (!root || index < 0 || index >= GetNeighbourCount()) return GaChromosomePtr();
  AvailableNumbers available;
  MarkUsedNumbers(available, root, nullptr);
  const int32_t nodes = CountNodes(root);

  GaSmartPtr<RkaChromosome> neighbour = GaMakeSmart<RkaChromosome>(static_cast<RkaChromosomeConfig*>(config));
  neighbour->fitness = fitness;
  neighbour->root = CopySubtree(root);
  if (!ChangeOneNode(neighbour->root, available, nodes, index)) {
    const int32_t freeCount = kNumbers - CountLeaves(root);
    const GrowForm& form = kGrowForms[std::size_t(index % kFormCount)];
    const int32_t number = FreeNumberAt(available, index / kFormCount % freeCount);
    ExpressionNode* node = NodeAtPreorderIndex(neighbour->root, index / kFormCount / freeCount);
    neighbour->root = GrowAt(neighbour->root, node, number, form);
  }
  NormaliseTree(*neighbour);
  return neighbour;
}

}  // namespace RKA
