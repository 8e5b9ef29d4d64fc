// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A number drawer on seven recording buttons and the virtual clock, for the drawer's
// tests, and the range each button's value must lie in.

#include <array>
#include <cstdint>
#include <memory>

#include "game/NumberDrawer.h"
#include "support/FakeControls.h"
#include "support/TestClock.h"

namespace DrawerTesting {

struct DrawerParts {
  DrawerParts() {
    std::array<Game::ButtonPort*, Game::kButtonCount> ports{};
    for (int i = 0; i < Game::kButtonCount; ++i) {
      buttons[i] = std::make_unique<TestSupport::FakeButton>(nullptr, &clock);
      ports[i] = buttons[i].get();
    }
    drawer = std::make_unique<Game::NumberDrawer>(ports, clock);
  }

  TestSupport::TestClock clock;
  std::array<std::unique_ptr<TestSupport::FakeButton>, Game::kButtonCount> buttons;
  std::unique_ptr<Game::NumberDrawer> drawer;
};

// Four numbers of 1..9, one of 10/15/20, one of 25/50/75/100, a target of 101..999.
inline bool InRange(int index, int32_t value) {
  switch (index) {
    case 4: return value == 10 || value == 15 || value == 20;
    case 5: return value == 25 || value == 50 || value == 75 || value == 100;
    case 6: return value >= 101 && value <= 999;
    default: return value >= 1 && value <= 9;
  }
}

}  // namespace DrawerTesting
