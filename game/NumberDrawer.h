// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <atomic>
#include <cstdint>

#include "game/Clock.h"
#include "game/DrawnNumbers.h"
#include "game/Ports.h"

namespace Game {

// Draws the seven values of a game and shows them on the seven number buttons:
// all at once, or one button at a time rolling through random values until the
// player stops it with a click. The values follow the drawing rule (PuzzleDraw.h).
//
// Draw and Roll run on the game thread, StopCurrent on the window thread. The only
// value they share while rolling is rollingIndex; the drawn values are written by
// the game thread alone and are atomic so that any thread may read them.
class NumberDrawer {
 public:
  // rollingIndex when no button rolls: before a player-stopped draw has begun,
  // and throughout an automatic draw.
  static constexpr int32_t kNoneRolling = -1;
  // rollingIndex once all seven buttons are stopped.
  static constexpr int32_t kAllStopped = kButtonCount;
  static constexpr uint32_t kRollPauseMs = 50;

  NumberDrawer(const std::array<ButtonPort*, kButtonCount>& buttons, Clock& clock);
  NumberDrawer(const NumberDrawer&) = delete;
  NumberDrawer& operator=(const NumberDrawer&) = delete;

  // Every button empty, enabled and hidden; every value -1; no button rolling.
  void Reset();
  // Reset, then the automatic draw (false) or the player-stopped draw (true).
  // Returns when all seven values are final, or early once StopRolling() is called.
  void Draw(bool playerDraws);
  // Reset, then the given values, shown as the automatic draw shows its own (the
  // day's puzzle).
  void DrawGiven(const DrawnNumbers& numbers);
  // A click on a number button: stops the rolling button and starts the next one.
  // A click while no button rolls, or before the rolling button has shown its first
  // value, is ignored. Returns whether all seven are stopped.
  bool StopCurrent();
  // The rolling loop of the player-stopped draw.
  void Roll();
  // Ends the rolling loop at its next pass and keeps every later one from running
  // (shutdown). Any thread.
  void StopRolling();
  DrawnNumbers Numbers() const;
  int32_t Value(int32_t index) const { return values_[index].load(); }
  int32_t RollingIndex() const { return rollingIndex_.load(); }

 private:
  // Steps 1 to 3 of a click, for a rolling index known to be in -1..6.
  void Advance(int32_t index);
  void AutomaticDraw();
  // Stores the value at the index and shows it on its button, disabled.
  void ShowValue(int index, int32_t value);
  void PlayerStoppedDraw();

  std::array<ButtonPort*, kButtonCount> buttons_;
  Clock& clock_;
  std::array<std::atomic<int32_t>, kButtonCount> values_;
  std::atomic<int32_t> rollingIndex_{kNoneRolling};
  std::atomic<bool> rollingStopped_{false};
};

}  // namespace Game
