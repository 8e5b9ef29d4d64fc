// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Checks seeded random drawing, its ranges and spread, its separation between threads, and the
// scripts that replace random draws with chosen values. The integer, bool and raw bit generators
// draw from one state per thread, so a single Seed makes all of them repeatable as long as the
// kinds and order of draws stay the same. A GaScriptedDraws object takes over the draws of its own
// thread while it lives. This helper advances the calling thread's state by count draws, so tests
// can compare whole sequences.
std::vector<uint64_t> DrawBits(int count) {
  std::vector<uint64_t> bits;
  for (int i = 0; i < count; ++i) bits.push_back(GaGlobalRandomGenerator.GenerateBits());
  return bits;
}

// Each test that seeds leaves the generator seeded from the device again.
class RandomTest : public testing::Test {
 protected:
  // Runs even when an ASSERT ends a test early, so a fixed seed does not carry over to the tests
  // that follow.
  void TearDown() override { GaGlobalRandomGenerator.SeedFromDevice(); }
};

TEST_F(RandomTest, SeedMakesTheCallingThreadsSequenceReproducible) {
  GaGlobalRandomGenerator.Seed(42);
  const std::vector<uint64_t> bits = DrawBits(32);
  std::vector<int32_t> integers;
  std::vector<float> floats;
  // Integer and float draws alternate on purpose. The replay below has to make them in the same
  // order, since each draw moves the shared state on; drawing all integers first would give other
  // values.
  for (int i = 0; i < 32; ++i) {
    integers.push_back(GaGlobalRandomIntegerGenerator.Generate(-50, 50));
    floats.push_back(GaGlobalRandomBoolGenerator.GetGenerator().GenerateFloat());
  }

  GaGlobalRandomGenerator.Seed(42);
  EXPECT_EQ(DrawBits(32), bits);
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(GaGlobalRandomIntegerGenerator.Generate(-50, 50), integers[i]);
    EXPECT_EQ(GaGlobalRandomBoolGenerator.GetGenerator().GenerateFloat(), floats[i]);
  }

  GaGlobalRandomGenerator.Seed(43);
  EXPECT_NE(DrawBits(32), bits);
  // The previous sequence came from seed 43, and this one must differ from that of seed 42 as
  // well, so going back to the device does not restore an earlier seed.
  GaGlobalRandomGenerator.SeedFromDevice();
  EXPECT_NE(DrawBits(32), bits);
}

TEST_F(RandomTest, StateIsPerThread) {
  GaGlobalRandomGenerator.Seed(7);
  const std::vector<uint64_t> alone = DrawBits(16);

  GaGlobalRandomGenerator.Seed(7);
  std::vector<uint64_t> other;
  // The other thread draws between this thread's Seed and its first draw, where a shared state
  // would be moved on by 1000 steps. Joining at once also makes reading other safe.
  std::thread([&] { other = DrawBits(1000); }).join();
  EXPECT_EQ(DrawBits(16), alone);  // the other thread's draws left this sequence alone
  // Cut to 16 values because vectors of different lengths are unequal whatever they contain.
  EXPECT_NE(std::vector<uint64_t>(other.begin(), other.begin() + 16), alone);
}

TEST_F(RandomTest, ThreadsTakeStreamsOfTheSeedInTheOrderTheyDraw) {
  // Seeding again restarts the handing out of streams, so each call should produce the same four.
  // The vector has its full size before the threads start, so the references they hold stay valid.
  auto streamsOfFourThreads = [] {
    GaGlobalRandomGenerator.Seed(99);
    std::vector<std::vector<uint64_t>> streams(4);
    std::vector<std::thread> threads;
    for (auto& stream : streams) threads.emplace_back([&stream] { stream = DrawBits(8); });
    for (std::thread& thread : threads) thread.join();
    // Which thread draws first depends on scheduling, so the streams may land in different slots
    // from run to run. A multiset ignores the slot but keeps duplicates, which the next check
    // would reveal.
    return std::multiset<std::vector<uint64_t>>(streams.begin(), streams.end());
  };
  const auto first = streamsOfFourThreads();
  EXPECT_EQ(std::set<std::vector<uint64_t>>(first.begin(), first.end()).size(), 4u);
  EXPECT_EQ(streamsOfFourThreads(), first);
}

