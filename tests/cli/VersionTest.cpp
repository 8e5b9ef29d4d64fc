// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "CliTestRun.h"
#include "ReckoraVersion.h"

namespace {

TEST(VersionTest, PrintsTheProjectVersionOnOneLineAndExitsZero) {
  for (const char* option : {"--version", "-v"}) {
    SCOPED_TRACE(option);
    const CliResult result = RunReckoraCli({option});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, std::string("reckora-cli ") + Reckora::kVersion + "\n");
    EXPECT_EQ(result.err, "");
  }
}

// Without it, a command is still required; the message says where the help is.
TEST(VersionTest, NoArgumentsPointToTheHelpAndExitTwo) {
  const CliResult result = RunReckoraCli({});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_TRUE(IsOneLine(result.err)) << result.err;
  EXPECT_NE(result.err.find("reckora-cli --help"), std::string::npos) << result.err;
}

}  // namespace
