// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// reckora-cli eval N1 N2 N3 N4 N5 N6 EXPRESSION: the check the window shows while
// the player types, and the value of a correct expression.

#include <CLI/CLI.hpp>

#include <array>
#include <charconv>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Utf8.h"
#include "parsing/ExpressionCheck.h"

namespace Cli {

namespace {

constexpr int kCorrect = 0;
constexpr int kExpressionError = 1;
constexpr int kUsageError = 2;

// A plain decimal integer: an optional minus sign and digits, inside 32 bits.
bool ParseNumber(const std::string& text, int32_t& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end;
}

int RunEval(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 7) {
    err << "reckora-cli eval: expected 7 arguments, N1 N2 N3 N4 N5 N6 EXPRESSION, but got " << args.size()
        << "\n";
    return kUsageError;
  }
  std::array<int32_t, 6> numbers{};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (!ParseNumber(args[i], numbers[i])) {
      err << "reckora-cli eval: N" << i + 1 << " is not a plain decimal integer: \"" << args[i] << "\"\n";
      return kUsageError;
    }
  }
  const Parsing::CheckOutcome outcome = Parsing::CheckText(DecodeUtf8(args[6]), numbers);
  out << Parsing::StatusLine(outcome) << "\n";
  if (!outcome.correct) return kExpressionError;
  out << "= " << outcome.value << "\n";
  return kCorrect;
}

}  // namespace

void AddEvalCommand(CLI::App& app, std::ostream& out, std::ostream& err, int& status) {
  CLI::App* eval = app.add_subcommand("eval", "Check an expression over six numbers as the window does");
  // The arguments are taken as they are, so an expression may start with '-' or be empty.
  eval->prefix_command();
  eval->footer(
      "Arguments: N1 N2 N3 N4 N5 N6 EXPRESSION, taken as they are (the expression is one argument, "
      "may be empty or start with '-').\nPrints the status line, and \"= VALUE\" when correct. "
      "Exit status: 0 correct, 1 expression error, 2 usage error.");
  eval->callback([eval, &out, &err, &status] { status = RunEval(eval->remaining(), out, err); });
}

}  // namespace Cli
