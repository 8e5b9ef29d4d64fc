#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/CliTestRun.h"
#include "parsing/Evaluator.h"

namespace {

TEST(SolveCommandTest, SolvesAndPrintsOneJsonObject) {
  const CliResult result = RunReckoraCli({"solve", "3", "7", "2", "8", "15", "75", "617", "--seconds", "20", "--json"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const nlohmann::json object = nlohmann::json::parse(result.out);
  EXPECT_EQ(object.size(), 6u);
  // Solvable, so the search ends on the hit long before its time.
  EXPECT_EQ(object.at("value"), 617);
  EXPECT_EQ(object.at("target"), 617);
  EXPECT_EQ(object.at("distance"), 0);
  EXPECT_LT(object.at("elapsed_ms").get<double>(), 20000.0);
  // A count of whole generations (0 when the first population already hits).
  EXPECT_TRUE(object.at("generations").is_number_integer()) << object.at("generations");
  const std::string expression = object.at("expression");
  EXPECT_EQ(Parsing::Evaluate(expression, {3, 7, 2, 8, 15, 75}), 617) << expression;
}

TEST(SolveCommandTest, PrintsLines) {
  const CliResult result = RunReckoraCli({"solve", "2", "3", "5", "5", "10", "100", "105"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("\nvalue       105\ntarget      105\ndistance    0\ngenerations "), std::string::npos)
      << result.out;
}

TEST(SolveCommandTest, BadArgumentsGiveOneLineAndStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"solve", "1", "2", "3", "4", "5", "6"},
      {"solve", "1", "2", "3", "4", "5", "x", "7"},
      {"solve", "1", "2", "3", "4", "5", "6", "7", "--seconds", "0"},
      {"solve", "1", "2", "3", "4", "5", "6", "7", "--seconds", "-1"},
      {"solve", "1", "2", "3", "4", "5", "6", "7", "--seconds", "soon"},
      {"solve", "1", "2", "3", "4", "5", "6", "7", "--seconds", "86401"},
      // Values the computer player's 32-bit arithmetic could overflow.
      {"solve", "1000", "1000", "1000", "1000", "5", "6", "7"},
      {"solve", "1", "2", "3", "4", "5", "6", "2147483647"},
  };
  ExpectUsageErrors(cases);
}

}  // namespace
