// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// reckora-cli best N1 N2 N3 N4 N5 N6 TARGET [--json]: the best possible answer, by
// exhaustive search, with as few numbers as possible.

#include <CLI/CLI.hpp>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cli/AnswerReport.h"
#include "cli/Commands.h"
#include "solver/ExhaustiveSearch.h"

namespace Cli {

namespace {

// Wires the best subcommand into the parser and runs it. CLI11 fills the options while it parses,
// then calls the callback, which passes them to RunBest and leaves the exit status in the caller's
// variable. RunBest turns the words into a puzzle, searches it exhaustively and prints the answer
// as text or JSON; a puzzle that does not parse ends with 2 before any search.
struct BestOptions {
  std::vector<std::string> values;
  bool json = false;
};

int RunBest(const BestOptions& options, std::ostream& out, std::ostream& err) {
  std::string error;
  const std::optional<Game::DrawnNumbers> drawn = ParsePuzzle(options.values, error);
  if (!drawn) {
    err << "reckora-cli best: " << error << "\n";
    return 2;
  }
  const int32_t target = (*drawn)[Game::kTargetIndex];
  // Only the search lies between the two readings, so elapsedMs leaves out parsing and printing.
  const auto start = std::chrono::steady_clock::now();
  const Exhaustive::BestAnswer answer = Exhaustive::FindBestAnswer(Game::NumbersOf(*drawn), target);
  const auto stop = std::chrono::steady_clock::now();

  AnswerReport report;
  report.expression = answer.expression;
  report.value = answer.value;
  report.target = target;
  report.distance = answer.distance;
  report.elapsedMs = std::chrono::duration<double, std::milli>(stop - start).count();
  PrintAnswer(out, report, options.json);
  return 0;
}

}  // namespace

void AddBestCommand(CLI::App& app, std::ostream& out, std::ostream& err, int& status) {
  // Shared, because the parser and the callback use these fields after this function has returned.
  auto options = std::make_shared<BestOptions>();
  CLI::App* best = app.add_subcommand("best", "The best possible answer, by exhaustive search");
  // Accepts any count, even none, so a wrong one reaches ParsePuzzle instead of failing in CLI11.
  best->add_option("values", options->values, "N1 N2 N3 N4 N5 N6 TARGET")->expected(0, -1);
  best->add_flag("--json", options->json, "Print one JSON object");
  best->footer(
      "The closest value the numbers reach (each at most once; + - * and exact /), and an expression "
      "for it with as few numbers as possible. Exit status: 0 done, 2 usage error.");
  best->callback([options, &out, &err, &status] { status = RunBest(*options, out, err); });
}

}  // namespace Cli
