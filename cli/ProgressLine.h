// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line of progress on standard error while a long command runs: on a terminal one
// line, rewritten in place; otherwise a plain line at most every few seconds, so that
// a log file gets no carriage returns and no flood; nothing at all when quiet.

#include <cstdint>
#include <iosfwd>
#include <mutex>
#include <string>

#include "engine/GaClock.h"

namespace Cli {

enum class ProgressMode { Off, Terminal, Plain };

// Off when quiet; otherwise Terminal or Plain after what standard error is.
ProgressMode ChooseProgressMode(bool quiet, bool errIsTerminal);

// "42 s", "3 min 05 s", "2 h 10 min": a duration in whole seconds, for a time left.
std::string FormatSecondsLeft(int64_t seconds);

class ProgressLine {
 public:
  // Plain lines come at most this often; the first one after this long, so that a
  // command that ends quickly writes none.
  static constexpr uint32_t kPlainEveryMs = 5000;
  // A terminal's line is rewritten at most this often.
  static constexpr uint32_t kTerminalEveryMs = 200;

  ProgressLine(std::ostream& err, ProgressMode mode, const GaClock& clock);
  // Clears a terminal's line if Finish has not.
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // Shows text unless the last one was shown too recently for the mode; a terminal
  // shows a forced one at once (a first line before any wait). Any thread; calls are
  // serialised.
  void Update(const std::string& text, bool force = false);
  // Ends the progress: a terminal's line is cleared, or, with a final text, replaced
  // by it and kept; in plain mode the final text is written as a line.
  void Finish(const std::string& finalText = "");

 private:
  void WriteLocked(const std::string& text);

  std::ostream& err_;
  const ProgressMode mode_;
  const GaClock& clock_;
  std::mutex lock_;
  uint32_t lastMs_;
  bool shownOnTerminal_ = false;  // a terminal's line holds text that Finish must clear
  bool finished_ = false;
};

}  // namespace Cli
