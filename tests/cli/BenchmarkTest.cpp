// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Benchmark.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli/CliTestRun.h"
#include "solver/ExhaustiveSearch.h"
#include "chromosome/RkaFitnessOperation.h"
#include "cli/OptimumStopCriteria.h"
#include "game/PuzzleDraw.h"
#include "engine/GaRandom.h"
#include "parsing/Evaluator.h"
#include "support/StatisticsOnlyAlgorithm.h"

namespace {

// Checks the bench command from its arithmetic up to its output. The first tests feed hand-made
// results to the percentile, summary and stop-rule code, so their numbers can be worked out on
// paper. The later ones run the whole command in-process and compare its JSON, table or error line
// with answers recomputed by the exhaustive search and the evaluator. How many draws reach the
// optimum can depend on the machine's speed, so the JSON checks compare fields with each other
// rather than with a fixed count.
TEST(BenchmarkTest, NearestRank) {
  // Deliberately out of order: picking by position without sorting first would give wrong values.
  const std::vector<double> ten = {10, 1, 9, 2, 8, 3, 7, 4, 6, 5};
  const struct {
    double p;
    // The rank is p times the count, rounded up: 0.5 of ten is rank 5, 0.99 gives 9.9 and so rank
    // 10, 0.01 gives 0.1 and so rank 1. An interpolated median would be 5.5 and fail here.
    double expected;
  } cases[] = {{0.5, 5}, {0.9, 9}, {0.99, 10}, {1.0, 10}, {0.1, 1}, {0.01, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.p);
    EXPECT_EQ(Cli::NearestRank(ten, c.p), c.expected);
  }
  // An empty sample has no percentile, which must stay distinct from a percentile of 0.
  EXPECT_EQ(Cli::NearestRank({}, 0.5), std::nullopt);
  EXPECT_EQ(Cli::NearestRank({3.5}, 0.99), 3.5);
}

// Builds a result whose run time follows from generations and rate: 100 generations at 50000 per
// second give 2 ms. A rate of 0 stands for a draw without generations; its run time is set to 0 to
// avoid dividing by zero. The exhaustive time is a tenth of the search time, so one argument fixes
// both.
Cli::DrawResult Draw(int64_t optimumDistance, bool reached, double searchMs, int32_t generations, double rate) {
  Cli::DrawResult result;
  result.optimum.distance = optimumDistance;
  result.reached = reached;
  result.searchMs = searchMs;
  result.exhaustiveMs = searchMs / 10;
  result.generations = generations;
  result.generationsPerSecond = rate;
  result.runMs = rate > 0 ? 1000.0 * generations / rate : 0.0;
  return result;
}

TEST(BenchmarkTest, SummaryCountsAndTimesOverTheDrawsThatReachedTheOptimum) {
  // Mixes the cases that the summary must keep apart: exact hits, a miss on a solvable draw, a
  // draw whose best distance is 2, and a draw that needed no generation.
  const std::vector<Cli::DrawResult> results = {
      Draw(0, true, 2.0, 100, 50000), Draw(0, true, 4.0, 300, 75000), Draw(0, false, 5000.0, 400000, 80000),
      Draw(2, true, 8.0, 700, 87500), Draw(0, true, 0.5, 0, 0),  // hit by the first population
  };
  const Cli::BenchSummary summary = Cli::Summarise(results);
  EXPECT_EQ(summary.draws, 5);
  // Counts draws whose optimum distance is 0, reached or not: the miss is included and the draw at
  // distance 2 is not. The next count is also 4, but from a different set, with the miss out and
  // the distance 2 draw in.
  EXPECT_EQ(summary.exactSolvable, 4);
  EXPECT_EQ(summary.reachedOptimum, 4);
  // The miss's 5000 ms is not a time to the optimum.
  EXPECT_EQ(summary.searchMsMedian, 2.0);
  // The reached times are 0.5, 2, 4 and 8; 0.9 of four is 3.6, so rank 4 and 8 ms.
  EXPECT_EQ(summary.searchMsP90, 8.0);
  EXPECT_EQ(summary.searchMsMax, 8.0);
  // Taken over all five draws, as the exhaustive search also finishes on a miss: 0.05, 0.2, 0.4,
  // 0.8 and 500 have 0.4 in the middle.
  EXPECT_EQ(summary.exhaustiveMsMedian, 0.4);
  // The draw without a generation has no rate.
  EXPECT_EQ(summary.generationsPerSecondMedian, 75000);
  // All generations over all the runs' time: the 5-second miss weighs most.
  EXPECT_DOUBLE_EQ(*summary.generationsPerSecondOverall, 401100.0 / (2.0 + 4.0 + 5000.0 + 8.0) * 1000.0);

  // With a lone miss there is no time to the optimum, so the times are absent rather than 0.
  const Cli::BenchSummary none = Cli::Summarise({Draw(1, false, 5000.0, 10, 2)});
  EXPECT_EQ(none.searchMsMedian, std::nullopt);
  EXPECT_EQ(none.searchMsMax, std::nullopt);
  // No generations means no run time either; the overall rate must be absent instead of 0 divided
  // by 0.
  EXPECT_EQ(Cli::Summarise({Draw(0, true, 0.5, 0, 0)}).generationsPerSecondOverall, std::nullopt);
}

TEST(BenchmarkTest, StopsAtTheOptimumOrAtTheTimeLimit) {
  TestSupport::ManualGaClock clock;
  const Cli::OptimumStopCriteria criteria(clock);
  TestSupport::StatisticsOnlyAlgorithm algorithm;
  // Start, time limit in ms and optimum distance. The 32-bit clock reaches 0 after 296 ms, so 4703
  // is 296 + 4703 = 4999 ms after the start. Elapsed time has to come from unsigned subtraction:
  // start plus limit wraps to 4704, and comparing the clock with that would stop at once.
  const Cli::OptimumStopCriteriaParams params(4294967000u, 5000, 2);  // the clock wraps meanwhile
  // The first three rows keep the clock at the start, so only fitness can stop the run; the last
  // two keep fitness short of the optimum, so only time can.
  const struct {
    uint32_t now;
    float bestFitness;
    bool stops;
  } cases[] = {
      {4294967000u, 1.0f / 4, false},  // distance 3
      {4294967000u, 1.0f / 3, true},   // distance 2: the optimum
      {4294967000u, 1.0f, true},       // better than the "optimum" cannot happen, but stops
      {4703, 1.0f / 4, false},         // 4999 ms after the start
      {4704, 1.0f / 4, true},          // 5000 ms
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.now << " " << c.bestFitness);
    clock.now = c.now;
    algorithm.statistics.bestFitness = c.bestFitness;
    EXPECT_EQ(criteria.Apply(algorithm, params), c.stops);
  }
  EXPECT_TRUE(criteria.AcceptsParams(&params));
  const Cli::OptimumStopCriteriaParams noTime(0, 0, 2);
  EXPECT_FALSE(criteria.AcceptsParams(&noTime));
  // Pins the scale that the table above relies on, 1 / (distance + 1).
  EXPECT_EQ(RKA::FitnessOfDistance(0), 1.0f);
  EXPECT_EQ(RKA::FitnessOfDistance(1), 0.5f);
}

