// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ScreenFitting.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace App {
namespace {

// Checks the placing of a frame within a screen area, first as plain arithmetic on rectangles,
// then with a real window. The size stays as it is and only the position gives way; where a frame
// is too tall to fit, its top edge wins over its bottom. A window already in place must not move
// when it is fitted again.
struct FitCase {
  const char* name;
  QRect frame;
  QPoint expected;
};

TEST(ScreenFittingTest, MovesUpAndLeftOnlyAsFarAsNeeded) {
  // The area ends at x = 1280 and y = 30 + 994 = 1024. A frame of 400 by 500 therefore fits up to
  // x = 880 and y = 524. At height 1200 the bottom would ask for y = −176, so the top limit of 30
  // decides.
  const QRect available(0, 30, 1280, 994);  // a panel at the top
  for (const FitCase& c : {
           FitCase{"inside stays", QRect(100, 100, 400, 500), QPoint(100, 100)},
           FitCase{"touching the bottom stays", QRect(100, 524, 400, 500), QPoint(100, 524)},
           FitCase{"past the bottom moves up", QRect(100, 600, 400, 500), QPoint(100, 524)},
           FitCase{"past the right moves left", QRect(1000, 100, 400, 500), QPoint(880, 100)},
           FitCase{"past both", QRect(1000, 900, 400, 500), QPoint(880, 524)},
           FitCase{"taller than the area keeps its top", QRect(100, 400, 400, 1200), QPoint(100, 30)},
           FitCase{"above the top comes down", QRect(100, 0, 400, 500), QPoint(100, 30)},
       }) {
    EXPECT_EQ(PositionWithin(c.frame, available), c.expected) << c.name;
  }
}

// On the test platform's own screen.
TEST(ScreenFittingTest, AWindowThatGrewPastTheBottomMovesUp) {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget window;
  window.resize(200, 100);
  // The top lies 150 above the lower edge: a height of 100 fits there, the later 300 does not.
  window.move(available.left() + 10, available.bottom() - 150);
  window.show();
  window.resize(200, 300);
  KeepOnScreen(window);
  EXPECT_EQ(window.frameGeometry().bottom(), available.bottom());
  EXPECT_EQ(window.frameGeometry().left(), available.left() + 10);
  KeepOnScreen(window);  // in place: stays
  EXPECT_EQ(window.frameGeometry().bottom(), available.bottom());
}

}  // namespace
}  // namespace App
