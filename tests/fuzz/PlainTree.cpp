// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlainTree.h"

#include <algorithm>
#include <string>
#include <utility>

namespace PlainTrees {

namespace {

// Leaf indices run from 0 to kNumbers - 1. The literal index list in Decode and the Numbers array
// of the header have to keep the same size.
constexpr int32_t kNumbers = 6;

// The unsigned casts keep the low 32 bits, so 2147483647 + 1 comes out as -2147483648.
int32_t Wrap(int64_t exact) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(exact))); }

// Operands are widened before the arithmetic, because signed overflow in 32 bits would be
// undefined; even the largest product, 2^62, fits in 64 bits.
int32_t Apply(int32_t kind, int32_t a, int32_t b) {
  switch (kind) {
    case 1:
      return Wrap(int64_t{a} + b);
    case 2:
      return Wrap(int64_t{a} - b);
    case 3:
      return Wrap(int64_t{a} * b);
    default:
      // Zero is tested first because the remainder by zero is undefined. A division with a
      // remainder counts as impossible too: 7 / 2 gives 7, while 6 / 2 gives 3.
      if (b == 0 || int64_t{a} % b != 0) return a;
      // The one quotient that needs wrapping is -2147483648 / -1, which comes back as -2147483648.
      return Wrap(int64_t{a} / b);
  }
}

// Trees hold at most six leaves, so eleven nodes: room for any of them at once.
constexpr std::size_t kRoomForNodes = 16;

// The node at a pre-order position, counting down position as the walk passes nodes.
const Node* FindPreorder(const Node& node, int32_t& position) {
  // position is shared by reference, so the nodes passed in the left subtree are already deducted
  // when the right one is searched. For position 3 in ((a+b)*c), the count falls to 2, 1 and 0 at
  // *, + and a, and b matches.
  if (position-- == 0) return &node;
  if (node.kind == 0) return nullptr;
  if (const Node* found = FindPreorder(*node.left, position)) return found;
  return FindPreorder(*node.right, position);
}

// The result is dereferenced unchecked, so position must lie between 0 and CountNodes(root) - 1.
const Node& NodeAt(const Node& root, int32_t position) { return *FindPreorder(root, position); }

void AppendDescription(const Node& node, std::string& text) {
  // The '?' fills index 0, which leaves use, so that an operator's kind indexes its symbol
  // directly.
  static constexpr char kSymbols[] = "?+-*/";
  if (node.kind == 0) {
    text += static_cast<char>('a' + node.index);
    return;
  }
  text += '(';
  AppendDescription(*node.left, text);
  text += kSymbols[node.kind];
  AppendDescription(*node.right, text);
  text += ')';
}

void AppendDescription(const RKA::ExpressionNode* node, std::string& text) {
  static constexpr char kSymbols[] = "?+-*/";
  if (node->kind == RKA::Number) {
    text += static_cast<char>('a' + node->numberIndex);
    return;
  }
  text += '(';
  AppendDescription(node->left, text);
  text += kSymbols[node->kind];
  AppendDescription(node->right, text);
  text += ')';
}

void CollectLeaves(const RKA::ExpressionNode* node, std::vector<int32_t>& indices) {
  if (node->kind == RKA::Number) {
    indices.push_back(node->numberIndex);
    return;
  }
  CollectLeaves(node->left, indices);
  CollectLeaves(node->right, indices);
}

// Collects the owning pointers rather than the nodes, so that callers can replace or swap whole
// subtrees. Replacing a subtree leaves the collected slots inside the old one out of date.
void CollectSlots(Tree& slot, std::vector<Tree*>& slots) {
  slots.push_back(&slot);
  if (slot->kind == 0) return;
  CollectSlots(slot->left, slots);
  CollectSlots(slot->right, slots);
}

void CollectLeaves(const Node& node, std::vector<int32_t>& indices) {
  if (node.kind == 0) {
    indices.push_back(node.index);
    return;
  }
  CollectLeaves(*node.left, indices);
  CollectLeaves(*node.right, indices);
}

// Gives mutable nodes, which lets Crossover renumber leaves in place.
void CollectLeafNodes(Node& node, std::vector<Node*>& leaves) {
  if (node.kind == 0) {
    leaves.push_back(&node);
    return;
  }
  CollectLeafNodes(*node.left, leaves);
  CollectLeafNodes(*node.right, leaves);
}

// Which numbers the tree leaves free once the subtree at position excluded is gone.
std::array<bool, kNumbers> FreeWithout(Tree& root, int32_t excluded) {
  std::array<bool, kNumbers> free{};
  free.fill(true);
  std::vector<Tree*> slots = PreorderSlots(root);
  // A subtree fills consecutive pre-order positions. Excluding position 1 of ((a+b)*c) skips
  // positions 1 to 3, so only c counts as used.
  const int32_t end = excluded + CountNodes(**slots[static_cast<std::size_t>(excluded)]);
  for (int32_t position = 0; position < static_cast<int32_t>(slots.size()); ++position) {
    const Node& node = **slots[static_cast<std::size_t>(position)];
    const bool inside = position >= excluded && position < end;
    if (node.kind == 0 && !inside) free[static_cast<std::size_t>(node.index)] = false;
  }
  return free;
}

}  // namespace

