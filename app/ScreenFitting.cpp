// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ScreenFitting.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace App {

// Computes where a frame has to go to fit an area, and moves a window there only if that differs
// from where it is.
QPoint PositionWithin(const QRect& frame, const QRect& available) {
  // right() is the last column inside, hence the + 1: in columns 0 to 1919, a frame 800 wide at
  // 1500 moves to 1120.
  const int x = std::max(std::min(frame.left(), available.right() + 1 - frame.width()), available.left());
  const int y = std::max(std::min(frame.top(), available.bottom() + 1 - frame.height()), available.top());
  return QPoint(x, y);
}

void KeepOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) {
    return;
  }
  const QRect frame = window.frameGeometry();
  const QPoint corner = PositionWithin(frame, screen->availableGeometry());
  if (corner != frame.topLeft()) {
    window.move(window.pos() + (corner - frame.topLeft()));
  }
}

}  // namespace App
