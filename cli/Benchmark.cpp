// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Benchmark.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>

#include "cli/AnswerReport.h"
#include "cli/CliPorts.h"
#include "cli/OptimumStopCriteria.h"
#include "game/PuzzleDraw.h"
#include "engine/GaRandom.h"
#include "game/CpuPlayer.h"
#include "game/SteadyClock.h"
#include "parsing/Distance.h"

namespace Cli {

namespace {

using Steady = std::chrono::steady_clock;

// Converting to a duration counted in double keeps the fraction of a millisecond, which an integer
// count would cut off.
double MsBetween(Steady::time_point from, Steady::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// Both branches are made json so that the conditional has one type; a missing figure becomes an
// explicit null.
nlohmann::json OrNull(const std::optional<double>& value) {
  return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

std::string Cell(const std::optional<double>& value) { return value ? FormatMs(*value) : "-"; }

// Generations per second, rounded to a whole number; "-" without a figure.
std::string RateCell(const std::optional<double>& rate) { return rate ? std::to_string(std::llround(*rate)) : "-"; }

}  // namespace

// Takes its own copy because it sorts. For five values, p = 0.5 gives ceil(2.5) = 3, so index 2,
// the middle one; p = 0.99 gives ceil(4.95) = 5, so index 4, the largest.
std::optional<double> NearestRank(std::vector<double> values, double p) {
  if (values.empty()) return std::nullopt;
  std::sort(values.begin(), values.end());
  const double rank = std::ceil(p * double(values.size()));
  // The first case keeps the subtraction from wrapping below zero, and min keeps a product rounded
  // upwards from indexing past the end.
  const std::size_t index = rank < 1.0 ? 0 : std::min(values.size(), std::size_t(rank)) - 1;
  return values[index];
}

std::string BenchProgressText(int64_t done, int64_t draws, int64_t reached) {
  return "bench: draw " + std::to_string(done) + "/" + std::to_string(draws) + ", optimum reached in " +
         std::to_string(reached);
}

// Scales the mean time per draw to the draws left: 30000 ms for 50 of 200 draws is 600 ms each, so
// 150 more take 90 s. Fractions of a second round up. The check on done also prevents a division
// by zero.
std::string EstimateLeft(uint32_t elapsedMs, int64_t done, int64_t draws) {
  if (done <= 0) return "";
  const double leftMs = double(elapsedMs) / double(done) * double(draws - done);
  return ", about " + FormatSecondsLeft(int64_t(std::ceil(leftMs / 1000.0))) + " left";
}

// Each draw is solved exhaustively first, because the distance found there is what the search's
// stop criteria need. Then comes the search, its figures and a progress update. progressClock
// serves the progress estimate only; the measured times do not depend on it.
std::vector<DrawResult> RunBenchmark(const BenchOptions& options, ProgressLine& progress, const GaClock& progressClock) {
  // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
  // size.
  std::vector<DrawResult> results(std::size_t(std::max(options.draws, 0)));
  GaGlobalRandomGenerator.Seed(options.seed);
  for (DrawResult& result : results) result.drawn = Game::DrawPuzzle();

  Game::CpuPlayerSettings settings;
  settings.workers = options.workers;
  HeadlessPlayer headless(settings);
  Game::CpuPlayer& player = headless.player;
  const Game::SteadyClock& clock = headless.clock;
  const TimingLabel& status = headless.status;
  const OptimumStopCriteria criteria(clock);
  // Rounded, not truncated, so that a product just below a whole number does not lose a
  // millisecond; 5.0 s becomes 5000. The limit is at least 1 ms.
  const auto limitMs = uint32_t(std::max(1.0, std::round(options.seconds * 1000.0)));
  Exhaustive::ExhaustiveSearch exhaustive;

  int32_t reached = 0;
  const auto draws = int64_t(results.size());
  const uint32_t startMs = progressClock.NowMs();
  progress.Update(BenchProgressText(0, draws, 0), true);
  for (std::size_t i = 0; i < results.size(); ++i) {
    DrawResult& result = results[i];
    const int32_t target = result.drawn[Game::kTargetIndex];

    const Steady::time_point exhaustiveStart = Steady::now();
    result.optimum = exhaustive.Solve(Game::NumbersOf(result.drawn), target);
    result.exhaustiveMs = MsBetween(exhaustiveStart, Steady::now());

    const Steady::time_point searchStart = Steady::now();
    // The start time is read from the same clock that criteria was built with; readings of two
    // different clocks could not be subtracted to give the elapsed time.
    player.Solve(result.drawn, options.level, criteria, OptimumStopCriteriaParams(clock.NowMs(), limitMs, result.optimum.distance));
    result.found = player.Best();
    result.foundDistance = Parsing::Distance(result.found.value, target);
    // Distances are compared, not values: with target 500 and optimum 499, a found 501 counts as
    // reached.
    result.reached = result.foundDistance <= result.optimum.distance;
    // Measured to the recorded end of the run, so that the work after it is not counted. runMs
    // below also leaves out the time between the call and the start of the run, which makes it the
    // fair base for the rate.
    result.searchMs = MsBetween(searchStart, status.Ended());
    result.generations = player.LastGenerations();
    result.runMs = MsBetween(status.Started(), status.Ended());
    const double runSeconds = result.runMs / 1000.0;
    result.generationsPerSecond = result.generations > 0 && runSeconds > 0.0 ? result.generations / runSeconds : 0.0;
    if (result.reached) ++reached;

    const auto done = int64_t(i) + 1;
    // The unsigned difference stays right if the millisecond counter wraps once during the
    // benchmark.
    progress.Update(BenchProgressText(done, draws, reached) +
                    EstimateLeft(progressClock.NowMs() - startMs, done, draws));
  }
  progress.Finish(BenchProgressText(draws, draws, reached));
  return results;
}

// Draws that missed the optimum add no search time, as theirs tells when the search gave up, but
// their generations and run time still count towards the overall rate. That rate is weighted by
// time: runs of 100 generations in 100 ms and 8000 in 4000 ms give 8100 / 4.1 s, about 1976 per
// second, while the nearest-rank median of the two rates is 1000.
BenchSummary Summarise(const std::vector<DrawResult>& results) {
  BenchSummary summary;
  std::vector<double> searchMs, exhaustiveMs, rates;
  double generations = 0.0;
  double runMs = 0.0;
  for (const DrawResult& result : results) {
    ++summary.draws;
    if (result.optimum.distance == 0) ++summary.exactSolvable;
    if (result.reached) {
      ++summary.reachedOptimum;
      searchMs.push_back(result.searchMs);
    }
    exhaustiveMs.push_back(result.exhaustiveMs);
    // A draw without a generation holds a rate of 0 that was not measured; it would pull the
    // median down.
    if (result.generations > 0) rates.push_back(result.generationsPerSecond);
    generations += double(result.generations);
    runMs += result.runMs;
  }
  // If no draw reached the optimum, the list is empty and these four figures stay without a value.
  summary.searchMsMedian = NearestRank(searchMs, 0.5);
  summary.searchMsP90 = NearestRank(searchMs, 0.9);
  summary.searchMsP99 = NearestRank(searchMs, 0.99);
  summary.searchMsMax = NearestRank(searchMs, 1.0);
  summary.exhaustiveMsMedian = NearestRank(exhaustiveMs, 0.5);
  summary.generationsPerSecondMedian = NearestRank(rates, 0.5);
  if (generations > 0.0 && runMs > 0.0) summary.generationsPerSecondOverall = generations / (runMs / 1000.0);
  return summary;
}

void PrintBenchTable(std::ostream& out, const std::vector<DrawResult>& results, const BenchSummary& summary) {
  out << std::left << std::setw(6) << "draw" << std::setw(22) << "numbers" << std::setw(8) << "target"
      << std::setw(9) << "optimum" << std::setw(9) << "found" << std::setw(9) << "reached" << std::setw(12)
      << "search_ms" << std::setw(13) << "generations" << std::setw(12) << "gen/s" << "exhaustive_ms\n";
  for (std::size_t i = 0; i < results.size(); ++i) {
    const DrawResult& r = results[i];
    // setw pads only the next item written, so the six numbers are joined into one string to fill
    // their column as a whole.
    std::ostringstream numbers;
    for (int n = 0; n < 6; ++n) numbers << (n ? " " : "") << r.drawn[n];
    out << std::setw(6) << i + 1 << std::setw(22) << numbers.str() << std::setw(8) << r.drawn[Game::kTargetIndex]
        << std::setw(9) << r.optimum.value << std::setw(9) << r.found.value << std::setw(9)
        << (r.reached ? "yes" : "no") << std::setw(12) << FormatMs(r.searchMs) << std::setw(13) << r.generations
        << std::setw(12) << std::llround(r.generationsPerSecond) << FormatMs(r.exhaustiveMs) << "\n";
  }
  out << "\ndraws                         " << summary.draws << "\n"
      << "exact_solvable                " << summary.exactSolvable << "\n"
      << "ga_reached_optimum            " << summary.reachedOptimum << "\n"
      << "ga_ms_median                  " << Cell(summary.searchMsMedian) << "\n"
      << "ga_ms_p90                     " << Cell(summary.searchMsP90) << "\n"
      << "ga_ms_p99                     " << Cell(summary.searchMsP99) << "\n"
      << "ga_ms_max                     " << Cell(summary.searchMsMax) << "\n"
      << "exhaustive_ms_median          " << Cell(summary.exhaustiveMsMedian) << "\n"
      << "generations_per_second_median " << RateCell(summary.generationsPerSecondMedian) << "\n"
      << "generations_per_second_overall " << RateCell(summary.generationsPerSecondOverall) << "\n";
  // std::left persists on the caller's stream, unlike setw, so the usual right alignment is set
  // again.
  out << std::right;
}

void PrintBenchJson(std::ostream& out, const std::vector<DrawResult>& results, const BenchSummary& summary) {
  // Made an array explicitly, so that a run without misses prints [] and not null.
  nlohmann::json misses = nlohmann::json::array();
  for (const DrawResult& r : results) {
    if (r.reached) continue;
    misses.push_back({
        {"numbers", Game::NumbersOf(r.drawn)},
        {"target", r.drawn[Game::kTargetIndex]},
        {"optimum_distance", r.optimum.distance},
        {"distance", r.foundDistance},
        {"expression", r.found.expression},
    });
  }
  // Figures without a value appear as null, so the set of keys is the same for every run. The
  // library's default object type sorts keys by name, so the order here is not the printed one.
  const nlohmann::json object = {
      {"draws", summary.draws},
      {"exact_solvable", summary.exactSolvable},
      {"ga_reached_optimum", summary.reachedOptimum},
      {"ga_ms_median", OrNull(summary.searchMsMedian)},
      {"ga_ms_p90", OrNull(summary.searchMsP90)},
      {"ga_ms_p99", OrNull(summary.searchMsP99)},
      {"ga_ms_max", OrNull(summary.searchMsMax)},
      {"exhaustive_ms_median", OrNull(summary.exhaustiveMsMedian)},
      {"generations_per_second_median", OrNull(summary.generationsPerSecondMedian)},
      {"generations_per_second_overall", OrNull(summary.generationsPerSecondOverall)},
      {"misses", misses},
  };
  out << object.dump() << "\n";
}

}  // namespace Cli