Tree Leaf(int32_t index) { return Tree(new Node{0, index, nullptr, nullptr}); }

Tree Operator(int32_t kind, Tree left, Tree right) {
  return Tree(new Node{kind, -1, std::move(left), std::move(right)});
}

Tree Copy(const Node& node) {
  if (node.kind == 0) return Leaf(node.index);
  return Operator(node.kind, Copy(*node.left), Copy(*node.right));
}

int32_t Value(const Node& node, const Numbers& numbers) {
  if (node.kind == 0) return numbers[static_cast<std::size_t>(node.index)];
  return Apply(node.kind, Value(*node.left, numbers), Value(*node.right, numbers));
}

int32_t CountNodes(const Node& node) {
  return node.kind == 0 ? 1 : 1 + CountNodes(*node.left) + CountNodes(*node.right);
}

int32_t CountLeaves(const Node& node) {
  return node.kind == 0 ? 1 : CountLeaves(*node.left) + CountLeaves(*node.right);
}

std::vector<int32_t> LeafIndices(const Node& node) {
  std::vector<int32_t> indices;
  indices.reserve(kNumbers);
  CollectLeaves(node, indices);
  return indices;
}

std::string Describe(const Node& node) {
  std::string text;
  // Room to spare: six leaves and five operators at three characters each make 21. The reserve
  // only saves reallocations.
  text.reserve(4 * kRoomForNodes);
  AppendDescription(node, text);
  return text;
}

std::string Describe(const RKA::ExpressionNode* node) {
  std::string text;
  text.reserve(4 * kRoomForNodes);
  AppendDescription(node, text);
  return text;
}

std::vector<int32_t> LeafIndices(const RKA::ExpressionNode* node) {
  std::vector<int32_t> indices;
  indices.reserve(kNumbers);
  CollectLeaves(node, indices);
  return indices;
}

std::vector<Tree*> PreorderSlots(Tree& root) {
  std::vector<Tree*> slots;
  slots.reserve(kRoomForNodes);
  CollectSlots(root, slots);
  return slots;
}

// Kinds are carried over as numbers, so this relies on the operators of both tree types sharing
// the values 1 to 4.
Tree FromExpression(const RKA::ExpressionNode* node) {
  if (node->kind == RKA::Number) return Leaf(node->numberIndex);
  return Operator(node->kind, FromExpression(node->left), FromExpression(node->right));
}

RKA::ExpressionNode* ToExpression(const Node& node) {
  if (node.kind == 0) return RKA::MakeLeaf(node.index);
  // Built in a statement of its own, since the evaluation order of two function arguments is
  // unspecified.
  RKA::ExpressionNode* left = ToExpression(*node.left);
  return RKA::MakeOperator(node.kind, left, ToExpression(*node.right));
}

