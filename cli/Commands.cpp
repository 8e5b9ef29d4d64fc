// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Commands.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "ReckoraVersion.h"

namespace Cli {

// Builds the command line, requires exactly one subcommand and turns the outcome into an exit
// status. The bench and best callbacks run inside parse and set status, which is returned if
// nothing was thrown.
int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{"reckora-cli: the Reckora numbers puzzle from the terminal"};
  app.require_subcommand(1);
  app.set_version_flag("--version", std::string("reckora-cli ") + Reckora::kVersion);
  int status = 0;
  AddEvalCommand(app, out, err, status);
  AddBestCommand(app, out, err, status);
  AddSolveCommand(app, out, err, status);
  AddBenchCommand(app, out, err, status);
  AddDailyCommand(app, out, err, status);
  try {
    // The handlers' order matters: CLI11 derives its help and version requests from ParseError, so
    // that handler must stay last or they would end with status 2.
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

int Run(int argc, char** argv) { return Run(argc, argv, std::cout, std::cerr); }

}  // namespace Cli