// The draws depend on the seed alone, so the exhaustive counts are known in advance.
TEST(BenchmarkTest, CommandPrintsTheSummaryAsJson) {
  constexpr int kDraws = 3;
  // Repeats the command's draws from the same seed. This seed and the draw count must match the
  // arguments passed below, or the expected count belongs to other puzzles.
  GaGlobalRandomGenerator.Seed(5);
  int exact = 0;
  for (int i = 0; i < kDraws; ++i) {
    const Game::DrawnNumbers drawn = Game::DrawPuzzle();
    if (Exhaustive::FindBestAnswer(Game::NumbersOf(drawn), drawn[Game::kTargetIndex]).distance == 0) ++exact;
  }
  const CliResult result =
      RunReckoraCli({"bench", "--draws", "3", "--seed", "5", "--seconds", "0.2", "--workers", "1", "--json"});
  ASSERT_EQ(result.status, 0) << result.err;
  const nlohmann::json object = nlohmann::json::parse(result.out);
  EXPECT_EQ(object.size(), 11u);
  EXPECT_EQ(object.at("draws"), kDraws);
  EXPECT_EQ(object.at("exact_solvable"), exact);
  // Depends on how far the search gets in 0.2 seconds, so only its range is fixed; the checks
  // below are relative to it.
  const int reached = object.at("ga_reached_optimum");
  EXPECT_GE(reached, 0);
  EXPECT_LE(reached, kDraws);
  for (const char* key : {"ga_ms_median", "ga_ms_p90", "ga_ms_p99", "ga_ms_max"})
    EXPECT_EQ(object.at(key).is_null(), reached == 0) << key;
  EXPECT_GE(object.at("exhaustive_ms_median").get<double>(), 0.0);
  EXPECT_EQ(object.at("misses").size(), std::size_t(kDraws - reached));
  // Standard error is no terminal here: plain lines, the last one with the counts,
  // and no carriage return.
  EXPECT_NE(result.err.find("bench: draw 3/3, optimum reached in " + std::to_string(reached) + "\n"),
            std::string::npos)
      << result.err;
  EXPECT_EQ(result.err.find('\r'), std::string::npos) << result.err;
}

