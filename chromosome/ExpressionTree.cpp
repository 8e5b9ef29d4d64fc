// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chromosome/ExpressionTree.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <new>

#include "chromosome/NodePool.h"

namespace RKA {

namespace {

// Every node of every tree is made and released here, from the thread's node list.
ExpressionNode* AllocateNode(int32_t kind, int32_t numberIndex) {
  return new (NodePool::Allocate()) ExpressionNode(kind, numberIndex);
}
void ReleaseNode(ExpressionNode* node) {
  // The storage belongs to the pool, so the destructor is called by hand and must run before the
  // slot goes back.
  node->~ExpressionNode();
  NodePool::Release(node);
}

// The arithmetic wraps around in two's complement instead of overflowing: drawn numbers
// never come near the 32-bit range, but other numbers must not make it undefined.
int32_t Wrap(uint32_t value) { return static_cast<int32_t>(value); }

int32_t AddOperands(int32_t a, int32_t b) { return Wrap(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
int32_t SubtractOperands(int32_t a, int32_t b) { return Wrap(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
int32_t MultiplyOperands(int32_t a, int32_t b) { return Wrap(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }
// Exact quotient, otherwise the left operand (also for a zero divisor).
int32_t DivideOperands(int32_t a, int32_t b) {
  if (b == 0) return a;
  // Has to come before the remainder test, because INT32_MIN % -1 is undefined too.
  if (b == -1) return Wrap(0u - static_cast<uint32_t>(a));  // always exact; INT32_MIN / -1 wraps
  // 8 / 2 gives 4, but 7 / 2 gives 7.
  if (a % b != 0) return a;
  return a / b;
}

using OperatorFunction = int32_t (*)(int32_t, int32_t);
// In the order of the kinds 1 to 4; ApplyOperator subtracts 1 to index it.
constexpr std::array<OperatorFunction, 4> kOperators = {AddOperands, SubtractOperands, MultiplyOperands,
                                                         DivideOperands};
// Indexed by the kind itself, so slot 0 must stay filled to keep '+' at 1.
constexpr std::array<char, 5> kSymbols = {'?', '+', '-', '*', '/'};

}  // namespace

ExpressionNode* MakeLeaf(int32_t numberIndex) { return AllocateNode(Number, numberIndex); }

// Both operands must be non-null. Their parent links are overwritten without clearing a former
// parent's child link, so detach them first.
ExpressionNode* MakeOperator(int32_t kind, ExpressionNode* left, ExpressionNode* right) {
  ExpressionNode* node = AllocateNode(kind, -1);
  node->left = left;
  node->right = right;
  left->parent = node;
  right->parent = node;
  return node;
}

int32_t ApplyOperator(int32_t kind, int32_t a, int32_t b) { return kOperators[static_cast<std::size_t>(kind - 1)](a, b); }

int32_t EvaluateTree(const ExpressionNode* node, const int32_t* numbers) {
  if (node->kind == Number) return numbers[node->numberIndex];
  return ApplyOperator(node->kind, EvaluateTree(node->left, numbers), EvaluateTree(node->right, numbers));
}

// Brackets every operator node, the outermost included: 3 plus 8 gives "( 3+8 )".
void AppendTreeText(std::string& text, const ExpressionNode* node, const int32_t* numbers) {
  if (node->kind == Number) {
    // An int32_t needs at most 11 characters, so the conversion cannot run out of room.
    char digits[16];
    auto result = std::to_chars(digits, digits + sizeof digits, numbers[node->numberIndex]);
    text.append(digits, result.ptr);
    return;
  }
  text += "( ";
  AppendTreeText(text, node->left, numbers);
  text += kSymbols[static_cast<std::size_t>(node->kind)];
  AppendTreeText(text, node->right, numbers);
  text += " )";
}

ExpressionNode* CopySubtree(const ExpressionNode* node) { return CopySubtreeReplacing(node, nullptr, nullptr); }

// Matches `replaced` by address and links `replacement` itself into the copy, not a duplicate. If
// `node` is `replaced`, the replacement comes back with its parent link untouched.
ExpressionNode* CopySubtreeReplacing(const ExpressionNode* node, const ExpressionNode* replaced,
                                     ExpressionNode* replacement) {
  if (node == replaced) return replacement;
  ExpressionNode* copy = AllocateNode(node->kind, node->numberIndex);
  try {
    if (node->left) {
      copy->left = CopySubtreeReplacing(node->left, replaced, replacement);
      copy->left->parent = copy;
    }
    if (node->right) {
      copy->right = CopySubtreeReplacing(node->right, replaced, replacement);
      copy->right->parent = copy;
    }
  } catch (...) {
    // The replacement stays the caller's: out of the partial copy before it is freed.
    if (replacement) DetachSubtree(replacement);
    // Frees only what this level had linked; a child call that threw has already freed its own
    // part.
    FreeSubtree(copy);
    throw;
  }
  return copy;
}

// Children go first, while the node's links are still readable. The parent's link to `node` is not
// cleared, so the caller must drop it.
void FreeSubtree(ExpressionNode* node) {
  if (node->left) FreeSubtree(node->left);
  if (node->right) FreeSubtree(node->right);
  ReleaseNode(node);
}

int32_t CountNodes(const ExpressionNode* node) {
  if (node->kind == Number) return 1;
  return CountNodes(node->right) + CountNodes(node->left) + 1;
}

// Leaves match by value, so two different indexes that both hold 10 are equal. Operand order
// counts: a+b differs from b+a.
bool TreesEqual(const ExpressionNode* a, const ExpressionNode* b, const int32_t* numbers) {
  if (a == nullptr || b == nullptr) return a == b;
  if (a->kind != b->kind) return false;
  if (a->kind == Number) return numbers[a->numberIndex] == numbers[b->numberIndex];
  return TreesEqual(a->left, b->left, numbers) && TreesEqual(a->right, b->right, numbers);
}

// Leaves the parent with an empty child slot, which FreeSubtree accepts but EvaluateTree would
// dereference.
void DetachSubtree(ExpressionNode* node) {
  ExpressionNode* parent = node->parent;
  if (parent == nullptr) return;
  if (parent->left == node) parent->left = nullptr;
  if (parent->right == node) parent->right = nullptr;
  node->parent = nullptr;
}

}  // namespace RKA