Tree Decode(FuzzSupport::ByteReader& reader) {
  const int32_t leafCount = 1 + reader.Below(kNumbers);
  std::vector<int32_t> unused = {0, 1, 2, 3, 4, 5};
  std::vector<Tree> pending;
  for (int32_t i = 0; i < leafCount; ++i) {
    const auto pick = static_cast<std::size_t>(reader.Below(static_cast<int32_t>(unused.size())));
    pending.push_back(Leaf(unused[pick]));
    // Removing each picked index keeps the leaves distinct.
    unused.erase(unused.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  while (pending.size() > 1) {
    // Only neighbours are combined, and the bound keeps at + 1 inside the list. This loses no
    // tree, because the leaves were already picked in any order.
    const auto at = static_cast<std::size_t>(reader.Below(static_cast<int32_t>(pending.size()) - 1));
    const int32_t kind = 1 + reader.Below(4);
    pending[at] = Operator(kind, std::move(pending[at]), std::move(pending[at + 1]));
    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(at) + 1);
  }
  // front() is an lvalue and a Tree cannot be copied, so the move is required.
  return std::move(pending.front());
}

// Reads 1 + 3 * (leafCount - 1) draws without checking the size; three leaves take seven.
Tree Generate(const std::vector<int32_t>& draws) {
  std::size_t next = 0;
  const int32_t leafCount = draws[next++];
  std::vector<Tree> pending;
  for (int32_t j = 0; j < leafCount; ++j) pending.push_back(Leaf(j));
  // i is the last index of pending, which shrinks by one each step.
  for (int32_t i = leafCount - 1; i >= 1; --i) {
    const int32_t d = draws[next++];
    const int32_t e = draws[next++];
    const int32_t kind = draws[next++];
    int32_t left, right;
    // Different draws put the higher position on the left: 0 and 2 give left 2, right 0. Equal
    // draws take the neighbour to the right, except at the end: with i = 2, both 1 and 1 and 2 and
    // 2 give left 1, right 2.
    if (d != e) {
      left = std::max(d, e);
      right = std::min(d, e);
    } else if (d < i) {
      left = d;
      right = d + 1;
    } else {
      left = i - 1;
      right = i;
    }
    // The new node takes the left operand's position; the right operand's goes.
    Tree combined = Operator(kind, std::move(pending[static_cast<std::size_t>(left)]),
                             std::move(pending[static_cast<std::size_t>(right)]));
    // Must come before the erase, which shifts later positions down when right is below left.
    pending[static_cast<std::size_t>(left)] = std::move(combined);
    pending.erase(pending.begin() + right);
  }
  return std::move(pending.front());
}

// With five leaves in first, replacing a two-leaf subtree gives room for 2 + 1 = 3, so a four-leaf
// donor is refused. Replacing the root frees all six numbers and therefore fits any donor.
bool CrossoverFits(const Node& first, const Node& second, int32_t replaced, int32_t donor) {
  const int32_t free = kNumbers - CountLeaves(first);
  const int32_t leavesOut = CountLeaves(NodeAt(first, replaced));
  const int32_t leavesIn = CountLeaves(NodeAt(second, donor));
  return leavesOut + free >= leavesIn;
}

Tree Crossover(const Node& first, const Node& second, int32_t replaced, int32_t donor) {
  // Works on copies because the parents are const, while PreorderSlots needs a modifiable root.
  Tree offspring = Copy(first);
  Tree donorTree = Copy(second);
  Tree incoming = Copy(**PreorderSlots(donorTree)[static_cast<std::size_t>(donor)]);

  std::array<bool, kNumbers> free = FreeWithout(offspring, replaced);
  std::vector<Node*> leaves;
  CollectLeafNodes(*incoming, leaves);
  std::vector<Node*> clashes;
  // All donor leaves claim their indices before any clash is renumbered, so a new number cannot
  // collide with a later donor leaf. Putting (c-a) in place of (a+b) in ((a+b)*c) makes c clash
  // and a stay; c becomes f, giving ((f-a)*c).
  for (Node* leaf : leaves) {
    if (!free[static_cast<std::size_t>(leaf->index)]) clashes.push_back(leaf);
    free[static_cast<std::size_t>(leaf->index)] = false;
  }
  for (auto clash = clashes.rbegin(); clash != clashes.rend(); ++clash) {
    // A free index is certain to turn up only if CrossoverFits held for these positions; otherwise
    // the leaf would keep its clashing index.
    for (int32_t index = kNumbers - 1; index >= 0; --index) {
      if (free[static_cast<std::size_t>(index)]) {
        (*clash)->index = index;
        free[static_cast<std::size_t>(index)] = false;
        break;
      }
    }
  }
  *PreorderSlots(offspring)[static_cast<std::size_t>(replaced)] = std::move(incoming);
  return offspring;
}

void ChangeNode(Tree& root, int32_t position, int32_t kind) {
  Node& node = **PreorderSlots(root)[static_cast<std::size_t>(position)];
  // A leaf ignores kind, and an operator may be given the kind it already has.
  if (node.kind != 0) {
    node.kind = kind;
    return;
  }
  const std::array<bool, kNumbers> free = FreeWithout(root, position);
  for (int32_t index = kNumbers - 1; index >= 0; --index) {
    // FreeWithout also reports the leaf's own index as free, hence the second test. In (a+f),
    // changing a finds f used and takes e.
    if (free[static_cast<std::size_t>(index)] && index != node.index) {
      node.index = index;
      return;
    }
  }
}

// In ((a+b)*c), positions 1 and 4 qualify, but 1 and 2 do not, as a lies inside (a+b). The root
// contains every position, so it never qualifies.
bool Exchangeable(Tree& root, int32_t first, int32_t second) {
  const std::vector<Tree*> slots = PreorderSlots(root);
  // In pre-order, a subtree is the run of positions from its root over its size.
  const auto contains = [&](int32_t outer, int32_t inner) {
    return inner >= outer && inner < outer + CountNodes(**slots[static_cast<std::size_t>(outer)]);
  };
  return first != second && !contains(first, second) && !contains(second, first);
}

// Requires Exchangeable to hold: swapping a slot with one inside its own subtree would leave a
// node owning itself through a cycle. Swapping positions 1 and 4 of ((a+b)*c) gives (c*(a+b)).
void Exchange(Tree& root, int32_t first, int32_t second) {
  const std::vector<Tree*> slots = PreorderSlots(root);
  std::swap(*slots[static_cast<std::size_t>(first)], *slots[static_cast<std::size_t>(second)]);
}

}  // namespace PlainTrees
