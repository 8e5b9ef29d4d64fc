// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DialogUnits.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QApplication>
#include <QFontMetrics>

namespace App {
namespace {

struct MappingCase {
  const char* name;
  int baseX;
  int baseY;
  DluRect rect;
  QRect pixels;

  // Names the case in test listings (instead of its bytes).
  friend void PrintTo(const MappingCase& c, std::ostream* os) { *os << c.name; }
};

class DialogUnitsMapping : public testing::TestWithParam<MappingCase> {};

TEST_P(DialogUnitsMapping, MapsEdgesNotSizes) {
  const MappingCase& c = GetParam();
  EXPECT_EQ(DialogUnits(c.baseX, c.baseY).ToPixels(c.rect), c.pixels);
}

// Base units 6 x 13 are those of an 8-point dialog font at 96 dpi.
INSTANTIATE_TEST_SUITE_P(Cases, DialogUnitsMapping,
                         testing::Values(MappingCase{"WholeDialog", 6, 13, {0, 0, 233, 249}, QRect(0, 0, 350, 405)},
                                         // 7 * 6 / 4 = 10.5 rounds up; the right edge 27 * 6 / 4 = 40.5 too.
                                         MappingCase{"HalvesRoundUp", 6, 13, {7, 7, 20, 20}, QRect(11, 11, 30, 33)},
                                         // Adjacent buttons share an edge after mapping.
                                         MappingCase{"NeighboursTouch", 6, 13, {27, 7, 20, 20}, QRect(41, 11, 30, 33)},
                                         MappingCase{"LargerFont", 8, 16, {220, 7, 6, 226}, QRect(440, 14, 12, 452)},
                                         MappingCase{"Identity", 4, 8, {5, 3, 10, 2}, QRect(5, 3, 10, 2)}),
                         [](const testing::TestParamInfo<MappingCase>& info) { return std::string(info.param.name); });

TEST(DialogUnits, BaseUnitsFollowTheFont) {
  QFont small = QApplication::font();
  small.setPixelSize(10);
  QFont large = small;
  large.setPixelSize(20);
  const DialogUnits a(small);
  const DialogUnits b(large);
  EXPECT_GT(a.BaseX(), 0);
  EXPECT_EQ(a.BaseY(), QFontMetrics(small).height());
  EXPECT_GT(b.BaseX(), a.BaseX());
  EXPECT_GT(b.BaseY(), a.BaseY());
}

}  // namespace
}  // namespace App
