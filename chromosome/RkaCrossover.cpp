// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chromosome/RkaCrossover.h"

#include <stdexcept>

#include "chromosome/TreeNormalisation.h"
#include "chromosome/TreeOperations.h"
#include "engine/GaRandom.h"

namespace RKA {

namespace {

constexpr int32_t kMaxLeaves = AvailableNumbers::kCount;

// The nodes of a tree in pre-order with the leaf count of each one's subtree, from one
// walk, so that the redraws below need no recounting.
struct PreorderTable {
  static constexpr int32_t kCapacity = 2 * kMaxLeaves - 1;

  explicit PreorderTable(const ExpressionNode* root) { Add(root); }

  // Every position equally likely.
  int32_t Draw() const { return GaGlobalRandomIntegerGenerator.Generate(0, count - 1); }

  const ExpressionNode* nodes[kCapacity];
  int32_t leaves[kCapacity];
  int32_t count = 0;

 private:
  int32_t Add(const ExpressionNode* node) {
    if (count == kCapacity) throw std::logic_error("an expression tree with more than six leaves");
    const int32_t at = count++;
    nodes[at] = node;
    leaves[at] = node->IsLeaf() ? 1 : Add(node->left) + Add(node->right);
    return leaves[at];
  }
};

// Leaves of a grafted subtree whose number is already taken, left to right.
struct ClashList {
  ExpressionNode* leaves[kMaxLeaves] = {};
  int32_t count = 0;
};

// Left to right: a leaf whose number is free claims it; a leaf whose number is taken
// (by the tree or by an earlier leaf of the subtree) is listed.
void CollectClashes(ExpressionNode* node, AvailableNumbers& available, ClashList& clashes) {
  if (node->IsLeaf()) {
    // A valid subtree has at most six leaves, so the list never overflows; a longer
    // list could not be renumbered anyway.
    if (!available.IsFree(node->numberIndex) && clashes.count < kMaxLeaves) clashes.leaves[clashes.count++] = node;
    available.Claim(node->numberIndex);
    return;
  }
  CollectClashes(node->left, available, clashes);
  CollectClashes(node->right, available, clashes);
}

// Renumbers the leaves of incoming that clash with the numbers that the tree under root
// keeps once replaced's subtree is gone.
void RenumberClashes(const ExpressionNode* root, const ExpressionNode* replaced, ExpressionNode* incoming) {
  AvailableNumbers available;
  MarkUsedNumbers(available, root, replaced);

  ClashList clashes;
  CollectClashes(incoming, available, clashes);
  // The rightmost clashing leaf takes the highest free number, the next one to its left
  // the next highest, and so on. The node selection leaves enough free numbers; were
  // there none, the leaf would keep its number.
  for (int32_t i = clashes.count - 1; i >= 0; --i) {
    const int32_t index = available.HighestFree();
    if (index < 0) break;
    clashes.leaves[i]->numberIndex = index;
    available.Claim(index);
  }
}

}  // namespace

CrossoverNodes SelectCrossoverNodes(const RkaChromosome& firstParent, const RkaChromosome& secondParent) {
  // Only read: the parents never change.
  const PreorderTable replaceable(firstParent.root);
  const PreorderTable donors(secondParent.root);
  const int32_t freeNumbers = kMaxLeaves - replaceable.leaves[0];
  for (;;) {
    const int32_t replaced = replaceable.Draw();
    const int32_t source = donors.Draw();
    // Ends: a leaf donor always fits, and so does any donor when the root is replaced.
    if (replaceable.leaves[replaced] + freeNumbers >= donors.leaves[source])
      return {replaceable.nodes[replaced], donors.nodes[source]};
  }
}

ExpressionNode* GraftedCopy(const ExpressionNode* root, const ExpressionNode* replaced, const ExpressionNode* donor) {
  std::unique_ptr<ExpressionNode, void (*)(ExpressionNode*)> incoming(CopySubtree(donor), FreeSubtree);
  RenumberClashes(root, replaced, incoming.get());
  // The replaced subtree is never copied: the copy of the tree takes the donor's in its place.
  ExpressionNode* copy = CopySubtreeReplacing(root, replaced, incoming.get());
  incoming.release();
  return copy;
}

GaChromosomePtr RkaCrossover::Apply(const GaChromosome* firstParent, const GaChromosome* secondParent) const {
  const auto& first = static_cast<const RkaChromosome&>(*firstParent);
  const CrossoverNodes nodes = SelectCrossoverNodes(first, static_cast<const RkaChromosome&>(*secondParent));
  GaChromosomePtr result = first.Duplicate(true);
  auto& offspring = static_cast<RkaChromosome&>(*result);
  offspring = first;  // the stored fitness; the tree comes below
  offspring.root = GraftedCopy(first.root, nodes.replaced, nodes.donor);
  NormaliseTree(offspring);
  return result;
}

}  // namespace RKA
