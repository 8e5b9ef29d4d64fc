// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A compact way for tests to write expression trees, check them and put them into
// chromosomes.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "chromosome/ExpressionTree.h"
#include "chromosome/RkaChromosome.h"
#include "chromosome/RkaChromosomeConfig.h"

namespace TreeNotation {

// Parses a tree: the text form "( ( 9+3 )*7 )" or "7" (spaces optional, so "((9+3)*7)"
// too). A number literal maps to the first index of `numbers` holding that value that
// this tree has not used yet; the letters a..f stand for indices 0..5 directly (and may
// repeat an index, so that a test can build a tree that breaks the invariants).
// Throws std::invalid_argument on bad input.
RKA::ExpressionNode* Parse(std::string_view text, const int32_t* numbers);

// The text form (AppendTreeText); "" for no tree.
std::string Print(const RKA::ExpressionNode* node, const int32_t* numbers);

// "" when the tree keeps every invariant (operator nodes have both operands, leaves
// neither, parent links point back and the root's parent is null, 1..6 leaves, no
// numberIndex twice, indexes in 0..5); otherwise a description of the first violation.
std::string CheckInvariants(const RKA::ExpressionNode* root);

// A search configuration over six numbers (and a target) for tests; the engine
// pointers (params, operations, comparator) are left for the test to fill when it
// needs them.
struct TestConfig {
  RKA::RkaChromosomeConfig config;
  explicit TestConfig(std::array<int32_t, 6> numbers, int32_t target = 0);
};

// A chromosome on that config holding the parsed tree (not normalised).
std::unique_ptr<RKA::RkaChromosome> MakeChromosome(RKA::RkaChromosomeConfig& config, std::string_view tree);

}  // namespace TreeNotation
