// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// reckora-cli bench [--draws N] [--seed S] [--seconds S] [--workers W] [--level L] [--json]
// [--quiet]

#include <CLI/CLI.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <ostream>

#include "cli/Benchmark.h"
#include "cli/Commands.h"
#include "cli/CommonOptions.h"
#include "cli/EngineScope.h"

namespace Cli {

namespace {

// Registers the bench subcommand and turns its options into a benchmark run. AddBenchCommand binds
// the flags to one shared options object; once the parser has filled it, the callback hands it to
// RunBench, which checks the values before any work starts, runs the draws and prints them.
// Results go to out, while usage errors and progress go to err, so JSON on out stays parseable.
// The exit status travels back through the caller's status variable.
constexpr int32_t kMostDraws = 1000000;
constexpr int32_t kMostWorkers = 64;
constexpr double kLongestSeconds = 86400.0;

// Seed and level are held as text so that RunBench can check them and word its own errors. Their
// parsed values overwrite bench.seed and bench.level on every run, so the defaults that count for
// this command are the strings here, not those in BenchOptions.
struct BenchCommandOptions {
  BenchOptions bench;
  std::string seed = "11";
  std::string level = "standard";
  bool json = false;
  bool quiet = false;
};

int RunBench(const BenchCommandOptions& options, std::ostream& out, std::ostream& err,
             const ProgressContext& context) {
  BenchOptions bench = options.bench;
  const std::optional<uint64_t> seed = ParseSeed(options.seed);
  if (!seed) {
    err << "reckora-cli bench: --seed must be " << kSeedRange << "\n";
    return 2;
  }
  bench.seed = *seed;
  if (bench.draws < 1 || bench.draws > kMostDraws) {
    err << "reckora-cli bench: --draws must be from 1 to " << kMostDraws << "\n";
    return 2;
  }
  // Written as a negated range so that NaN is refused too, since every comparison with NaN is
  // false. The upper bound, 86,400,000 ms, still fits the uint32_t limit that RunBenchmark
  // computes.
  if (!(bench.seconds >= 0.001 && bench.seconds <= kLongestSeconds)) {
    err << "reckora-cli bench: --seconds must be from 0.001 to " << kLongestSeconds << "\n";
    return 2;
  }
  if (bench.workers < 1 || bench.workers > kMostWorkers) {
    err << "reckora-cli bench: --workers must be from 1 to " << kMostWorkers << "\n";
    return 2;
  }
  const std::optional<Game::StrengthLevel> level = Game::ParseStrengthLevel(options.level);
  if (!level) {
    err << "reckora-cli bench: --level must be " << kLevelChoices << "\n";
    return 2;
  }
  bench.level = *level;
  // Comes after the checks, so a usage error returns without it, and before RunBenchmark, which
  // needs an initialised engine. It has to stay in scope until the run is over.
  EngineScope engine;
  ProgressLine progress(err, ChooseProgressMode(options.quiet, context.errIsTerminal), context.clock);
  const std::vector<DrawResult> results = RunBenchmark(bench, progress, context.clock);
  const BenchSummary summary = Summarise(results);
  if (options.json)
    PrintBenchJson(out, results, summary);
  else
    PrintBenchTable(out, results, summary);
  return 0;
}

}  // namespace

void AddBenchCommand(CLI::App& app, std::ostream& out, std::ostream& err, int& status,
                     const ProgressContext& progress) {
  // Parsing writes into these fields after this function has returned, so they cannot be locals.
  // The callback's copy of the pointer keeps them alive.
  auto options = std::make_shared<BenchCommandOptions>();
  CLI::App* bench = app.add_subcommand("bench", "Compare the computer player's search with the best possible answers");
  // The defaults quoted in the help strings are plain text; a changed default must be edited here
  // as well.
  bench->add_option("--draws", options->bench.draws, "Games to draw (default 200)");
  bench->add_option("--seed", options->seed, "Seed of the draws (default 11)");
  bench->add_option("--seconds", options->bench.seconds, "Longest search per game, in seconds (default 5)");
  bench->add_option("--workers", options->bench.workers, "Worker threads of the search (default 2)");
  bench->add_option("--level", options->level, std::string("Strength of the computer player: ") + kLevelChoices +
                                                  " (default standard)");
  bench->add_flag("--json", options->json, "Print one JSON object with the summary and the draws that missed the optimum");
  bench->add_flag("--quiet", options->quiet, "Show no progress on standard error");
  bench->footer(
      "Draws games by the game's rule from the seed; for each, the exhaustive optimum, then a search that "
      "stops once it reaches the optimum or after --seconds: at most draws times seconds in all (the default 200 "
      "draws of 5 s take about 2 minutes on two cores). Meanwhile standard error shows the draws done, the optima "
      "reached and the time left: one line rewritten on a terminal, otherwise a line every few seconds. "
      "Exit status: 0 done, 2 usage error.");
  // The streams, status and progress are captured by reference and must outlive the parsing.
  // status is written only when the subcommand runs.
  bench->callback([options, &out, &err, &status, &progress] { status = RunBench(*options, out, err, progress); });
}

}  // namespace Cli
