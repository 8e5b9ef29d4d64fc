// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KeyRestTimer.h"

namespace App {

QtKeyRestTimer::QtKeyRestTimer(std::chrono::milliseconds rest) {
  timer_.setSingleShot(true);
  timer_.setInterval(rest);
  QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Rested(); });
}

}  // namespace App
