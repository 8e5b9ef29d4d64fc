// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Time a puzzle of the exhaustive best-answer search on the game's own draws, split
// into draws with an exact answer (the search stops at the first hit) and draws
// without one (it searches everything). One search object is reused, as the command
// line's benchmark does. Each iteration solves every draw of its set once, so every
// draw counts alike; per_puzzle is the time of one draw.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/GaRandom.h"
#include "game/PuzzleDraw.h"
#include "solver/ExhaustiveSearch.h"

namespace {

constexpr uint64_t kSeed = 11;
constexpr int kDraws = 10000;

struct DrawSets {
  std::vector<Game::DrawnNumbers> exact;
  std::vector<Game::DrawnNumbers> inexact;
};

// The draws of a fixed seed, each put in its set by a search outside the timing.
const DrawSets& Draws() {
  static const DrawSets sets = [] {
    DrawSets split;
    GaGlobalRandomGenerator.Seed(kSeed);
    Exhaustive::ExhaustiveSearch search;
    for (int i = 0; i < kDraws; ++i) {
      const Game::DrawnNumbers drawn = Game::DrawPuzzle();
      const bool exact = search.Solve(Game::NumbersOf(drawn), drawn[Game::kTargetIndex]).distance == 0;
      (exact ? split.exact : split.inexact).push_back(drawn);
    }
    return split;
  }();
  return sets;
}

void SolveEach(benchmark::State& state, const std::vector<Game::DrawnNumbers>& draws) {
  Exhaustive::ExhaustiveSearch search;
  for (auto _ : state) {
    for (const Game::DrawnNumbers& drawn : draws) {
      benchmark::DoNotOptimize(search.Solve(Game::NumbersOf(drawn), drawn[Game::kTargetIndex]));
    }
  }
  state.counters["draws"] = double(draws.size());
  state.counters["per_puzzle"] = benchmark::Counter(
      double(draws.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SolverExactDraws(benchmark::State& state) { SolveEach(state, Draws().exact); }
BENCHMARK(BM_SolverExactDraws)->Unit(benchmark::kMillisecond);

void BM_SolverInexactDraws(benchmark::State& state) { SolveEach(state, Draws().inexact); }
BENCHMARK(BM_SolverInexactDraws)->Unit(benchmark::kMillisecond);

}  // namespace
