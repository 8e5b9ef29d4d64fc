// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random material for property tests and benchmarks of the tree code: numbers as a
// game draws them, and trees of any shape (not only those CreateRandom builds).

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "chromosome/ExpressionTree.h"

namespace TreeNotation {

// Six numbers as a game draws them (four of 1..9, one of 10/15/20, one of
// 25/50/75/100), in a random order; equal values are common.
inline std::array<int32_t, 6> DrawNumbers(std::mt19937& engine) {
  std::array<int32_t, 6> numbers{};
  for (int32_t i = 0; i < 4; ++i) numbers[i] = std::uniform_int_distribution<int32_t>(1, 9)(engine);
  numbers[4] = 10 + 5 * std::uniform_int_distribution<int32_t>(0, 2)(engine);
  numbers[5] = 25 * std::uniform_int_distribution<int32_t>(1, 4)(engine);
  std::shuffle(numbers.begin(), numbers.end(), engine);
  return numbers;
}

// Any shape over the given distinct indexes, with random kinds; not normalised.
inline RKA::ExpressionNode* RandomTree(std::mt19937& engine, const int32_t* indexes, int32_t count) {
  if (count == 1) return RKA::MakeLeaf(indexes[0]);
  const int32_t split = std::uniform_int_distribution<int32_t>(1, count - 1)(engine);
  const int32_t kind = std::uniform_int_distribution<int32_t>(RKA::Add, RKA::Divide)(engine);
  RKA::ExpressionNode* left = RandomTree(engine, indexes, split);
  RKA::ExpressionNode* right = RandomTree(engine, indexes + split, count - split);
  return RKA::MakeOperator(kind, left, right);
}

// The number indexes of the leaves, left to right.
inline void CollectIndexes(const RKA::ExpressionNode* node, std::vector<int32_t>& indexes) {
  if (node->IsLeaf()) {
    indexes.push_back(node->numberIndex);
    return;
  }
  CollectIndexes(node->left, indexes);
  CollectIndexes(node->right, indexes);
}

}  // namespace TreeNotation
