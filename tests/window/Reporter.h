// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lines of "<what> <monotonic nanoseconds> <detail>" written to a pipe, one write
// each, so that the process that started this one can time what happens here
// against its own clock (CLOCK_MONOTONIC is the same for both).

#include <cstdint>
#include <string>

namespace CloseCheck {

int64_t MonotonicNs();

class Reporter {
 public:
  explicit Reporter(int fd) : fd_(fd) {}
  void Line(const std::string& what, const std::string& detail = "") const;

 private:
  int fd_;
};

}  // namespace CloseCheck
