// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Reporter.h"

#include <time.h>
#include <unistd.h>

namespace CloseCheck {

int64_t MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void Reporter::Line(const std::string& what, const std::string& detail) const {
  // A negative descriptor turns reporting off.
  if (fd_ < 0) return;
  // The clock is read before writing, so time spent blocked on a full pipe stays out of the stamp.
  std::string line = what + " " + std::to_string(MonotonicNs());
  if (!detail.empty()) line += " " + detail;
  line += "\n";
  const char* data = line.data();
  std::size_t left = line.size();
  // A write may take part of the line: after 10 of 30 bytes, the loop sends the other 20.
  while (left > 0) {
    const ssize_t written = write(fd_, data, left);
    if (written <= 0) return;
    data += written;
    left -= std::size_t(written);
  }
}

}  // namespace CloseCheck
