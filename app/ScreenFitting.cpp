// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ScreenFitting.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace App {

// Keeps windows inside the usable part of a screen. The far edges are applied first and the near
// ones last, so a frame larger than the area keeps its top left corner in view. In an area 1920
// wide from 0, a frame 400 wide at 1700 moves to 1520. KeepOnScreen() only moves a window, while
// FitOnScreen() limits its size before placing it.
QPoint PositionWithin(const QRect& frame, const QRect& available) {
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

void FitOnScreen(QWidget& window, const QWidget& near) {
  const QScreen* screen = near.screen() != nullptr ? near.screen() : window.screen();
  if (screen == nullptr) {
    return;
  }
  const QRect available = screen->availableGeometry();
  QSize frameExtra = window.frameGeometry().size() - window.size();
  // A window not yet shown has no real frame to measure, so the style's metrics stand in: a border
  // of 4 and a title of 24 add 8 by 32.
  if (!window.isVisible() || frameExtra.isEmpty()) {
    const int frame = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    frameExtra = QSize(2 * frame, title + 2 * frame);
  }
  const QSize most = available.size() - frameExtra;
  // With room for 800, a width of 1000 becomes 800.
  const QSize size = window.size().boundedTo(most).expandedTo(window.minimumSize().boundedTo(most));
  if (size != window.size()) window.resize(size);
  if (window.isVisible()) {
    KeepOnScreen(window);
  } else {
    // Centred on the window it belongs to, within the area.
    QRect frame(QPoint(0, 0), size + frameExtra);
    frame.moveCenter(near.window()->frameGeometry().center());
    window.move(PositionWithin(frame, available));
  }
}

}  // namespace App
