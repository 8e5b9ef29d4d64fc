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

// A window whose contents scroll (a help text): made no taller and no wider than the
// available area of the screen that `near` is on, frame and all, and moved into it.
// Before the window is shown its frame is not known yet: it is allowed for by the
// style's title bar and frame.
void FitOnScreen(QWidget& window, const QWidget& near);

}  // namespace App
