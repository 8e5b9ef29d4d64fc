// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small adjustments that keep the dialog templates readable with the fonts and the
// style of this desktop, whose texts run wider than the templates' font.

#include <QRect>

class QLineEdit;
class QPushButton;
class QString;
class QWidget;

namespace App {

enum class Grow { Left, Right, Both };

// rect widened to `needed` pixels when it is narrower: to the left (the right edge
// stays, for a label that ends at its value), to the right, or evenly both ways.
QRect WidenTo(const QRect& rect, int needed, Grow grow);

// The width a line edit needs to show `text` whole, with its frame and margins.
int LineEditWidthFor(const QLineEdit& edit, const QString& text);

// Disabled controls that still carry information (the drawn numbers, the results,
// the final expression) keep their text legible: the style's disabled text is
// drawn half way between its normal text and its background.
void KeepTextReadableWhenDisabled(QWidget& widget);

// A drawn number's button, which stays disabled but for the moment the player stops
// it: its text at full contrast, and the target set apart from the six numbers (bold,
// a size larger, in the palette's highlight colour).
void ShowDrawnNumber(QPushButton& button, bool target);

}  // namespace App
