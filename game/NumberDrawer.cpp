// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/NumberDrawer.h"

#include "game/PuzzleDraw.h"

#include <string>

namespace Game {

NumberDrawer::NumberDrawer(const std::array<ButtonPort*, kButtonCount>& buttons, Clock& clock)
    : buttons_(buttons), clock_(clock) {
  for (auto& value : values_) value.store(-1);
}

void NumberDrawer::Reset() {
  rollingIndex_.store(kNoneRolling);
  for (int i = 0; i < kButtonCount; ++i) {
    ButtonPort& button = *buttons_[i];
    button.SetText("");
    button.SetEnabled(true);
    button.SetVisible(false);
    values_[i].store(-1);
  }
}

void NumberDrawer::Draw(bool playerDraws) {
  Reset();
  if (playerDraws) {
    PlayerStoppedDraw();
  } else {
    AutomaticDraw();
  }
}

void NumberDrawer::DrawGiven(const DrawnNumbers& numbers) {
  Reset();
  for (int i = 0; i < kButtonCount; ++i) ShowValue(i, numbers[i]);
}

void NumberDrawer::AutomaticDraw() {
  for (int i = 0; i < kButtonCount; ++i) ShowValue(i, DrawValue(i));
}

void NumberDrawer::ShowValue(int index, int32_t value) {
  values_[index].store(value);
  ButtonPort& button = *buttons_[index];
  button.SetVisible(true);
  button.SetEnabled(false);
  button.SetText(std::to_string(value));
}

void NumberDrawer::PlayerStoppedDraw() {
  rollingIndex_.store(kNoneRolling);
  // Starts button 0. A click cannot do this: clicks are ignored until index 0 rolls.
  Advance(kNoneRolling);
  Roll();
}

bool NumberDrawer::StopCurrent() {
  int32_t index = rollingIndex_.load();
  if (index < 0 || index >= kButtonCount) return index >= kAllStopped;
  // A button stops on a value it has shown. A click before its first roll (a second
  // click or a key repeat within one pause) is ignored: it would leave the button
  // with no text and the game with an undrawn number.
  if (values_[index].load() < 0) return false;
  Advance(index);
  return index + 1 >= kAllStopped;
}

void NumberDrawer::Advance(int32_t index) {
  if (index >= 0) buttons_[index]->SetEnabled(false);
  if (index + 1 < kButtonCount) {
    ButtonPort& next = *buttons_[index + 1];
    next.SetEnabled(true);
    next.SetVisible(true);
    next.SetFocus();
  }
  rollingIndex_.store(index + 1);
}

void NumberDrawer::Roll() {
  for (;;) {
    // One read per pass: the slot written and the button labelled below belong to
    // the same index, so a stopped button always shows its stored value.
    int32_t index = rollingIndex_.load();
    if (rollingStopped_.load() || index < 0 || index >= kButtonCount) return;
    ButtonPort* button = buttons_[index];
    int32_t value = DrawValue(index);
    values_[index].store(value);
    button->SetText(std::to_string(value));
    clock_.SleepMs(kRollPauseMs);
  }
}

void NumberDrawer::StopRolling() { rollingStopped_.store(true); }

DrawnNumbers NumberDrawer::Numbers() const {
  DrawnNumbers numbers;
  for (int i = 0; i < kButtonCount; ++i) numbers[i] = values_[i].load();
  return numbers;
}

}  // namespace Game
