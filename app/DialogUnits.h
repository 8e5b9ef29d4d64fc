// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Positions and sizes of the dialog templates are in dialog units: a quarter of the
// dialog font's average character width across, an eighth of its height down.

#include <QFont>
#include <QRect>
#include <QSize>

namespace App {

// A rectangle of a dialog template, in dialog units.
struct DluRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class DialogUnits {
 public:
  // Base units from the font: the average width of the 52 Latin letters, rounded,
  // and the line height.
  explicit DialogUnits(const QFont& font);
  DialogUnits(int baseX, int baseY);

  int BaseX() const { return baseX_; }
  int BaseY() const { return baseY_; }
  int ToPixelsX(int dlu) const;
  int ToPixelsY(int dlu) const;
  // Maps the left, top, right and bottom edges, so that controls that touch in the
  // template touch on the screen.
  QRect ToPixels(const DluRect& rect) const;
  QSize ToPixels(int width, int height) const;

 private:
  int baseX_;
  int baseY_;
};

}  // namespace App
