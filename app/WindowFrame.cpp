// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowFrame.h"

#include <QEvent>
#include <QWidget>

namespace App {

// Reads both heights once from the size hints, so they stay fixed afterwards; the window's resize
// events only reapply them at its new size.
WindowFrame::WindowFrame(QWidget& window, QWidget& top, QWidget& bottom)
    : QObject(&window),
      window_(window),
      top_(top),
      bottom_(bottom),
      topHeight_(top.sizeHint().height()),
      bottomHeight_(bottom.sizeHint().height()) {
  Place();
  window.installEventFilter(this);
}

bool WindowFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Resize) Place();
  // False lets the window still handle the event itself.
  return false;
}

void WindowFrame::Place() {
  top_.setGeometry(0, 0, window_.width(), topHeight_);
  // In a window 400 high, a bottom height of 22 gives y 378.
  bottom_.setGeometry(0, window_.height() - bottomHeight_, window_.width(), bottomHeight_);
}

}  // namespace App
