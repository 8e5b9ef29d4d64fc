// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chromosome/RkaChromosome.h"

#include <memory>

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
