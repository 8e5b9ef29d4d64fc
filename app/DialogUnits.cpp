// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DialogUnits.h"

#include <QFontMetrics>
#include <QString>

namespace App {
namespace {

// value * numerator / denominator, rounded half away from zero (values here are >= 0).
int ScaleRounded(int value, int numerator, int denominator) {
  // Multiplied in 64 bits, since the product of two ints may not fit in an int.
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  // For 4 units at a base of 15 over 8: (60 + 4) / 8 = 8, from 7.5.
  return static_cast<int>(product >= 0 ? (product + half) / denominator : -((-product + half) / denominator));
}

int AverageLetterWidth(const QFontMetrics& metrics) {
  const int total = metrics.horizontalAdvance(
      QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"));
  // total / 26 is twice the average of the 52 letters; adding 1 and halving rounds it. A total of
  // 390 gives 15, then 8.
  return (total / 26 + 1) / 2;
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font)
    : DialogUnits(AverageLetterWidth(QFontMetrics(font)), QFontMetrics(font).height()) {}

// A base of zero or less becomes 1, so that sizes do not collapse to nothing or turn negative.
DialogUnits::DialogUnits(int baseX, int baseY) : baseX_(baseX > 0 ? baseX : 1), baseY_(baseY > 0 ? baseY : 1) {}

int DialogUnits::ToPixelsX(int dlu) const { return ScaleRounded(dlu, baseX_, 4); }

int DialogUnits::ToPixelsY(int dlu) const { return ScaleRounded(dlu, baseY_, 8); }

QRect DialogUnits::ToPixels(const DluRect& rect) const {
  const int left = ToPixelsX(rect.x);
  const int top = ToPixelsY(rect.y);
  // At baseX 6, x 1 and width 1 give edges 2 and 3, where a neighbour at x 2 begins; the width
  // converted alone would be 2 and overlap it.
  const int right = ToPixelsX(rect.x + rect.width);
  const int bottom = ToPixelsY(rect.y + rect.height);
  return QRect(left, top, right - left, bottom - top);
}

QSize DialogUnits::ToPixels(int width, int height) const { return QSize(ToPixelsX(width), ToPixelsY(height)); }

}  // namespace App
