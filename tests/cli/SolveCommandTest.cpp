// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "cli/CliTestRun.h"
#include "parsing/Evaluator.h"
#include "support/TestClock.h"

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
      {"solve", "1", "2", "3", "4", "5", "6", "7", "--workers", "0"},
      {"solve", "1", "2", "3", "4", "5", "6", "7", "--workers", "65"},
      {"solve", "1", "2", "3", "4", "5", "6", "7", "--seed", "-1"},
      {"solve", "1", "2", "3", "4", "5", "6", "7", "--seed", ""},
      {"solve", "1", "2", "3", "4", "5", "6", "7", "--seed", "18446744073709551616"},
      {"solve", "1", "2", "3", "4", "5", "6", "7", "--level", "hard"},
      // Values the computer player's 32-bit arithmetic could overflow.
      {"solve", "1000", "1000", "1000", "1000", "5", "6", "7"},
      {"solve", "1", "2", "3", "4", "5", "6", "2147483647"},
  };
  ExpectUsageErrors(cases);
}

// --seconds takes 1 to 86400 and --workers 1 to 64, as their messages say. The options
// are checked before the search starts, the level last: with a bad level as well, a
// value the others accept ends on the level's message, so no search runs for a day
// or on 64 threads.
TEST(SolveCommandTest, SecondsAndWorkersAcceptTheRangesTheirMessagesSay) {
  const std::string seconds = "reckora-cli solve: --seconds must be from 1 to 86400\n";
  const std::string workers = "reckora-cli solve: --workers must be from 1 to 64\n";
  const std::string level = "reckora-cli solve: --level must be easy, medium, standard or expert\n";
  const struct {
    std::vector<std::string> options;
    const std::string& message;
  } cases[] = {
      {{"--seconds", "86401"}, seconds},
      {{"--seconds", "86401", "--level", "hard"}, seconds},  // the seconds are checked first
      {{"--seconds", "86400", "--level", "hard"}, level},
      {{"--seconds", "0", "--level", "hard"}, seconds},
      {{"--seconds", "1", "--level", "hard"}, level},
      {{"--workers", "65", "--level", "hard"}, workers},
      {{"--workers", "64", "--level", "hard"}, level},  // the largest count
      {{"--workers", "1", "--level", "hard"}, level},
      {{"--workers", "0", "--level", "hard"}, workers},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"solve", "1", "2", "3", "4", "5", "6", "7"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    SCOPED_TRACE(testing::PrintToString(args));
    const CliResult result = RunReckoraCli(args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.message);
  }
}

// On a terminal the search shows its time left at once, from the limit it runs with
// (58 s by default, as in the game), and clears its line before the answer; with
// --quiet nothing. The clock stands still, so no later line is due.
TEST(SolveCommandTest, TerminalShowsTheTimeLimitAtOnceAndClearsTheLine) {
  const std::string rewind = "\r\x1b[K";
  const struct {
    std::vector<std::string> options;
    std::string err;
  } cases[] = {
      {{}, rewind + "solve: 58 s left, searching" + rewind},
      {{"--seconds", "7"}, rewind + "solve: 7 s left, searching" + rewind},
      {{"--seconds", "90", "--json"}, rewind + "solve: 1 min 30 s left, searching" + rewind},
      {{"--quiet"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.options));
    TestSupport::TestClock clock;
    const Cli::ProgressContext terminal{true, clock};
    std::vector<std::string> args = {"solve", "2", "3", "5", "5", "10", "100", "105"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliResult result = RunReckoraCli(args, &terminal);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, c.err);
    EXPECT_NE(result.out.find("105"), std::string::npos) << result.out;
  }
}

// A clock that moves a second on at every reading, so that every notification of the
// search is due on the line.
class TickingClock : public GaClock {
 public:
  uint32_t NowMs() const override { return ticks_.fetch_add(1000) + 1000; }

 private:
  mutable std::atomic<uint32_t> ticks_{0};
};

TEST(SolveCommandTest, TerminalLineShowsTheBestSoFarWithItsValueAndDistance) {
  const TickingClock clock;
  const Cli::ProgressContext terminal{true, clock};
  const CliResult result = RunReckoraCli({"solve", "2", "3", "5", "5", "10", "100", "105", "--json"}, &terminal);
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string expression = nlohmann::json::parse(result.out).at("expression");
  // The last best shown is the answer.
  const std::size_t last = result.err.rfind(", best ");
  ASSERT_NE(last, std::string::npos) << result.err;
  EXPECT_EQ(result.err.substr(last, result.err.find('\r', last) - last), ", best 105 (exact): " + expression)
      << result.err;
  EXPECT_EQ(result.err.rfind("\r\x1b[K"), result.err.size() - 4) << "the line is cleared at the end";
}

}  // namespace

// With one worker the whole search follows from the seed, at every level: the same
// expression after the same number of generations.
TEST(SolveCommandTest, OneWorkerRunRepeatsWithItsSeed) {
  const std::pair<const char*, const char*> cases[] = {
      {"standard", "1"}, {"standard", "77"}, {"expert", "1"}, {"expert", "77"},
      {"medium", "18446744073709551615"}, {"easy", "0"},
  };
  for (const auto& [level, seed] : cases) {
    SCOPED_TRACE(testing::Message() << level << " " << seed);
    const std::vector<std::string> args = {"solve", "5", "2", "7", "6", "20", "75", "626", "--workers", "1",
                                           "--seed", seed, "--level", level, "--seconds", "20", "--json"};
    const CliResult first = RunReckoraCli(args);
    ASSERT_EQ(first.status, 0) << first.err;
    const CliResult second = RunReckoraCli(args);
    const nlohmann::json a = nlohmann::json::parse(first.out), b = nlohmann::json::parse(second.out);
    EXPECT_EQ(a.at("expression"), b.at("expression"));
    EXPECT_EQ(a.at("generations"), b.at("generations"));
  }
}
