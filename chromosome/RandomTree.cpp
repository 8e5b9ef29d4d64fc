// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// RkaChromosome::CreateRandom: a random tree over the first n numbers, normalised.

#include <memory>

#include "chromosome/RkaChromosome.h"
#include "chromosome/TreeNormalisation.h"
#include "engine/GaRandom.h"

namespace RKA {

namespace {

constexpr int32_t kMaxLeaves = 6;

// Pending subtrees, owned by the list until they are combined or handed out.
struct PendingSubtrees {
  ExpressionNode* entries[kMaxLeaves] = {};
  int32_t last = -1;  // position of the last occupied entry

  PendingSubtrees() = default;
  PendingSubtrees(const PendingSubtrees&) = delete;
  PendingSubtrees& operator=(const PendingSubtrees&) = delete;
  ~PendingSubtrees() {
    for (int32_t i = 0; i <= last; ++i) FreeSubtree(entries[i]);
  }

  void Remove(int32_t position) {
    for (int32_t i = position; i < last; ++i) entries[i] = entries[i + 1];
    --last;
  }

  ExpressionNode* Release() {
    ExpressionNode* tree = entries[0];
    last = -1;
    return tree;
  }
};

// Draws: the leaf count, then per combination step two positions and the kind.
ExpressionNode* GenerateTree() {
  const int32_t leaves = GaGlobalRandomIntegerGenerator.Generate(1, kMaxLeaves);
  PendingSubtrees list;
  for (int32_t j = 0; j < leaves; ++j) {
    list.entries[j] = MakeLeaf(j);
    list.last = j;
  }

  while (list.last >= 1) {
    const int32_t i = list.last;
    const int32_t d = GaGlobalRandomIntegerGenerator.Generate(0, i);
    const int32_t e = GaGlobalRandomIntegerGenerator.Generate(0, i);
    int32_t leftPosition, rightPosition, newPosition, removedPosition;
    if (d != e) {
      leftPosition = d > e ? d : e;
      rightPosition = d > e ? e : d;
      newPosition = leftPosition;
      removedPosition = rightPosition;
    } else if (d < i) {
      leftPosition = d;
      rightPosition = d + 1;
      newPosition = d;
      removedPosition = d + 1;
    } else {
      leftPosition = i - 1;
      rightPosition = i;
      newPosition = i - 1;
      removedPosition = i;
    }
    const int32_t kind = GaGlobalRandomIntegerGenerator.Generate(Add, Divide);

    list.entries[newPosition] = MakeOperator(kind, list.entries[leftPosition], list.entries[rightPosition]);
    list.Remove(removedPosition);
  }
  return list.Release();
}

}  // namespace

GaChromosomePtr RkaChromosome::CreateRandom() const {
  GaSmartPtr<RkaChromosome> chromosome = GaMakeSmart<RkaChromosome>(static_cast<RkaChromosomeConfig*>(config));
  chromosome->root = GenerateTree();
  NormaliseTree(*chromosome);
  return chromosome;
}

}  // namespace RKA
