// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// reckora-cli daily [--date YYYY-MM-DD] [--best] [--steps] [--json]: the day's puzzle,
// as the window draws it, with --best its best possible answer, and with --steps that
// answer worked out step by step as the practice hints give it.

#include <CLI/CLI.hpp>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "cli/Commands.h"
#include "game/DailyPuzzle.h"
#include "game/SystemCalendar.h"
#include "game/SolutionSteps.h"

namespace Cli {

namespace {

// Prints the puzzle that belongs to a date and, on request, its best answer and the steps to it.
// The callback registered by AddDailyCommand hands the parsed options to RunDaily, which settles
// the date, derives the numbers and target from it, and works out a solution only if an option
// needs one. The same results then go out either as one JSON object or as aligned text lines.
struct DailyOptions {
  std::optional<std::string> date;  // none: today's local date
  bool best = false;
  bool steps = false;  // implies best
  bool json = false;
};

int RunDaily(const DailyOptions& options, std::ostream& out, std::ostream& err) {
  const std::optional<Game::Date> date =
      options.date ? Game::ParseIsoDate(*options.date) : Game::SystemCalendar().Today();
  if (!date) {
    err << "reckora-cli daily: --date must be a date YYYY-MM-DD from 0001-01-01 to 9999-12-31: \"" << *options.date
        << "\"\n";
    return 2;
  }
  const Game::DrawnNumbers drawn = Game::DailyDraw(*date);
  const Game::SixNumbers numbers = Game::NumbersOf(drawn);
  const int32_t target = drawn[Game::kTargetIndex];
  std::optional<Game::WorkedSolution> best;
  // Steps come from the same worked solution, so either option fills best; the code under
  // options.steps below dereferences it without a check of its own.
  if (options.best || options.steps) best = Game::WorkOut(drawn);

  if (options.json) {
    nlohmann::json object = {{"date", Game::IsoDate(*date)}, {"numbers", numbers}, {"target", target}};
    // Tests the result and not the option, so --steps alone also prints the expression, value and
    // distance.
    if (best) {
      object["expression"] = best->expression;
      object["value"] = best->value;
      object["distance"] = best->distance;
    }
    if (options.steps) {
      // Starts as an explicit array, so an answer without steps prints as [] and not as null.
      nlohmann::json steps = nlohmann::json::array();
      for (const Game::SolutionStep& step : best->steps) steps.push_back(Game::EnglishStep(step));
      object["steps"] = steps;
    }
    out << object.dump() << "\n";
    return 0;
  }
  // This label is one character shorter than the others, 11 instead of 12, because each number
  // brings its own leading space.
  out << "date        " << Game::IsoDate(*date) << "\n" << "numbers    ";
  for (const int32_t number : numbers) out << " " << number;
  out << "\n" << "target      " << target << "\n";
  if (best) {
    out << "expression  " << best->expression << "\n"
        << "value       " << best->value << "\n"
        << "distance    " << best->distance << "\n";
  }
  if (options.steps) {
    // Without any operation there is no step to list, so one line gives the value itself; the JSON
    // form has an empty array here.
    if (best->steps.empty()) out << "step        " << best->value << " on its own\n";
    for (const Game::SolutionStep& step : best->steps) out << "step        " << Game::EnglishStep(step) << "\n";
  }
  return 0;
}

}  // namespace

void AddDailyCommand(CLI::App& app, std::ostream& out, std::ostream& err, int& status) {
  auto options = std::make_shared<DailyOptions>();
  CLI::App* daily = app.add_subcommand("daily", "The day's puzzle: the numbers and the target the game draws for a date");
  // The field stays empty unless --date is given, which RunDaily takes as today. The text is
  // stored unchecked, and a malformed date is refused there with status 2.
  daily->add_option("--date", options->date, "The date, YYYY-MM-DD (default today's local date)");
  daily->add_flag("--best", options->best, "Also the best possible answer, by exhaustive search");
  daily->add_flag("--steps", options->steps, "Also the best possible answer worked out step by step");
  daily->add_flag("--json", options->json, "Print one JSON object");
  daily->footer(
      "The same numbers on every machine for a given date, drawn by the rule of reckora(6). "
      "Exit status: 0 done, 2 usage error.");
  // Holds its own share of the options, but only references to the streams and status, which must
  // therefore outlive the parse.
  daily->callback([options, &out, &err, &status] { status = RunDaily(*options, out, err); });
}

}  // namespace Cli