TEST(BenchmarkTest, CommandPrintsATable) {
  const CliResult result = RunReckoraCli({"bench", "--draws", "2", "--seed", "5", "--seconds", "0.2"});
  ASSERT_EQ(result.status, 0) << result.err;
  // Searching backwards from position 0 can match only at the start of the text, so this is a
  // prefix test.
  EXPECT_EQ(result.out.rfind("draw  numbers", 0), 0u) << result.out;
  EXPECT_NE(result.out.find("\n1     "), std::string::npos);
  EXPECT_NE(result.out.find("\n2     "), std::string::npos);
  EXPECT_NE(result.out.find("\ndraws                         2\n"), std::string::npos);
}

TEST(BenchmarkTest, BadArgumentsGiveOneLineAndStatusTwo) {
  // Besides plain non-numbers, the list holds values that parse but are out of range, such as 65
  // workers, and "nan", which common number parsers accept.
  const std::vector<std::vector<std::string>> cases = {
      {"bench", "--draws", "0"},      {"bench", "--draws", "many"}, {"bench", "--seconds", "0"},
      {"bench", "--seconds", "nan"},  {"bench", "--workers", "0"},  {"bench", "--workers", "65"},
      {"bench", "--seed", "-1"},      {"bench", "extra"},
  };
  ExpectUsageErrors(cases);
}

}  // namespace

// Easy ends after a budget of generations, so some of these draws miss; with one worker
// the run is the same every time.
TEST(BenchmarkTest, JsonListsEachMissWithWhatTheSearchFound) {
  const CliResult result = RunReckoraCli(
      {"bench", "--draws", "6", "--seed", "5", "--seconds", "0.2", "--workers", "1", "--level", "easy", "--json"});
  ASSERT_EQ(result.status, 0) << result.err;
  const nlohmann::json object = nlohmann::json::parse(result.out);
  const nlohmann::json& misses = object.at("misses");
  // Without at least one miss the loop below would check nothing and still pass.
  ASSERT_GE(misses.size(), 1u);
  EXPECT_EQ(misses.size(), std::size_t(6 - object.at("ga_reached_optimum").get<int>()));
  for (const nlohmann::json& miss : misses) {
    SCOPED_TRACE(miss.dump());
    EXPECT_EQ(miss.size(), 5u);
    const std::vector<int32_t> numbers = miss.at("numbers");
    ASSERT_EQ(numbers.size(), 6u);
    const int32_t target = miss.at("target");
    Game::SixNumbers six{};
    std::copy(numbers.begin(), numbers.end(), six.begin());
    const int64_t optimum = miss.at("optimum_distance");
    EXPECT_EQ(Exhaustive::FindBestAnswer(six, target).distance, optimum);
    const int64_t distance = miss.at("distance");
    // Strictly greater: a draw that equals the optimum counts as reached and must not be listed.
    EXPECT_GT(distance, optimum);
    const int32_t value = Parsing::Evaluate(miss.at("expression").get<std::string>(), six);
    // Widened to 64 bits before subtracting, so the difference can't overflow.
    EXPECT_EQ(std::abs(int64_t{value} - target), distance);
  }
}

TEST(BenchmarkTest, BadLevelGivesOneLineAndStatusTwo) {
  // An empty level and a capitalised one are refused just like an unknown word.
  ExpectUsageErrors({{"bench", "--level", "hard"}, {"bench", "--level", ""}, {"bench", "--level", "Expert"}});
}
