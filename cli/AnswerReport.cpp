// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/AnswerReport.h"

#include <charconv>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

namespace Cli {

// Converts the seven command-line strings into a puzzle, and writes a finished answer as aligned
// text or as a single JSON object. ParsePuzzle gives up at the first bad argument, so its caller
// gets either a complete puzzle or a message, not a half-filled one. PrintAnswer rounds the time
// through FormatMs in the text form only; the JSON form carries the double as it is.
std::string FormatMs(double ms) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(3) << ms;
  return text.str();
}

std::optional<Game::DrawnNumbers> ParsePuzzle(const std::vector<std::string>& args, std::string& error) {
  if (args.size() != Game::kButtonCount) {
    error = "expected 7 values, N1 N2 N3 N4 N5 N6 TARGET, but got " + std::to_string(args.size());
    return std::nullopt;
  }
  Game::DrawnNumbers drawn{};
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& text = args[i];
    const char* end = text.data() + text.size();
    // from_chars takes no leading space or plus sign and stops at the first character that does
    // not fit: "12x" yields 12 without a failure, and only stop != end below rejects it.
    const auto [stop, failure] = std::from_chars(text.data(), end, drawn[i]);
    // Appended rather than "N" + std::to_string(...): GCC 12 warns (-Wrestrict, falsely)
    // about the inlined insertion at the front of a temporary string at -O3.
    std::string name = "TARGET";
    if (i != Game::kTargetIndex) {
      name = "N";
      name += std::to_string(i + 1);
    }
    // An empty string or 2147483648 sets failure; "-5" parses cleanly, hence the separate sign
    // test.
    if (failure != std::errc() || stop != end || drawn[i] < 0) {
      error = name + " is not an integer from 0 to 2147483647: \"" + text + "\"";
      return std::nullopt;
    }
  }
  return drawn;
}

void PrintAnswer(std::ostream& out, const AnswerReport& report, bool json) {
  if (json) {
    nlohmann::json object = {
        {"expression", report.expression},
        {"value", report.value},
        {"target", report.target},
        {"distance", report.distance},
    };
    // Without a generation count the key is left out, not written as null.
    if (report.generations) object["generations"] = *report.generations;
    object["elapsed_ms"] = report.elapsedMs;
    out << object.dump() << "\n";
    return;
  }
  out << "expression  " << report.expression << "\n"
      << "value       " << report.value << "\n"
      << "target      " << report.target << "\n"
      << "distance    " << report.distance << "\n";
  if (report.generations) out << "generations " << *report.generations << "\n";
  out << "elapsed_ms  " << FormatMs(report.elapsedMs) << "\n";
}

}  // namespace Cli
