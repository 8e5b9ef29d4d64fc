// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ProgressLine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Benchmark.h"
#include "support/TestClock.h"

namespace {

using Cli::ProgressLine;
using Cli::ProgressMode;
using TestSupport::TestClock;

const std::string kRewind = "\r\x1b[K";

TEST(ProgressLineTest, ModeFollowsQuietAndTheTerminal) {
  EXPECT_EQ(Cli::ChooseProgressMode(true, true), ProgressMode::Off);
  EXPECT_EQ(Cli::ChooseProgressMode(true, false), ProgressMode::Off);
  EXPECT_EQ(Cli::ChooseProgressMode(false, true), ProgressMode::Terminal);
  EXPECT_EQ(Cli::ChooseProgressMode(false, false), ProgressMode::Plain);
}

// One run of updates at given moments, then the finish, in each mode.
TEST(ProgressLineTest, TerminalRewritesOneLinePlainWritesALineEveryFewSecondsOffNothing) {
  struct Step {
    uint32_t atMs;
    std::string text;
    bool force;
  };
  const std::vector<Step> steps = {
      {0, "a", true},         // a first line: at once on a terminal only
      {100, "b", false},      // too soon for both
      {250, "c", false},      // a terminal's next
      {4999, "d", false},     // still too soon for a plain line
      {5000, "e", false},     // the first plain line; too soon after d on a terminal
      {5100, "f", true},      // forced: a terminal at once, a plain line not
      {9000, "g", false},     // 4 s after the last plain line
      {10100, "h", false},    // 5.1 s after it
  };
  const struct {
    ProgressMode mode;
    std::string finalText;
    std::string expected;
  } cases[] = {
      {ProgressMode::Terminal, "", kRewind + "a" + kRewind + "c" + kRewind + "d" + kRewind + "f" + kRewind + "g" +
                                       kRewind + "h" + kRewind},
      {ProgressMode::Terminal, "done", kRewind + "a" + kRewind + "c" + kRewind + "d" + kRewind + "f" + kRewind + "g" +
                                           kRewind + "h" + kRewind + "done\n"},
      {ProgressMode::Plain, "", "e\nh\n"},
      {ProgressMode::Plain, "done", "e\nh\ndone\n"},
      {ProgressMode::Off, "done", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.mode) << " " << c.finalText);
    TestClock clock;
    std::ostringstream err;
    {
      ProgressLine line(err, c.mode, clock);
      for (const Step& step : steps) {
        clock.AdvanceTo(step.atMs);
        line.Update(step.text, step.force);
      }
      line.Finish(c.finalText);
      line.Update("after the finish", true);
    }
    EXPECT_EQ(err.str(), c.expected);
  }
}

TEST(ProgressLineTest, TerminalClearsItsLineOnDestructionAndCutsItToOneRow) {
  TestClock clock;
  std::ostringstream err;
  { ProgressLine(err, ProgressMode::Terminal, clock).Update(std::string(100, 'x'), true); }
  EXPECT_EQ(err.str(), kRewind + std::string(79, 'x') + kRewind);
  std::ostringstream silent;
  { ProgressLine line(silent, ProgressMode::Terminal, clock); }
  EXPECT_EQ(silent.str(), "");  // nothing shown, nothing to clear
}

TEST(ProgressLineTest, FormatsTimeLeft) {
  const std::pair<int64_t, const char*> cases[] = {
      {-3, "0 s"},         {0, "0 s"},           {59, "59 s"},         {60, "1 min 00 s"},
      {125, "2 min 05 s"}, {3599, "59 min 59 s"}, {3600, "1 h 00 min"}, {86399, "23 h 59 min"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Cli::FormatSecondsLeft(seconds), text) << seconds;
}

TEST(ProgressLineTest, BenchEstimatesTheTimeLeftAtThePaceSoFar) {
  const struct {
    uint32_t elapsedMs;
    int64_t done, draws;
    std::string expected;
  } cases[] = {
      {10000, 0, 10, ""},                        // no pace yet
      {10000, 2, 10, ", about 40 s left"},
      {1000, 3, 200, ", about 1 min 06 s left"},  // 65.67 s, rounded up
      {7000, 7, 7, ", about 0 s left"},
  };
  for (const auto& c : cases) EXPECT_EQ(Cli::EstimateLeft(c.elapsedMs, c.done, c.draws), c.expected);
  EXPECT_EQ(Cli::BenchProgressText(3, 200, 2), "bench: draw 3/200, optimum reached in 2");
}

}  // namespace
