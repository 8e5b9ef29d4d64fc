// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ProgressLine.h"

#include <cstdio>
#include <ostream>

namespace Cli {

namespace {

// Back to the start of the line, and erase from there to its end (ANSI, which every
// terminal emulator of today understands).
constexpr const char* kRewind = "\r\x1b[K";
// A rewritten line must not wrap, or the carriage return would rewrite only its last row.
constexpr std::size_t kTerminalWidth = 79;

}  // namespace

ProgressMode ChooseProgressMode(bool quiet, bool errIsTerminal) {
  if (quiet) return ProgressMode::Off;
  return errIsTerminal ? ProgressMode::Terminal : ProgressMode::Plain;
}

std::string FormatSecondsLeft(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  char text[48];
  if (seconds < 60) {
    std::snprintf(text, sizeof text, "%lld s", static_cast<long long>(seconds));
  } else if (seconds < 3600) {
    std::snprintf(text, sizeof text, "%lld min %02lld s", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
  } else {
    std::snprintf(text, sizeof text, "%lld h %02lld min", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60));
  }
  return text;
}

ProgressLine::ProgressLine(std::ostream& err, ProgressMode mode, const GaClock& clock)
    : err_(err), mode_(mode), clock_(clock), lastMs_(clock.NowMs()) {}

ProgressLine::~ProgressLine() { Finish(); }

void ProgressLine::Update(const std::string& text, bool force) {
  std::lock_guard<std::mutex> guard(lock_);
  if (mode_ == ProgressMode::Off || finished_) return;
  const uint32_t now = clock_.NowMs();
  const uint32_t every = mode_ == ProgressMode::Terminal ? kTerminalEveryMs : kPlainEveryMs;
  // Unsigned difference: right across the clock's wrap after 2^32 ms too.
  if (!(force && mode_ == ProgressMode::Terminal) && now - lastMs_ < every) return;
  lastMs_ = now;
  WriteLocked(text);
}

void ProgressLine::Finish(const std::string& finalText) {
  std::lock_guard<std::mutex> guard(lock_);
  if (mode_ == ProgressMode::Off || finished_) return;
  finished_ = true;
  if (mode_ == ProgressMode::Terminal) {
    if (!finalText.empty()) {
      err_ << kRewind << finalText << "\n" << std::flush;
    } else if (shownOnTerminal_) {
      err_ << kRewind << std::flush;
    }
    return;
  }
  if (!finalText.empty()) err_ << finalText << "\n" << std::flush;
}

void ProgressLine::WriteLocked(const std::string& text) {
  if (mode_ == ProgressMode::Terminal) {
    err_ << kRewind << text.substr(0, kTerminalWidth) << std::flush;
    shownOnTerminal_ = true;
  } else {
    err_ << text << "\n" << std::flush;
  }
}

}  // namespace Cli
