// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzz targets share: reading the fuzz input byte by byte, the six numbers
// decoded from it, and how a broken property is reported.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace FuzzSupport {

// The input as a stream of bytes; past its end every byte reads as 0, so any input,
// however short, decodes to something complete.
class ByteReader {
 public:
  ByteReader(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  uint8_t Next() { return position_ < size_ ? data_[position_++] : 0; }
  // A value in 0..count-1 (count >= 1).
  int32_t Below(int32_t count) { return static_cast<int32_t>(Next() % static_cast<uint32_t>(count)); }
  bool Exhausted() const { return position_ >= size_; }
  std::size_t Position() const { return position_; }

 private:
  const uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

// The game's draw: four of 1..9, one of 10, 15 and 20, one of 25, 50, 75 and 100.
inline std::array<int32_t, 6> GameNumbers(ByteReader& reader) {
  static constexpr int32_t kMedium[] = {10, 15, 20};
  static constexpr int32_t kLarge[] = {25, 50, 75, 100};
  std::array<int32_t, 6> numbers{};
  for (int i = 0; i < 4; ++i) numbers[static_cast<std::size_t>(i)] = 1 + reader.Below(9);
  numbers[4] = kMedium[reader.Below(3)];
  numbers[5] = kLarge[reader.Below(4)];
  return numbers;
}

// Numbers outside the game's rule: mostly 0..31, so that repeats, 0 and 1 are common,
// and now and then a value that makes the arithmetic wrap or a long literal saturate.
inline std::array<int32_t, 6> OtherNumbers(ByteReader& reader) {
  static constexpr int32_t kSpecial[] = {2147483647, -2147483647 - 1, -1,        -7,     65536,   46341,
                                         46340,      2147483646,      1 << 30,   100000, 1000000, 214748364,
                                         1000000000, 99999,           715827883, 1 << 16};
  std::array<int32_t, 6> numbers{};
  for (int32_t& number : numbers) {
    const uint8_t b = reader.Next();
    number = b < 0xF0 ? b % 32 : kSpecial[b - 0xF0];
  }
  return numbers;
}

// Any 32-bit values, four bytes each (little-endian).
inline std::array<int32_t, 6> AnyNumbers(ByteReader& reader) {
  std::array<int32_t, 6> numbers{};
  for (int32_t& number : numbers) {
    uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) bits |= static_cast<uint32_t>(reader.Next()) << shift;
    number = static_cast<int32_t>(bits);
  }
  return numbers;
}

inline std::string DescribeNumbers(const std::array<int32_t, 6>& numbers) {
  std::string text;
  for (int32_t number : numbers) text += (text.empty() ? "" : " ") + std::to_string(number);
  return text;
}

// A broken property: says what and stops the process, which the fuzzer reports as a
// finding together with the input that caused it.
[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "\nFUZZ PROPERTY BROKEN: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace FuzzSupport
