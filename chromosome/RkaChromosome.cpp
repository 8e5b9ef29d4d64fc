// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chromosome/RkaChromosome.h"

#include <memory>

#include "chromosome/TreeNormalisation.h"
#include "chromosome/TreeOperations.h"

namespace RKA {

RkaChromosome::RkaChromosome(RkaChromosomeConfig* config) : GaDynamicOperationChromosome(config) {}

RkaChromosome::~RkaChromosome() {
  if (root) FreeSubtree(root);
  // A chromosome dropped in the middle of an undoable mutation still owns its backup.
  if (mutationBackup) FreeSubtree(mutationBackup);
}

RkaChromosome& RkaChromosome::operator=(const RkaChromosome& other) {
  GaDefaultChromosome::operator=(other);
  return *this;
}

GaChromosomePtr RkaChromosome::Duplicate(bool configOnly) const {
  GaSmartPtr<RkaChromosome> copy = GaMakeSmart<RkaChromosome>(static_cast<RkaChromosomeConfig*>(config));
  if (!configOnly) {
    copy->fitness = fitness;
    if (root) copy->root = CopySubtree(root);
  }
  return copy;
}

int32_t RkaChromosome::GetSize() const { return root ? CountNodes(root) : 0; }

bool RkaChromosome::operator==(const GaChromosome& other) const {
  const auto* that = dynamic_cast<const RkaChromosome*>(&other);
  if (that == nullptr || root == nullptr || that->root == nullptr) return false;
  return TreesEqual(root, that->root, Numbers());
}

void RkaChromosome::BackupBeforeMutation() {
  // A second backup replaces the first: the backup is always of the tree as it was
  // at the last call. Without a tree there is nothing to copy, and undoing gives back
  // a chromosome without a tree.
  if (mutationBackup) {
    FreeSubtree(mutationBackup);
    mutationBackup = nullptr;
  }
  if (root) mutationBackup = CopySubtree(root);
}

void RkaChromosome::KeepMutation() {
  if (mutationBackup) FreeSubtree(mutationBackup);
  mutationBackup = nullptr;
}

void RkaChromosome::UndoMutation() {
  if (root) FreeSubtree(root);
  root = mutationBackup;
  mutationBackup = nullptr;
}

namespace {

int32_t CountLeaves(const ExpressionNode* node) {
  return node->IsLeaf() ? 1 : CountLeaves(node->left) + CountLeaves(node->right);
}

}  // namespace

int32_t RkaChromosome::GetNeighbourCount() const {
  if (!root) return 0;
  const int32_t leaves = CountLeaves(root);
  const int32_t operators = CountNodes(root) - leaves;
  return leaves * (AvailableNumbers::kCount - leaves) + operators * (Divide - Add);
}

GaChromosomePtr RkaChromosome::MakeNeighbour(int32_t index) const {
  if (!root || index < 0) return GaChromosomePtr();
  AvailableNumbers available;
  MarkUsedNumbers(available, root, nullptr);
  const int32_t nodes = CountNodes(root);
  for (int32_t position = 0; position < nodes; ++position) {
    const ExpressionNode* node = NodeAtPreorderIndex(root, position);
    int32_t change = -1;  // the new number index or operator kind
    if (node->IsLeaf()) {
      for (int32_t number = 0; number < AvailableNumbers::kCount && change < 0; ++number)
        if (available.IsFree(number) && index-- == 0) change = number;
    } else {
      for (int32_t kind = Add; kind <= Divide && change < 0; ++kind)
        if (kind != node->kind && index-- == 0) change = kind;
    }
    if (change < 0) continue;
    GaSmartPtr<RkaChromosome> neighbour = GaMakeSmart<RkaChromosome>(static_cast<RkaChromosomeConfig*>(config));
    neighbour->fitness = fitness;
    neighbour->root = CopySubtree(root);
    ExpressionNode* changed = NodeAtPreorderIndex(neighbour->root, position);
    if (changed->IsLeaf())
      changed->numberIndex = change;
    else
      changed->kind = change;
    NormaliseTree(*neighbour);
    return neighbour;
  }
  return GaChromosomePtr();
}

std::string RkaChromosome::GetExpressionText() const {
  std::string text;
  if (!root) return text;
  // Room for the longest text of six 3-digit numbers at once: one allocation, not one
  // each time the text outgrows its room (the list shows 32 of these per block).
  text.reserve(48);
  AppendTreeText(text, root, Numbers());
  return text;
}

}  // namespace RKA
