// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "parsing/Evaluator.h"

#include "parsing/ExpressionParser.h"

namespace Parsing {

int32_t Evaluate(std::string_view text, const std::array<int32_t, 6>& numbers) {
  return ExpressionParser(text, numbers).Evaluate();
}

}  // namespace Parsing
