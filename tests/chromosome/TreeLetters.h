// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tree printed by number index instead of value: leaves as the letters a..f for
// indexes 0..5, operators as in the text form. Shows which drawn numbers a tree uses, where
// two equal values would print alike.

#include <string>

#include "chromosome/ExpressionTree.h"

namespace TreeNotation {

inline void AppendLetters(std::string& text, const RKA::ExpressionNode* node) {
  if (node->IsLeaf()) {
    text += node->numberIndex >= 0 && node->numberIndex <= 5 ? static_cast<char>('a' + node->numberIndex) : '?';
    return;
  }
  static constexpr char kSymbols[] = {'?', '+', '-', '*', '/'};
  text += "( ";
  AppendLetters(text, node->left);
  text += node->kind >= RKA::Add && node->kind <= RKA::Divide ? kSymbols[node->kind] : '?';
  AppendLetters(text, node->right);
  text += " )";
}

inline std::string Letters(const RKA::ExpressionNode* node) {
  std::string text;
  if (node) AppendLetters(text, node);
  return text;
}

}  // namespace TreeNotation
