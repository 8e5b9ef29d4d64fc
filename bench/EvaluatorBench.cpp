// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of checking the player's expression: a typed expression, and pasted texts of
// growing length (the check is one pass, so the time grows linearly).

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include "parsing/ExpressionCheck.h"

namespace {

constexpr std::array<int32_t, 6> kNumbers = {2, 3, 5, 5, 10, 100};

void BM_CheckTypedExpression(benchmark::State& state) {
  const std::u16string text = u"(100-(2+3))*(10-5)/5";
  for (auto _ : state) benchmark::DoNotOptimize(Parsing::CheckText(text, kNumbers));
}
BENCHMARK(BM_CheckTypedExpression);

// Half whitespace, then the expression, then half whitespace.
void BM_CheckPastedWhitespace(benchmark::State& state) {
  const auto half = static_cast<std::size_t>(state.range(0) / 2);
  const std::u16string text = std::u16string(half, u' ') + u"(2+3)*10" + std::u16string(half, u'\t');
  for (auto _ : state) benchmark::DoNotOptimize(Parsing::CheckText(text, kNumbers));
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size() * sizeof(char16_t)));
}
BENCHMARK(BM_CheckPastedWhitespace)->RangeMultiplier(8)->Range(1 << 10, 1 << 20)->Complexity(benchmark::oN);

// Nested parentheses around the expression: every character is a token.
void BM_CheckDeepParentheses(benchmark::State& state) {
  const auto depth = static_cast<std::size_t>(state.range(0) / 2);
  const std::u16string text = std::u16string(depth, u'(') + u"2+3" + std::u16string(depth, u')') + u"*10";
  for (auto _ : state) benchmark::DoNotOptimize(Parsing::CheckText(text, kNumbers));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CheckDeepParentheses)->RangeMultiplier(8)->Range(1 << 10, 1 << 20)->Complexity(benchmark::oN);

// A number of many digits, saturated while it is read.
void BM_CheckLongNumber(benchmark::State& state) {
  const std::u16string text = u"2+" + std::u16string(static_cast<std::size_t>(state.range(0)), u'9');
  for (auto _ : state) benchmark::DoNotOptimize(Parsing::CheckText(text, kNumbers));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CheckLongNumber)->RangeMultiplier(8)->Range(1 << 10, 1 << 20)->Complexity(benchmark::oN);

}  // namespace
