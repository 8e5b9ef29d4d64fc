// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Differential fuzz of the player's expression evaluator: for every input, the
// evaluator and the plain reference evaluator must agree on the outcome (a value, a
// syntax error with its position, an illegal number with its value, or an arithmetic
// error), and the status line must be the one that outcome calls for.
//
// Input: byte 0 chooses the modes (bit 0: numbers by the game's rule or other numbers;
// bit 1: the text as bytes or as UTF-16 code units, two bytes each, little-endian),
// the next six bytes choose the six numbers, and the rest is the text.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "ReferenceEvaluator.h"
#include "parsing/Evaluator.h"
#include "parsing/ExpressionCheck.h"
#include "parsing/ParseExceptions.h"

namespace {

using FuzzSupport::ByteReader;
using ReferenceEvaluation::Outcome;
using ReferenceEvaluation::OutcomeKind;

// Longer texts are cut: the reference descends once per parenthesis, and the
// evaluator's handling of long texts is measured in the benchmarks, not here.
constexpr std::size_t kLongestText = 4096;

Outcome RunEvaluator(std::string_view text, const std::array<int32_t, 6>& numbers) {
  try {
    return {OutcomeKind::Value, Parsing::Evaluate(text, numbers)};
  } catch (const Parsing::SyntaxException& e) {
    return {OutcomeKind::Syntax, e.position};
  } catch (const Parsing::InputException& e) {
    return {OutcomeKind::Input, e.number};
  } catch (const Parsing::ArithmeticException&) {
    return {OutcomeKind::Arithmetic, 0};
  }
}

std::string Show(const std::vector<uint32_t>& units) {
  std::string text;
  for (uint32_t unit : units) {
    if (unit >= 0x20 && unit < 0x7F && unit != '\\') {
      text += static_cast<char>(unit);
    } else {
      char escape[12];
      std::snprintf(escape, sizeof escape, "\\x{%X}", static_cast<unsigned>(unit));
      text += escape;
    }
  }
  return text;
}

[[noreturn]] void Disagree(const char* what, const std::vector<uint32_t>& units, const std::array<int32_t, 6>& numbers,
                           const std::string& expected, const std::string& actual) {
  FuzzSupport::Fail(std::string(what) + "\n  numbers:  " + FuzzSupport::DescribeNumbers(numbers) + "\n  text:     \"" +
                    Show(units) + "\"\n  expected: " + expected + "\n  actual:   " + actual);
}

void CompareEvaluation(const std::vector<uint32_t>& units, std::string_view bytes,
                       const std::array<int32_t, 6>& numbers, const Outcome& expected) {
  const Outcome actual = RunEvaluator(bytes, numbers);
  if (!(actual == expected))
    Disagree("Evaluate disagrees with the reference", units, numbers, ReferenceEvaluation::Describe(expected),
             ReferenceEvaluation::Describe(actual));
}

void CompareCheck(const std::vector<uint32_t>& units, std::u16string_view text, const std::array<int32_t, 6>& numbers,
                  const Outcome& expected) {
  const Parsing::CheckOutcome check = Parsing::CheckText(text, numbers);
  const bool correct = expected.kind == OutcomeKind::Value;
  const int32_t value = correct ? expected.member : 0;
  const std::string status = ReferenceEvaluation::StatusLine(expected);
  if (check.correct != correct || check.value != value || Parsing::StatusLine(check) != status)
    Disagree("CheckText disagrees with the reference", units, numbers,
             status + " (value " + std::to_string(value) + ")",
             Parsing::StatusLine(check) + " (value " + std::to_string(check.value) + ")");
}

void FuzzBytes(const uint8_t* rest, std::size_t size, const std::array<int32_t, 6>& numbers) {
  // The fuzzer's own buffer, not a copy: a read past its end is the sanitizer's report.
  const std::string_view bytes(reinterpret_cast<const char*>(rest), size);
  const std::vector<uint32_t> units(rest, rest + size);
  const Outcome expected = ReferenceEvaluation::Evaluate(units, numbers);
  CompareEvaluation(units, bytes, numbers, expected);
  // The same characters typed into the window: code units 0..255.
  const std::u16string wide(rest, rest + size);
  CompareCheck(units, wide, numbers, expected);
}

void FuzzCodeUnits(const uint8_t* rest, std::size_t size, const std::array<int32_t, 6>& numbers) {
  std::u16string text;
  std::vector<uint32_t> units;
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    const auto unit = static_cast<char16_t>(rest[i] | (rest[i + 1] << 8));
    text.push_back(unit);
    units.push_back(unit);
  }
  const Outcome expected = ReferenceEvaluation::Evaluate(units, numbers);

  const std::string narrowed = Parsing::NarrowToBytes(text);
  if (narrowed.size() != text.size())
    Disagree("NarrowToBytes changes the length", units, numbers, std::to_string(text.size()),
             std::to_string(narrowed.size()));
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] <= 0xFF && static_cast<unsigned char>(narrowed[i]) != text[i])
      Disagree("NarrowToBytes changes a unit below 256", units, numbers, std::to_string(text[i]),
               std::to_string(static_cast<unsigned char>(narrowed[i])));
  CompareEvaluation(units, narrowed, numbers, expected);
  CompareCheck(units, text, numbers, expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  ByteReader reader(data, size);
  const uint8_t modes = reader.Next();
  const std::array<int32_t, 6> numbers =
      (modes & 1) != 0 ? FuzzSupport::OtherNumbers(reader) : FuzzSupport::GameNumbers(reader);
  const std::size_t start = reader.Position();
  std::size_t length = size - start;
  if ((modes & 2) != 0) {
    if (length > 2 * kLongestText) length = 2 * kLongestText;
    FuzzCodeUnits(data + start, length, numbers);
  } else {
    if (length > kLongestText) length = kLongestText;
    FuzzBytes(data + start, length, numbers);
  }
  return 0;
}
