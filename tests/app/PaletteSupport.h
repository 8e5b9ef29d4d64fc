// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A light and a dark palette for the window tests, and the contrast of two colours
// as the accessibility guidelines measure it (1 to 21).

#include <QColor>
#include <QPalette>

namespace App {

QPalette LightPalette();
QPalette DarkPalette();
double Contrast(const QColor& a, const QColor& b);

}  // namespace App
