// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// reckora-cli solve N1 N2 N3 N4 N5 N6 TARGET [--seconds S] [--workers W] [--seed X]
// [--level L] [--stop-at-best] [--json]: the computer player's search as a game runs it,
// without a window.

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/AnswerReport.h"
#include "cli/CliPorts.h"
#include "cli/Commands.h"
#include "cli/CommonOptions.h"
#include "cli/EngineScope.h"
#include "engine/GaRandom.h"
#include "game/CpuPlayer.h"
#include "game/SteadyClock.h"
#include "solver/ExhaustiveSearch.h"

namespace Cli {

namespace {

constexpr uint32_t kLongestSeconds = 86400;
constexpr int32_t kMostWorkers = 64;

struct SolveOptions {
  std::vector<std::string> values;
  uint32_t seconds = 58;
  int32_t workers = 2;
  std::optional<std::string> seed;  // none: the generators seed themselves from the random device
  std::string level = "standard";
  bool stopAtBest = false;  // end once as close as the best possible answer, as a game does
  bool json = false;
};

// The computer player computes in 32 bits: every value an expression reaches lies
// within the product of (n + 1) over the numbers, which must leave room for the target.
bool FitsComputerArithmetic(const Game::DrawnNumbers& drawn) {
  int64_t bound = 1;
  for (int i = 0; i < 6; ++i) {
    bound *= int64_t{drawn[i]} + 1;
    if (bound > std::numeric_limits<int32_t>::max()) return false;
  }
  return bound + drawn[Game::kTargetIndex] <= std::numeric_limits<int32_t>::max();
}

int RunSolve(const SolveOptions& options, std::ostream& out, std::ostream& err) {
  std::string error;
  const std::optional<Game::DrawnNumbers> drawn = ParsePuzzle(options.values, error);
  if (!drawn) {
    err << "reckora-cli solve: " << error << "\n";
    return 2;
  }
  if (!FitsComputerArithmetic(*drawn)) {
    err << "reckora-cli solve: the numbers are too large for the computer player's 32-bit arithmetic\n";
    return 2;
  }
  if (options.seconds < 1 || options.seconds > kLongestSeconds) {
    err << "reckora-cli solve: --seconds must be from 1 to " << kLongestSeconds << "\n";
    return 2;
  }
  if (options.workers < 1 || options.workers > kMostWorkers) {
    err << "reckora-cli solve: --workers must be from 1 to " << kMostWorkers << "\n";
    return 2;
  }
  const std::optional<uint64_t> seed = options.seed ? ParseSeed(*options.seed) : std::nullopt;
  if (options.seed && !seed) {
    err << "reckora-cli solve: --seed must be " << kSeedRange << "\n";
    return 2;
  }
  const std::optional<Game::StrengthLevel> level = Game::ParseStrengthLevel(options.level);
  if (!level) {
    err << "reckora-cli solve: --level must be " << kLevelChoices << "\n";
    return 2;
  }

  EngineScope engine;
  Game::CpuPlayerSettings settings;
  settings.timeLimitSeconds = options.seconds;
  settings.workers = options.workers;
  HeadlessPlayer headless(settings);
  // On this thread, which builds the first population; each worker's stream follows
  // from the seed too, so a run with one worker repeats exactly.
  if (seed) GaGlobalRandomGenerator.Seed(*seed);
  Game::CpuPlayer& player = headless.player;

  std::optional<int64_t> bestPossibleDistance;
  if (options.stopAtBest)
    bestPossibleDistance = Exhaustive::FindBestAnswer(Game::NumbersOf(*drawn), (*drawn)[Game::kTargetIndex]).distance;

  const auto start = std::chrono::steady_clock::now();
  player.Solve(*drawn, *level, bestPossibleDistance);
  const auto stop = std::chrono::steady_clock::now();

  const Game::SolveOutcome best = player.Best();
  AnswerReport report;
  report.expression = best.expression;
  report.value = best.value;
  report.target = (*drawn)[Game::kTargetIndex];
  report.distance = report.value > report.target ? int64_t{report.value} - report.target
                                                 : int64_t{report.target} - report.value;
  report.generations = player.LastGenerations();
  report.elapsedMs = std::chrono::duration<double, std::milli>(stop - start).count();
  PrintAnswer(out, report, options.json);
  if (seed) GaGlobalRandomGenerator.SeedFromDevice();
  return 0;
}

}  // namespace

void AddSolveCommand(CLI::App& app, std::ostream& out, std::ostream& err, int& status) {
  auto options = std::make_shared<SolveOptions>();
  CLI::App* solve = app.add_subcommand("solve", "Run the computer player's search without a window");
  solve->add_option("values", options->values, "N1 N2 N3 N4 N5 N6 TARGET")->expected(0, -1);
  solve->add_option("--seconds", options->seconds, "Longest search in whole seconds (default 58)");
  solve->add_option("--workers", options->workers, "Worker threads of the search (default 2, as in the game)");
  solve->add_option("--seed", options->seed, "Seed of the search's random generators (a run with one worker repeats)");
  solve->add_option("--level", options->level, std::string("Strength of the computer player: ") + kLevelChoices +
                                                  " (default standard)");
  solve->add_flag("--stop-at-best", options->stopAtBest,
                  "End once the answer is as close as the best possible answer, as a game does");
  solve->add_flag("--json", options->json, "Print one JSON object");
  solve->footer(
      "Searches until the time is up or an expression hits the target (with --stop-at-best, also once "
      "the answer is as close as the best possible one). "
      "Exit status: 0 done, 2 usage error.");
  solve->callback([options, &out, &err, &status] { status = RunSolve(*options, out, err); });
}

}  // namespace Cli
