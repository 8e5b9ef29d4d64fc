// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/AnswerKeys.h"

#include <string>

namespace Game {
namespace {

// Nothing typed but blanks (the expression edit takes spaces).
bool Blank(const std::u16string& text) { return text.find_first_not_of(u' ') == std::u16string::npos; }

}  // namespace

void AnswerKeys::InputOpened() {
  openedAtMs_.store(clock_.NowMs());
  opened_.store(true);
}

KeyMoment AnswerKeys::Moment(Phase phase) const {
  if (phase != Phase::Drawing && phase != Phase::CountingDown) return KeyMoment::None;
  // The clock's milliseconds wrap around; their difference does not.
  const bool fresh = opened_.load() && clock_.NowMs() - openedAtMs_.load() < kOpeningMs;
  // The draw is over and the input open, the countdown about to begin: its first moment.
  if (phase == Phase::Drawing) return fresh ? KeyMoment::InputOpening : KeyMoment::None;
  if (fresh) return KeyMoment::InputOpening;
  if (Blank(expression_.GetText()) && Blank(reported_.GetText())) return KeyMoment::EmptyAnswer;
  return KeyMoment::None;
}

}  // namespace Game
