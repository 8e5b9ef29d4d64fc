// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look the window's charts share: drawn in the window's own colours on its base
// colour, with no margins around the plot, the numbers on the axes written in the
// locale's way ("0,5" in German) as the window's others are.

class QChart;
class QFont;
class QPalette;
class QValueAxis;

namespace App {

// The chart's background, margins and number format; the legend in `font`.
void ApplyWindowLook(QChart& chart, const QPalette& colours, const QFont& font);
// The axis's labels and title in `font`, its lines and texts in the window's colours.
void ApplyWindowLook(QValueAxis& axis, const QPalette& colours, const QFont& font);

}  // namespace App
