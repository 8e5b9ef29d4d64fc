// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaRandom.h"

#include <atomic>
#include <random>
#include <stdexcept>
#include <string>

namespace {

// Advances the counter x by a fixed step and mixes it. The mixing is reversible, so different
// counters give different outputs.
uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// k must be 1 to 63, because a shift by 64 is undefined; the calls here pass 23 and 45.
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Seeding shared by all threads: an epoch that every Seed() call advances, the seed,
// and how many threads have taken a stream from it.
std::atomic<uint64_t> seedEpoch{1};
std::atomic<uint64_t> seedValue{0};
std::atomic<bool> seedFromDevice{true};
std::atomic<uint64_t> streamsTaken{0};

// xoshiro256++ state of one thread.
struct ThreadState {
  uint64_t s[4] = {0, 0, 0, 0};
  // seedEpoch starts at 1, so the 0 of a new thread differs from it and the first draw seeds the
  // state.
  uint64_t epoch = 0;

  void SeedWith(uint64_t seed) {
    uint64_t x = seed;
    // The four words come from four different counter values, so at most one is zero. An all-zero
    // state would make Next return zero for good.
    for (uint64_t& word : s) word = SplitMix64(x);
  }

  void Refresh() {
    // Pairs with the epoch advance in Seed(), which comes after its stores: a thread that sees the
    // new epoch also sees the seed that belongs to it.
    uint64_t current = seedEpoch.load(std::memory_order_acquire);
    if (epoch == current) return;
    epoch = current;
    if (seedFromDevice.load(std::memory_order_relaxed)) {
      std::random_device device;
      SeedWith((uint64_t(device()) << 32) ^ device());
    } else {
      uint64_t stream = streamsTaken.fetch_add(1, std::memory_order_relaxed);
      // Stream 0 uses the seed unchanged; the odd multiplier gives each further stream number a
      // different starting value.
      SeedWith(seedValue.load(std::memory_order_relaxed) ^ (stream * 0xD1342543DE82EF95ull));
    }
  }

  uint64_t Next() {
    Refresh();
    uint64_t result = Rotl(s[0] + s[3], 23) + s[0];
    uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
};

thread_local ThreadState threadState;
thread_local GaScriptedDraws* threadScript = nullptr;

}  // namespace

GaRandomGenerator GaGlobalRandomGenerator;
GaRandomInteger GaGlobalRandomIntegerGenerator(GaGlobalRandomGenerator);
GaRandomBool GaGlobalRandomBoolGenerator(GaGlobalRandomGenerator);

uint64_t GaRandomGenerator::GenerateBits() { return threadState.Next(); }

float GaRandomGenerator::GenerateFloat() {
  if (threadScript) return threadScript->NextFloat();
  // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and rounding cannot reach 1.
  return float(threadState.Next() >> 40) * 0x1.0p-24f;
}

double GaRandomGenerator::GenerateDouble() { return double(threadState.Next() >> 11) * 0x1.0p-53; }

int32_t GaRandomGenerator::GenerateInt(int32_t min, int32_t max) {
  // Lemire's multiply-and-reject: unbiased, usually without a division.
  uint64_t range = uint64_t(int64_t(max) - int64_t(min)) + 1;
  uint64_t x = threadState.Next() >> 32;
  // range is at most 2^32, so the product fits in 64 bits. Its upper half is the offset from min:
  // for [1, 6], range is 6 and the offset 0 to 5.
  uint64_t m = x * range;
  uint64_t low = m & 0xFFFFFFFFull;
  if (low < range) {
    // Redrawing low parts under 2^32 mod range leaves each offset equally many values of x. For
    // range 6 the threshold is 4, so x = 0, whose low part is 0, is rejected.
    uint64_t threshold = (0x100000000ull - range) % range;
    while (low < threshold) {
      x = threadState.Next() >> 32;
      m = x * range;
      low = m & 0xFFFFFFFFull;
    }
  }
  return int32_t(int64_t(min) + int64_t(m >> 32));
}

void GaRandomGenerator::Seed(uint64_t seed) {
  seedValue.store(seed, std::memory_order_relaxed);
  seedFromDevice.store(false, std::memory_order_relaxed);
  streamsTaken.store(0, std::memory_order_relaxed);
  seedEpoch.fetch_add(1, std::memory_order_acq_rel);
  threadState.Refresh();  // the calling thread takes stream 0
}

void GaRandomGenerator::SeedFromDevice() {
  seedFromDevice.store(true, std::memory_order_relaxed);
  // The calling thread is not refreshed here; like the others, it reseeds at its next draw.
  seedEpoch.fetch_add(1, std::memory_order_acq_rel);
}

int32_t GaRandomInteger::Generate(int32_t min, int32_t max) const {
  // The script is consulted here and not in GenerateInt, so a direct call to GenerateInt does not
  // consume a scripted integer.
  if (threadScript) return threadScript->NextInteger(min, max);
  return generator_.GenerateInt(min, max);
}

bool GaRandomBool::Generate() const { return Generate(0.5f); }

// The strict comparison makes 0 never true and, as generated floats stay below 1, a probability of
// 1 always true.
bool GaRandomBool::Generate(float probabilityOfTrue) const { return generator_.GenerateFloat() < probabilityOfTrue; }

GaScriptedDraws::GaScriptedDraws(std::initializer_list<int32_t> integers, std::initializer_list<float> floats)
    : GaScriptedDraws(std::vector<int32_t>(integers), std::vector<float>(floats)) {}

GaScriptedDraws::GaScriptedDraws(std::vector<int32_t> integers, std::vector<float> floats)
    : integers_(std::move(integers)), floats_(std::move(floats)) {
  // Throwing here means this object's destructor does not run, so the script already installed
  // stays in place.
  if (threadScript) throw std::logic_error("scripted draws do not nest");
  threadScript = this;
}

GaScriptedDraws::~GaScriptedDraws() { threadScript = nullptr; }

void GaScriptedDraws::AddIntegers(std::initializer_list<int32_t> integers) {
  integers_.insert(integers_.end(), integers);
}

void GaScriptedDraws::AddFloats(std::initializer_list<float> floats) { floats_.insert(floats_.end(), floats); }

int32_t GaScriptedDraws::NextInteger(int32_t min, int32_t max) {
  if (nextInteger_ >= integers_.size())
    throw std::logic_error("scripted integer draws exhausted (asked for [" + std::to_string(min) + ", " +
                           std::to_string(max) + "])");
  int32_t value = integers_[nextInteger_];
  // A value out of bounds is not consumed: the index moves on after this check.
  if (value < min || value > max)
    throw std::logic_error("scripted draw " + std::to_string(nextInteger_) + " is " + std::to_string(value) +
                           ", outside the requested [" + std::to_string(min) + ", " + std::to_string(max) + "]");
  ++nextInteger_;
  return value;
}

float GaScriptedDraws::NextFloat() {
  if (nextFloat_ >= floats_.size()) throw std::logic_error("scripted float draws exhausted");
  return floats_[nextFloat_++];
}
