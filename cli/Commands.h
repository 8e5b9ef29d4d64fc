// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <iosfwd>

#include "engine/GaClock.h"

namespace CLI {
class App;
}

namespace Cli {

// What the progress lines of solve and bench depend on: whether standard error is a
// terminal, and the clock that paces them and tells the time left.
struct ProgressContext {
  bool errIsTerminal = false;
  const GaClock& clock;
};

// Runs reckora-cli with the given arguments; returns the exit status. Without a
// context, standard error counts as no terminal and progress reads the real time.
int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err, const ProgressContext& progress);
int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
// On the process's standard streams.
int Run(int argc, char** argv);

// Each subcommand adds itself to the application.
void AddEvalCommand(CLI::App& app, std::ostream& out, std::ostream& err, int& status);
void AddBestCommand(CLI::App& app, std::ostream& out, std::ostream& err, int& status);
void AddSolveCommand(CLI::App& app, std::ostream& out, std::ostream& err, int& status,
                     const ProgressContext& progress);
void AddBenchCommand(CLI::App& app, std::ostream& out, std::ostream& err, int& status,
                     const ProgressContext& progress);
void AddDailyCommand(CLI::App& app, std::ostream& out, std::ostream& err, int& status);

}  // namespace Cli
