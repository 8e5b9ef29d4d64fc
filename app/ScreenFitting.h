// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a window that has grown within the usable area of its screen.

#include <QPoint>
#include <QRect>

class QWidget;

namespace App {

// The top-left corner that brings the frame into the available area: moved up and
// left as far as it reaches past the bottom and the right edge, but never beyond
// the area's top and left edges (a frame taller or wider than the area keeps its
// title bar on the screen).
QPoint PositionWithin(const QRect& frame, const QRect& available);

// Moves a top-level window so, on the screen it is on. Does nothing without a screen.
void KeepOnScreen(QWidget& window);

}  // namespace App
