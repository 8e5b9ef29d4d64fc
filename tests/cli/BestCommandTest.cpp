// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/CliTestRun.h"

namespace {

using Result = CliResult;

// Runs the best command in-process and checks its text form, its JSON form and its refusal of bad
// arguments. The puzzles are small enough to verify by hand. Elapsed time varies from run to run,
// so the text is compared only up to that value and the JSON only requires it to be non-negative.
TEST(BestCommandTest, PrintsTheAnswerAsLines) {
  const Result result = RunReckoraCli({"best", "2", "3", "5", "5", "10", "100", "105"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out.rfind("expression  ( 5+100 )\nvalue       105\ntarget      105\ndistance    0\n"
                             "elapsed_ms  ",
                             0),
            0u)
      << result.out;
}

TEST(BestCommandTest, PrintsOneJsonObject) {
  const Result result = RunReckoraCli({"best", "1", "1", "1", "1", "10", "15", "999", "--json"});
  ASSERT_EQ(result.status, 0) << result.err;
  const nlohmann::json object = nlohmann::json::parse(result.out);
  // No generations: the exhaustive search has none.
  EXPECT_EQ(object.size(), 5u);
  // The four ones add up to 4, and 4 * 10 * 15 = 600, which leaves 999 - 600 = 399.
  EXPECT_EQ(object.at("value"), 600);
  EXPECT_EQ(object.at("target"), 999);
  EXPECT_EQ(object.at("distance"), 399);
  EXPECT_FALSE(object.contains("generations"));
  EXPECT_TRUE(object.at("expression").is_string());
  EXPECT_GE(object.at("elapsed_ms").get<double>(), 0.0);
}

TEST(BestCommandTest, BadArgumentsGiveOneLineAndStatusTwo) {
  // Covers too few and too many numbers, a non-number, a target beyond 32 bits, a negative target
  // and an unknown option.
  const std::vector<std::vector<std::string>> cases = {
      {"best"},
      {"best", "1", "2", "3", "4", "5", "6"},
      {"best", "1", "2", "3", "4", "5", "6", "7", "8"},
      {"best", "1", "2", "x", "4", "5", "6", "7"},
      {"best", "1", "2", "3", "4", "5", "6", "99999999999"},
      {"best", "1", "2", "3", "4", "5", "6", "-7"},
      {"best", "1", "2", "3", "4", "5", "6", "7", "--frobnicate"},
  };
  ExpectUsageErrors(cases);
}

}  // namespace