TEST_F(RandomTest, IntegerRangesIncludeBothEnds) {
  GaGlobalRandomGenerator.Seed(1);
  const struct {
    int32_t min, max;
  } ranges[] = {{3, 5}, {-2, 1}, {0, 1}, {7, 7}, {-1, -1}};
  // The ranges cross zero, lie at or below it, or hold a single value. They are small enough that
  // 2000 draws reach every value with near certainty, so the count of distinct values shows that
  // both ends occur.
  for (const auto& range : ranges) {
    SCOPED_TRACE(testing::Message() << "[" << range.min << ", " << range.max << "]");
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
      const int32_t value = GaGlobalRandomIntegerGenerator.Generate(range.min, range.max);
      ASSERT_GE(value, range.min);
      ASSERT_LE(value, range.max);
      seen.insert(value);
    }
    // For 3 to 5 this expects 5 - 3 + 1 = 3 distinct values, for 7 to 7 just one.
    EXPECT_EQ(seen.size(), std::size_t(range.max - range.min + 1));
  }

  // The full range has 2^32 values, a count that wraps to 0 in 32 bits. Seeing both signs in 200
  // draws guards against a range computed that narrowly.
  const int32_t lowest = std::numeric_limits<int32_t>::min(), highest = std::numeric_limits<int32_t>::max();
  bool negative = false, positive = false;
  for (int i = 0; i < 200; ++i) {
    const int32_t value = GaGlobalRandomGenerator.GenerateInt(lowest, highest);
    negative |= value < 0;
    positive |= value > 0;
  }
  EXPECT_TRUE(negative && positive);
  EXPECT_EQ(GaGlobalRandomGenerator.GenerateInt(highest, highest), highest);
  EXPECT_EQ(GaGlobalRandomGenerator.GenerateInt(lowest, lowest), lowest);
}

TEST_F(RandomTest, IntegerDrawsAreRoughlyUniform) {
  GaGlobalRandomGenerator.Seed(5);
  std::vector<int> counts(6, 0);
  const int draws = 60000;
  for (int i = 0; i < draws; ++i) ++counts[GaGlobalRandomIntegerGenerator.Generate(0, 5)];
  for (int count : counts) {
    // Each of the six values is expected 10000 times, and 9000 to 11000 is accepted. The usual
    // deviation is about 91, so the band is wide for a sound generator yet catches a clear bias.
    EXPECT_GT(count, draws / 6 * 9 / 10);
    EXPECT_LT(count, draws / 6 * 11 / 10);
  }
}

TEST_F(RandomTest, FloatsAndDoublesLieInTheHalfOpenUnitInterval) {
  GaGlobalRandomGenerator.Seed(3);
  GaRandomGenerator& generator = GaGlobalRandomBoolGenerator.GetGenerator();
  int below = 0;
  const int draws = 100000;
  for (int i = 0; i < draws; ++i) {
    const float f = generator.GenerateFloat();
    const double d = generator.GenerateDouble();
    ASSERT_GE(f, 0.0f);
    // The upper bound needs its own check for floats: a double just below 1 can round to exactly
    // 1.0f when narrowed.
    ASSERT_LT(f, 1.0f);
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
    below += f < 0.25f;
  }
  // About 25000 of the 100000 floats should fall below a quarter. The tolerance of 0.01 allows
  // 1000 either way, roughly seven standard deviations.
  EXPECT_NEAR(double(below) / draws, 0.25, 0.01);
}

TEST_F(RandomTest, BoolDrawsFollowTheirProbability) {
  GaGlobalRandomGenerator.Seed(11);
  int trueCount = 0;
  for (int i = 0; i < 10000; ++i) {
    // Floats lie in [0, 1) and are compared with less-than, so probability 0 can't succeed and
    // probability 1 can't fail. A closed interval would break the second.
    ASSERT_FALSE(GaGlobalRandomBoolGenerator.Generate(0.0f));
    ASSERT_TRUE(GaGlobalRandomBoolGenerator.Generate(1.0f));
    // Without an argument the two outcomes are equally likely: about 5000 of 10000, with a usual
    // deviation of 50.
    trueCount += GaGlobalRandomBoolGenerator.Generate();
  }
  EXPECT_GT(trueCount, 4500);
  EXPECT_LT(trueCount, 5500);
}

TEST(ScriptedDrawsTest, GiveTheScriptedIntegersAndFloatsInOrder) {
  GaScriptedDraws script({2, 0, 2}, {0.7f, 0.1f});
  EXPECT_EQ(script.IntegersLeft(), 3u);
  EXPECT_EQ(GaGlobalRandomIntegerGenerator.Generate(0, 2), 2);
  // The script holds the results themselves, not offsets from the minimum: the last 2 comes back
  // as 2 from the range 2 to 2.
  EXPECT_EQ(GaGlobalRandomIntegerGenerator.Generate(0, 5), 0);
  EXPECT_EQ(GaGlobalRandomIntegerGenerator.Generate(2, 2), 2);
  EXPECT_EQ(script.IntegersLeft(), 0u);
  EXPECT_EQ(GaGlobalRandomBoolGenerator.GetGenerator().GenerateFloat(), 0.7f);
  // A bool with a probability takes the next float: 0.1 < 0.5.
  EXPECT_TRUE(GaGlobalRandomBoolGenerator.Generate(0.5f));
  EXPECT_EQ(script.FloatsLeft(), 0u);

  // A used-up script can be extended while it is in place, and the new values are served next. The
  // 0.9 then gives false, as it is not below 0.5.
  script.AddIntegers({4});
  script.AddFloats({0.9f});
  EXPECT_EQ(GaGlobalRandomIntegerGenerator.Generate(0, 9), 4);
  EXPECT_FALSE(GaGlobalRandomBoolGenerator.Generate(0.5f));
}

