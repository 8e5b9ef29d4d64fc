// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Normalisation of a chromosome's tree: a pruning pass that removes operator nodes
// which do not change the value of their subtree, then a canonical rebuild in which
// every chain of + and of * stands as a left-leaning chain in ascending order of value.
// Both passes run once per normalisation; the value of the tree never changes.

#include <cstdint>

#include "chromosome/ExpressionTree.h"

namespace RKA {

class RkaChromosome;

// Subtrees with their values, for one call of a pass, and (second pass) the operator
// nodes of a chain that its rebuild reuses. Eleven entries are enough: a tree has at
// most six leaves and so at most eleven nodes. Does not own the subtrees.
struct OperandTable {
  struct Entry {
    int32_t value;
    ExpressionNode* subtree;
  };
  static constexpr int32_t kCapacity = 11;

  Entry entries[kCapacity];
  int32_t count = 0;
  ExpressionNode* spares[kCapacity];
  int32_t spareCount = 0;
};

// Replaces the chromosome's tree by its normalised form, made of the tree's own nodes
// (root with a null parent): the nodes that the first pass removes are freed, no node
// is made. Does nothing to a chromosome without a tree.
void NormaliseTree(RkaChromosome& chromosome);

// Adds an entry. With sorted, it goes after every entry of a value not above its own
// (the table stays ascending); otherwise at the end.
void InsertOperand(OperandTable& table, int32_t value, ExpressionNode* subtree, bool sorted);

// First pass over the subtree under node: appends the entries of the subtree to table
// and returns the node below it that is to take its place, or null.
ExpressionNode* PruneRedundantNodes(ExpressionNode* node, OperandTable& table, const int32_t* numbers);

// Second pass: inserts into table one entry per canonical operand that the subtree
// under node gives its parent's chain (one entry unless it continues that chain).
// The entries' subtrees are rebuilt from the subtree's own nodes; a node that continues
// its parent's chain goes to table's spares, for the chain's rebuild. parentKind is
// outside 0..4 for the root.
void CanonicaliseTree(ExpressionNode* node, OperandTable& table, int32_t parentKind, const int32_t* numbers);

// parentKind of the root for CanonicaliseTree.
constexpr int32_t kNoParentKind = -1;

}  // namespace RKA
