// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plain expression trees for the tree fuzz test: decoded from the fuzz input, and a
// second, simple rendering of what random generation, crossover and mutation make of a
// tree before normalisation, so that the fuzz test can check the value of their
// results. Children are held by std::unique_ptr; the arithmetic is the computer
// side's (an impossible division yields its left operand), wrapping in 32 bits.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "chromosome/ExpressionTree.h"

namespace PlainTrees {

struct Node;
using Tree = std::unique_ptr<Node>;

struct Node {
  int32_t kind;   // 0 for a leaf, 1..4 for + - * /
  int32_t index;  // the leaf's number index, -1 in an operator
  Tree left;
  Tree right;
};

using Numbers = std::array<int32_t, 6>;

Tree Leaf(int32_t index);
Tree Operator(int32_t kind, Tree left, Tree right);
Tree Copy(const Node& node);

int32_t Value(const Node& node, const Numbers& numbers);
int32_t CountNodes(const Node& node);
int32_t CountLeaves(const Node& node);
// The leaves' number indices from left to right.
std::vector<int32_t> LeafIndices(const Node& node);
std::vector<int32_t> LeafIndices(const RKA::ExpressionNode* node);
// Kinds and indices, e.g. "((a+b)*c)" with a..f for indices 0..5; the same text for an
// expression tree as for its plain copy, without making the copy.
std::string Describe(const Node& node);
std::string Describe(const RKA::ExpressionNode* node);
// The slot holding each node, in pre-order; the first is the given root slot.
std::vector<Tree*> PreorderSlots(Tree& root);

// The expression tree as a plain tree; the expression tree must keep the invariants.
Tree FromExpression(const RKA::ExpressionNode* node);
// A new expression tree made with MakeLeaf and MakeOperator.
RKA::ExpressionNode* ToExpression(const Node& node);

// A tree that keeps the invariants, every shape and every choice of distinct leaves
// reachable: the leaf count, the leaves' indices, then per combination step the
// position of the left operand among the pending subtrees and the operator.
Tree Decode(FuzzSupport::ByteReader& reader);

// Random generation on the given draws: the leaf count, then per combination step the
// two positions and the kind.
Tree Generate(const std::vector<int32_t>& draws);

// Crossover: whether the donor subtree at pre-order position donor of second fits in
// place of the subtree at position replaced of first, and the offspring before
// normalisation (clashing donor leaves renumbered, the rightmost to the highest free).
bool CrossoverFits(const Node& first, const Node& second, int32_t replaced, int32_t donor);
Tree Crossover(const Node& first, const Node& second, int32_t replaced, int32_t donor);

// Mutation before normalisation. A node change at a pre-order position: an operator
// takes kind, a leaf the highest free index other than its own (none: unchanged).
void ChangeNode(Tree& root, int32_t position, int32_t kind);
// Whether the subtrees at two pre-order positions are distinct and not nested, and
// the exchange of two such subtrees.
bool Exchangeable(Tree& root, int32_t first, int32_t second);
void Exchange(Tree& root, int32_t first, int32_t second);

}  // namespace PlainTrees