TEST(ScriptedDrawsTest, OutOfRangeAndExhaustedDrawsThrow) {
  GaScriptedDraws script({5, 3}, {});
  // The next value, 5, lies above the first range and below the second, so both bounds are
  // checked. A script thus also verifies the range the tested code asks for.
  EXPECT_THROW(GaGlobalRandomIntegerGenerator.Generate(0, 4), std::logic_error);
  EXPECT_THROW(GaGlobalRandomIntegerGenerator.Generate(6, 9), std::logic_error);
  EXPECT_EQ(script.IntegersLeft(), 2u);  // a refused draw is not consumed
  EXPECT_EQ(GaGlobalRandomIntegerGenerator.Generate(5, 5), 5);
  EXPECT_EQ(GaGlobalRandomIntegerGenerator.Generate(0, 3), 3);
  // Both integers are used up and no floats were given. Running out throws instead of falling back
  // to random values, so an unexpected extra draw shows up in a test.
  EXPECT_THROW(GaGlobalRandomIntegerGenerator.Generate(0, 9), std::logic_error);
  EXPECT_THROW(GaGlobalRandomBoolGenerator.GetGenerator().GenerateFloat(), std::logic_error);
  EXPECT_THROW(GaGlobalRandomBoolGenerator.Generate(0.5f), std::logic_error);
}

TEST(ScriptedDrawsTest, ScriptsDoNotNestAndEndWithTheirScope) {
  {
    GaScriptedDraws script({1}, {});
    // The refused second script must leave the first untouched; the next line still receives its
    // 1.
    EXPECT_THROW(GaScriptedDraws({2}, {}), std::logic_error);
    EXPECT_EQ(GaGlobalRandomIntegerGenerator.Generate(0, 1), 1);  // the first script is still in place
  }
  // Without a script, draws come from the generator again and never throw.
  for (int i = 0; i < 100; ++i) {
    const int32_t value = GaGlobalRandomIntegerGenerator.Generate(0, 1);
    EXPECT_TRUE(value == 0 || value == 1);
  }
  // Once the earlier scope has closed, a new script may start on the same thread.
  GaScriptedDraws again({0}, {});
  EXPECT_EQ(GaGlobalRandomIntegerGenerator.Generate(0, 1), 0);
}

TEST(ScriptedDrawsTest, AScriptBindsOnlyItsOwnThread) {
  GaScriptedDraws script({}, {});  // empty: any draw on this thread throws
  bool otherThreadDrew = false;
  // An exception escaping this thread would end the whole test program, so a script that reached
  // across threads could not go unnoticed.
  std::thread([&] {
    const int32_t value = GaGlobalRandomIntegerGenerator.Generate(10, 20);
    const float f = GaGlobalRandomBoolGenerator.GetGenerator().GenerateFloat();
    otherThreadDrew = value >= 10 && value <= 20 && f >= 0.0f && f < 1.0f;
  }).join();
  EXPECT_TRUE(otherThreadDrew);
  EXPECT_THROW(GaGlobalRandomIntegerGenerator.Generate(0, 1), std::logic_error);
}

TEST(RandomThreadsTest, ManyThreadsDrawAtOnceWithTheirOwnStreams) {
  constexpr int kThreads = 8;
  constexpr int kDraws = 50000;
  GaGlobalRandomGenerator.Seed(2024);  // the threads take streams 1 to 8 of it
  std::vector<std::vector<uint64_t>> firstBits(kThreads);
  // Each thread writes only its own element, which needs no lock. Failures are counted in ints and
  // checked after the join; packed bools would share bytes between threads.
  std::vector<int> outOfRange(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      // Taken before the long loop, so these four values are the start of the thread's stream,
      // where two threads on the same stream would match.
      firstBits[t] = DrawBits(4);
      for (int i = 0; i < kDraws; ++i) {
        const int32_t value = GaGlobalRandomIntegerGenerator.Generate(1, 9);
        const float f = GaGlobalRandomBoolGenerator.GetGenerator().GenerateFloat();
        outOfRange[t] += value < 1 || value > 9 || f < 0.0f || f >= 1.0f;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  // This test does not use the RandomTest fixture, so it has to put back the device seed itself.
  GaGlobalRandomGenerator.SeedFromDevice();

  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(outOfRange[t], 0) << "thread " << t;
  const std::set<std::vector<uint64_t>> distinct(firstBits.begin(), firstBits.end());
  EXPECT_EQ(distinct.size(), std::size_t(kThreads));
}

}  // namespace
