#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.h"

namespace {

struct Result {
  int status;
  std::string out;
  std::string err;
};

Result RunCli(std::vector<std::string> args) {
  args.insert(args.begin(), "reckora-cli");
  std::vector<const char*> argv;
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::ostringstream out, err;
  const int status = Cli::Run(static_cast<int>(argv.size()), argv.data(), out, err);
  return {status, out.str(), err.str()};
}

TEST(BestCommandTest, PrintsTheAnswerAsLines) {
  const Result result = RunCli({"best", "2", "3", "5", "5", "10", "100", "105"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out.rfind("expression  ( 5+100 )\nvalue       105\ntarget      105\ndistance    0\n"
                             "generations 0\nelapsed_ms  ",
                             0),
            0u)
      << result.out;
}

TEST(BestCommandTest, PrintsOneJsonObject) {
  const Result result = RunCli({"best", "1", "1", "1", "1", "10", "15", "999", "--json"});
  ASSERT_EQ(result.status, 0) << result.err;
  const nlohmann::json object = nlohmann::json::parse(result.out);
  EXPECT_EQ(object.size(), 6u);
  EXPECT_EQ(object.at("value"), 600);
  EXPECT_EQ(object.at("target"), 999);
  EXPECT_EQ(object.at("distance"), 399);
  EXPECT_EQ(object.at("generations"), 0);
  EXPECT_TRUE(object.at("expression").is_string());
  EXPECT_GE(object.at("elapsed_ms").get<double>(), 0.0);
}

TEST(BestCommandTest, BadArgumentsGiveOneLineAndStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"best"},
      {"best", "1", "2", "3", "4", "5", "6"},
      {"best", "1", "2", "3", "4", "5", "6", "7", "8"},
      {"best", "1", "2", "x", "4", "5", "6", "7"},
      {"best", "1", "2", "3", "4", "5", "6", "99999999999"},
      {"best", "1", "2", "3", "4", "5", "6", "-7"},
      {"best", "1", "2", "3", "4", "5", "6", "7", "--frobnicate"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    const Result result = RunCli(args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    ASSERT_FALSE(result.err.empty());
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
  }
}

}  // namespace
