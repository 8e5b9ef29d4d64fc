// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs reckora-cli in the test process and keeps what it printed.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.h"

struct CliResult {
  int status;
  std::string out;
  std::string err;
};

// With a context, standard error is the terminal (or not) and the clock it names.
inline CliResult RunReckoraCli(std::vector<std::string> args, const Cli::ProgressContext* context = nullptr) {
  args.insert(args.begin(), "reckora-cli");
  std::vector<const char*> argv;
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::ostringstream out, err;
  const int argc = static_cast<int>(argv.size());
  const int status = context ? Cli::Run(argc, argv.data(), out, err, *context) : Cli::Run(argc, argv.data(), out, err);
  return {status, out.str(), err.str()};
}

// Exactly one line, ending in a newline.
inline bool IsOneLine(const std::string& text) { return !text.empty() && text.find('\n') == text.size() - 1; }

// Each argument list is a usage error: status 2, nothing on standard output, and a
// one-line message on standard error.
inline void ExpectUsageErrors(const std::vector<std::vector<std::string>>& cases) {
  for (const auto& args : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    const CliResult result = RunReckoraCli(args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(IsOneLine(result.err)) << result.err;
  }
}
