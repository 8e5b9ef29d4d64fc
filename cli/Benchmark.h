// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// reckora-cli bench: how close the computer player's search comes to the best
// possible answer, and how fast, over games drawn by the game's rule.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/ProgressLine.h"
#include "engine/GaClock.h"
#include "solver/ExhaustiveSearch.h"
#include "game/DrawnNumbers.h"
#include "game/Solver.h"
#include "game/StrengthLevel.h"

namespace Cli {

struct BenchOptions {
  int32_t draws = 200;
  uint64_t seed = 11;
  double seconds = 5.0;  // longest search per draw
  int32_t workers = 2;
  Game::StrengthLevel level = Game::StrengthLevel::Standard;
};

struct DrawResult {
  Game::DrawnNumbers drawn{};
  Exhaustive::BestAnswer optimum;
  double exhaustiveMs = 0.0;
  Game::SolveOutcome found;
  int64_t foundDistance = 0;
  bool reached = false;     // the search found an answer as close as the optimum
  double searchMs = 0.0;    // from the call of Solve to the end of the run
  int32_t generations = 0;
  double generationsPerSecond = 0.0;  // over the run itself; 0 without a generation
  double runMs = 0.0;                 // the run itself, from its start to its end
};

struct BenchSummary {
  int32_t draws = 0;
  int32_t exactSolvable = 0;  // draws whose optimum is the target itself
  int32_t reachedOptimum = 0;
  // Times to the optimum over the draws that reached it (nearest rank); none if none did.
  std::optional<double> searchMsMedian, searchMsP90, searchMsP99, searchMsMax;
  std::optional<double> exhaustiveMsMedian;
  std::optional<double> generationsPerSecondMedian;  // over draws with a generation
  // Every draw's generations over all their runs' time: the figure to compare worker
  // counts by, as long runs weigh as much as their time.
  std::optional<double> generationsPerSecondOverall;
};

// The value at fraction p (0 < p <= 1) of the sorted values by nearest rank: the
// smallest value with at least p of all values at or below it. None for no values.
std::optional<double> NearestRank(std::vector<double> values, double p);

// Draws options.draws games from the seed (all before the first search, so that the
// draws depend on the seed alone), then for each the exhaustive optimum and a search
// that stops at the optimum or after options.seconds. After each draw, progress shows
// the draws done, the optima reached and an estimate of the time left (by the clock),
// and at the end the counts. The engine must be initialised.
std::vector<DrawResult> RunBenchmark(const BenchOptions& options, ProgressLine& progress, const GaClock& clock);

// "bench: draw D/N, optimum reached in R".
std::string BenchProgressText(int64_t done, int64_t draws, int64_t reached);
// ", about T left" after done of draws in elapsedMs, at the pace so far; "" before the first.
std::string EstimateLeft(uint32_t elapsedMs, int64_t done, int64_t draws);

BenchSummary Summarise(const std::vector<DrawResult>& results);

// A table, one row per draw, then the summary; or one JSON object with the summary and
// "misses": for each draw that missed the optimum, its numbers, target and optimum
// distance, and the distance and expression the search found.
void PrintBenchTable(std::ostream& out, const std::vector<DrawResult>& results, const BenchSummary& summary);
void PrintBenchJson(std::ostream& out, const std::vector<DrawResult>& results, const BenchSummary& summary);

}  // namespace Cli
