// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaletteSupport.h"

#include <algorithm>
#include <cmath>

namespace App {
namespace {

double Channel(double value) {
  const double c = value / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1.
double Luminance(const QColor& colour) {
  return 0.2126 * Channel(colour.red()) + 0.7152 * Channel(colour.green()) + 0.0722 * Channel(colour.blue());
}

// Sets every colour group, since a group left out would keep its default colours.
QPalette Palette(const QColor& window, const QColor& base, const QColor& text, const QColor& highlight) {
  QPalette palette;
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Window, window);
    palette.setColor(group, QPalette::Button, window);
    palette.setColor(group, QPalette::Base, base);
    palette.setColor(group, QPalette::AlternateBase, window);
    palette.setColor(group, QPalette::WindowText, text);
    palette.setColor(group, QPalette::ButtonText, text);
    palette.setColor(group, QPalette::Text, text);
    palette.setColor(group, QPalette::Highlight, highlight);
    palette.setColor(group, QPalette::HighlightedText, Qt::white);
  }
  return palette;
}

}  // namespace

QPalette LightPalette() { return Palette(QColor(239, 239, 239), Qt::white, Qt::black, QColor(48, 140, 198)); }

QPalette DarkPalette() {
  return Palette(QColor(53, 53, 53), QColor(35, 35, 35), QColor(230, 230, 230), QColor(42, 130, 218));
}

// The lighter colour goes on top, so the order of arguments does not matter. Black and white give
// 1.05 / 0.05 = 21.
double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace App
