// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/InputPanel.h"

#include <string>

#include "game/ReadLeadingInt.h"
#include "game/UsedNumbers.h"
#include "parsing/ExpressionCheck.h"

namespace Game {
namespace {

// Opens, empties and closes the player's input, and turns the typed text into live feedback or a
// final result. CheckExpression refreshes the status and marks while the player types;
// CollectResult disables the controls, reads both edits and fills the result.
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f'; }

std::u16string Trimmed(const std::u16string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  // Three spaces leave begin and end both at 3, and substr(3, 0) gives an empty string.
  return text.substr(begin, end - begin);
}

}  // namespace

InputPanel::InputPanel(EditPort& expression, EditPort& reported, ButtonPort& done, LabelPort& status,
                       UsedNumbersPort* used)
    : expression_(expression), reported_(reported), done_(done), status_(status), used_(used) {}

void InputPanel::SetEnabled(bool enabled) {
  expression_.SetEnabled(enabled);
  reported_.SetEnabled(enabled);
  done_.SetEnabled(enabled);
}

void InputPanel::FocusExpression() { expression_.SetFocus(); }

void InputPanel::Clear() {
  expression_.SetText("");
  reported_.SetText("");
  status_.Show({MessageKind::InputCorrect, 0});
  ClearUsed();
}

void InputPanel::ClearUsed() {
  if (used_) used_->ShowUsed({});
}

void InputPanel::CollectResult(GameResult& result, const SixNumbers& numbers) {
  // Closed before the edits are read, so that typing does not go on while the answer is taken.
  SetEnabled(false);
  const std::u16string expressionText = expression_.GetText();
  const std::u16string reportedText = reported_.GetText();
  result.playerText = Trimmed(expressionText);
  // Cleared before the check because the catch leaves both fields alone: a thrown failure must not
  // carry the previous game's problem.
  result.problem = Parsing::InputProblem::None;
  result.problemDetail = 0;
  try {
    // The text as typed, so that a syntax error's position is the one the status line gave.
    const Parsing::CheckOutcome checked = Parsing::CheckText(expressionText, numbers);
    result.valid = checked.correct;
    result.value = checked.value;
    result.reported = checked.correct ? ReadLeadingInt(reportedText) : 0;
    result.problem = checked.problem;
    result.problemDetail = checked.detail;
  } catch (...) {
    // Any other failure makes the result invalid too.
    result.value = 0;
    // If reading the reported number throws, value and valid are already set, so all three are put
    // back.
    result.reported = 0;
    result.valid = false;
  }
}

void InputPanel::CheckExpression(const SixNumbers& numbers) {
  // One call yields both status and marks, so they describe the same text.
  const UsedNumbers marks = MarkUsedNumbers(expression_.GetText(), numbers);
  status_.Show(marks.status);
  if (used_) used_->ShowUsed(marks.used);
}

}  // namespace Game
