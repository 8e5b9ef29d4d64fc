// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a normalised tree looks like, for tests.

#include <cstdint>
#include <string>

#include "chromosome/ExpressionTree.h"

namespace TreeNotation {

// "" when every chain of + and of * is left-leaning (no right operand continues the
// chain) with its operands in non-decreasing order of value from the innermost left
// one, and every division is exact by a non-zero divisor; otherwise the first fault.
std::string CheckNormalForm(const RKA::ExpressionNode* root, const int32_t* numbers);

}  // namespace TreeNotation
