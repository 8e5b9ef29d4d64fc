// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Commands.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <iostream>

#include "ReckoraVersion.h"
#include "game/SteadyClock.h"

namespace Cli {

// Builds a fresh parser for each call, lets the five commands register on it and turns the outcome
// of parsing into an exit status. The chosen command runs inside app.parse, through its callback,
// and stores its result in status by reference. The shorter overloads only supply the streams, the
// clock and the terminal flag.
int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err, const ProgressContext& progress) {
  if (argc <= 1) {
    err << "reckora-cli: a command is required: eval, best, solve, bench or daily (see reckora-cli --help)\n";
    return 2;
  }
  CLI::App app{"reckora-cli: the Reckora numbers puzzle from the terminal"};
  app.require_subcommand(1);
  app.set_version_flag("-v,--version", std::string("reckora-cli ") + Reckora::kVersion);
  int status = 0;
  AddEvalCommand(app, out, err, status);
  AddBestCommand(app, out, err, status);
  AddSolveCommand(app, out, err, status, progress);
  AddBenchCommand(app, out, err, status, progress);
  AddDailyCommand(app, out, err, status);
  // CLI11's help and version exceptions derive from ParseError too, so their handlers must come
  // before the general one, or --help would end with 2.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return 0;
  } catch (const CLI::CallForAllHelp&) {
    out << app.help("", CLI::AppFormatMode::All);
    return 0;
  } catch (const CLI::CallForVersion& e) {
    out << e.what() << "\n";
    return 0;
  } catch (const CLI::ParseError& e) {
    err << "reckora-cli: " << e.what() << "\n";
    return 2;
  }
  return status;
}

int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  const Game::SteadyClock clock;
  return Run(argc, argv, out, err, ProgressContext{false, clock});
}

int Run(int argc, char** argv) {
  // The context keeps only a reference to the clock, so the clock must live until Run returns.
  const Game::SteadyClock clock;
  return Run(argc, argv, std::cout, std::cerr, ProgressContext{isatty(STDERR_FILENO) == 1, clock});
}

}  // namespace Cli
