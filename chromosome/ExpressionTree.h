// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer player's expression tree: nodes, the computer-side arithmetic (an
// impossible division yields its left operand) and the basic tree operations.
//
// Ownership: the chromosome owns its root and each operator node its two operands.
// Nodes are individually allocated (from the thread's node list, NodePool.h), each on a
// cache line of its own; freeing a node frees its subtree. Every operand's parent
// points back at the node that holds it.

#include <cstdint>
#include <string>

namespace RKA {

enum NodeKind : int32_t { Number = 0, Add = 1, Subtract = 2, Multiply = 3, Divide = 4 };

struct ExpressionNode {
  int32_t kind = Number;
  int32_t numberIndex = -1;  // 0..5 in a leaf, -1 in an operator
  ExpressionNode* left = nullptr;
  ExpressionNode* right = nullptr;
  ExpressionNode* parent = nullptr;

  ExpressionNode() = default;
  ExpressionNode(int32_t kind, int32_t numberIndex) : kind(kind), numberIndex(numberIndex) {}
  ExpressionNode(const ExpressionNode&) = delete;
  ExpressionNode& operator=(const ExpressionNode&) = delete;

  bool IsLeaf() const { return kind == Number; }
};

// A new leaf, or a new operator node over two operands (whose parent links it sets).
ExpressionNode* MakeLeaf(int32_t numberIndex);
ExpressionNode* MakeOperator(int32_t kind, ExpressionNode* left, ExpressionNode* right);

// kind 1..4 applied to a and b by the operator table.
int32_t ApplyOperator(int32_t kind, int32_t a, int32_t b);
int32_t EvaluateTree(const ExpressionNode* node, const int32_t* numbers);
// Appends the text form: a leaf's decimal digits, "( left<symbol>right )" for operators.
void AppendTreeText(std::string& text, const ExpressionNode* node, const int32_t* numbers);
// A separately owned deep copy whose root has a null parent.
ExpressionNode* CopySubtree(const ExpressionNode* node);
// The same copy with replacement (a separate subtree with a null parent) hung in the
// place of replaced, a node of the subtree under node, whose own subtree is not
// copied. The copy owns replacement once it returns; if it throws, the caller still does.
ExpressionNode* CopySubtreeReplacing(const ExpressionNode* node, const ExpressionNode* replaced,
                                     ExpressionNode* replacement);
void FreeSubtree(ExpressionNode* node);
int32_t CountNodes(const ExpressionNode* node);
// Same kinds and shape, leaves equal by the value of their numbers; operand order counts.
bool TreesEqual(const ExpressionNode* a, const ExpressionNode* b, const int32_t* numbers);
// Takes a subtree out of its tree: clears the parent's link to it and its own parent.
void DetachSubtree(ExpressionNode* node);

}  // namespace RKA
