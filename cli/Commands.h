// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <iosfwd>

namespace CLI {
class App;
}

namespace Cli {

// Runs reckora-cli with the given arguments; returns the exit status.
int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
int Run(int argc, char** argv);

// Each subcommand adds itself to the application.
void AddEvalCommand(CLI::App& app, std::ostream& out, std::ostream& err, int& status);
void AddBestCommand(CLI::App& app, std::ostream& out, std::ostream& err, int& status);
void AddSolveCommand(CLI::App& app, std::ostream& out, std::ostream& err, int& status);
void AddBenchCommand(CLI::App& app, std::ostream& out, std::ostream& err, int& status);
void AddDailyCommand(CLI::App& app, std::ostream& out, std::ostream& err, int& status);

}  // namespace Cli
