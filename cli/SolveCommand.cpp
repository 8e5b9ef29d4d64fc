// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// reckora-cli solve N1 N2 N3 N4 N5 N6 TARGET [--seconds S] [--workers W] [--seed X]
// [--level L] [--stop-at-best] [--json] [--quiet]: the computer player's search as a
// game runs it, without a window, with its progress on standard error.

#include <CLI/CLI.hpp>

#include <algorithm>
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
#include "cli/ProgressLine.h"
#include "cli/Utf8.h"
#include "engine/GaRandom.h"
#include "game/CpuPlayer.h"
#include "game/SteadyClock.h"
#include "parsing/Distance.h"
#include "parsing/ExpressionCheck.h"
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
  bool quiet = false;
};

// The progress line of a search: its best so far and the seconds it may still run.
class SolveProgress : public SearchWatcher {
 public:
  SolveProgress(ProgressLine& line, const Game::DrawnNumbers& drawn, uint32_t seconds, const GaClock& clock)
      : line_(line), drawn_(drawn), limitMs_(int64_t{seconds} * 1000), clock_(clock), startMs_(clock.NowMs()) {
    line_.Update(Text(), true);
  }

  // The engine's notifications come one at a time.
  void OnGenerations(int64_t) override { line_.Update(Text()); }
  void OnBest(const std::string& expression) override {
    best_ = ", best" + ValueOf(expression) + ": " + expression;
    line_.Update(Text());
  }

 private:
  // " 950 (2 away)" or " 952 (exact)". The tree's text reads back with the player's
  // evaluator; a tree with an impossible division, which the computer's arithmetic
  // passes over, shows without its value.
  std::string ValueOf(const std::string& expression) const {
    const Parsing::CheckOutcome outcome = Parsing::CheckText(DecodeUtf8(expression), Game::NumbersOf(drawn_));
    if (!outcome.correct) return "";
    const int64_t distance = Parsing::Distance(outcome.value, drawn_[Game::kTargetIndex]);
    return " " + std::to_string(outcome.value) + " (" + (distance == 0 ? "exact" : std::to_string(distance) + " away") +
           ")";
  }

  std::string Text() const {
    const int64_t elapsedMs = int64_t{uint32_t(clock_.NowMs() - startMs_)};
    const int64_t secondsLeft = (std::max<int64_t>(limitMs_ - elapsedMs, 0) + 999) / 1000;
    const std::string text = "solve: " + FormatSecondsLeft(secondsLeft) + " left";
    return best_.empty() ? text + ", searching" : text + best_;
  }

  ProgressLine& line_;
  const Game::DrawnNumbers drawn_;
  const int64_t limitMs_;
  const GaClock& clock_;
  const uint32_t startMs_;
  std::string best_;  // ", best VALUE (DISTANCE): EXPRESSION" once there is one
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

int RunSolve(const SolveOptions& options, std::ostream& out, std::ostream& err, const ProgressContext& context) {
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
  ProgressLine line(err, ChooseProgressMode(options.quiet, context.errIsTerminal), context.clock);
  SolveProgress progress(line, *drawn, options.seconds, context.clock);
  HeadlessPlayer headless(settings, &progress);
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
  line.Finish();

  const Game::SolveOutcome best = player.Best();
  AnswerReport report;
  report.expression = best.expression;
  report.value = best.value;
  report.target = (*drawn)[Game::kTargetIndex];
  report.distance = Parsing::Distance(report.value, report.target);
  report.generations = player.LastGenerations();
  report.elapsedMs = std::chrono::duration<double, std::milli>(stop - start).count();
  PrintAnswer(out, report, options.json);
  if (seed) GaGlobalRandomGenerator.SeedFromDevice();
  return 0;
}

}  // namespace

void AddSolveCommand(CLI::App& app, std::ostream& out, std::ostream& err, int& status,
                     const ProgressContext& progress) {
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
  solve->add_flag("--quiet", options->quiet, "Show no progress on standard error");
  solve->footer(
      "Searches as a game does: until the time is up (58 s unless --seconds says otherwise) or an expression "
      "hits the target (with --stop-at-best, also once the answer is as close as the best possible one). "
      "Meanwhile standard error shows the best so far and the seconds left: one line rewritten "
      "on a terminal, otherwise a line every few seconds. Exit status: 0 done, 2 usage error.");
  solve->callback([options, &out, &err, &status, &progress] { status = RunSolve(*options, out, err, progress); });
}

}  // namespace Cli
