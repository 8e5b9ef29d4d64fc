// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "CliTestRun.h"
#include "ReckoraVersion.h"

namespace {

TEST(VersionTest, PrintsTheProjectVersionOnOneLineAndExitsZero) {
  const CliResult result = RunReckoraCli({"--version"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, std::string("reckora-cli ") + Reckora::kVersion + "\n");
  EXPECT_EQ(result.err, "");
  // A subcommand is still required without it.
  EXPECT_EQ(RunReckoraCli({}).status, 2);
}

}  // namespace
