// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random numbers for the engine and everything built on it.
//
// One process-wide generator, with its state kept per thread so that no draw takes
// a lock. It is seeded from the random device unless Seed() is called; after
// Seed(s) the calling thread's sequence is fully determined by s (other threads
// derive their own streams from s in the order they next draw). Tests can script
// the next draws of their own thread with GaScriptedDraws.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

class GaRandomGenerator {
 public:
  // 64 uniformly distributed bits.
  uint64_t GenerateBits();
  // Uniform in [0, 1).
  float GenerateFloat();
  double GenerateDouble();
  // Uniform integer in [min, max], both included; min <= max.
  int32_t GenerateInt(int32_t min, int32_t max);

  // Makes every thread's sequence a function of seed (reproducible single-threaded runs).
  void Seed(uint64_t seed);
  // Returns to seeding each thread from the random device.
  void SeedFromDevice();
};

// An integer between a minimum and a maximum, both included.
class GaRandomInteger {
 public:
  explicit GaRandomInteger(GaRandomGenerator& generator) : generator_(generator) {}
  int32_t Generate(int32_t min, int32_t max) const;
  GaRandomGenerator& GetGenerator() const { return generator_; }

 private:
  GaRandomGenerator& generator_;
};

// A random truth value.
class GaRandomBool {
 public:
  explicit GaRandomBool(GaRandomGenerator& generator) : generator_(generator) {}
  bool Generate() const;
  // True with the given probability.
  bool Generate(float probabilityOfTrue) const;
  GaRandomGenerator& GetGenerator() const { return generator_; }

 private:
  GaRandomGenerator& generator_;
};

extern GaRandomGenerator GaGlobalRandomGenerator;
extern GaRandomInteger GaGlobalRandomIntegerGenerator;
extern GaRandomBool GaGlobalRandomBoolGenerator;

// While alive, the integer and float draws of the constructing thread come from the
// given lists in order instead of the generator. An integer outside the requested
// bounds, or a draw past the end of a list, throws std::logic_error: a test that
// scripts draws also checks that the code asks for them in that order and range.
// Scripts do not nest.
class GaScriptedDraws {
 public:
  explicit GaScriptedDraws(std::initializer_list<int32_t> integers, std::initializer_list<float> floats = {});
  GaScriptedDraws(std::vector<int32_t> integers, std::vector<float> floats);
  ~GaScriptedDraws();
  GaScriptedDraws(const GaScriptedDraws&) = delete;
  GaScriptedDraws& operator=(const GaScriptedDraws&) = delete;

  void AddIntegers(std::initializer_list<int32_t> integers);
  void AddFloats(std::initializer_list<float> floats);
  std::size_t IntegersLeft() const { return integers_.size() - nextInteger_; }
  std::size_t FloatsLeft() const { return floats_.size() - nextFloat_; }

  int32_t NextInteger(int32_t min, int32_t max);
  float NextFloat();

 private:
  std::vector<int32_t> integers_;
  std::vector<float> floats_;
  std::size_t nextInteger_ = 0;
  std::size_t nextFloat_ = 0;
};
