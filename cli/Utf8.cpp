// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Utf8.h"

#include <cstdint>

namespace Cli {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

struct LeadByte {
  int length;              // bytes in the whole sequence; 0 when the byte cannot start one
  unsigned char low, high;  // the range allowed for the second byte
};

// The well-formed sequences of Unicode's table 3-7, by their first byte.
LeadByte Classify(unsigned char b) {
  if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
  if (b == 0xE0) return {3, 0xA0, 0xBF};
  if (b == 0xED) return {3, 0x80, 0x9F};
  if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
  if (b == 0xF0) return {4, 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
  if (b == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

void Append(std::u16string& text, uint32_t codePoint) {
  if (codePoint < 0x10000) {
    text.push_back(static_cast<char16_t>(codePoint));
  } else {
    codePoint -= 0x10000;
    text.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
    text.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
  }
}

}  // namespace

std::u16string DecodeUtf8(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    if (first < 0x80) {
      text.push_back(first);
      ++i;
      continue;
    }
    const LeadByte lead = Classify(first);
    uint32_t codePoint = first & (0x7F >> lead.length);
    std::size_t taken = 1;  // bytes of the sequence that are well formed so far
    for (int k = 1; k < lead.length && i + taken < bytes.size(); ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + taken]);
      const unsigned char low = k == 1 ? lead.low : 0x80;
      const unsigned char high = k == 1 ? lead.high : 0xBF;
      if (next < low || next > high) break;
      codePoint = (codePoint << 6) | (next & 0x3F);
      ++taken;
    }
    if (lead.length > 0 && taken == static_cast<std::size_t>(lead.length))
      Append(text, codePoint);
    else
      text.push_back(kReplacement);
    i += taken;
  }
  return text;
}

}  // namespace Cli
