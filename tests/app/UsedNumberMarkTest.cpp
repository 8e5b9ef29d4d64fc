// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The used mark on a number button: its name, its dimmed and struck-through text on
// the light and the dark palette, following a change of palette, and taken off again.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>

#include "AccessibilityEvents.h"
#include "PaletteSupport.h"
#include "app/UsedNumberMark.h"

namespace App {
namespace {

// Calls the naming function directly, then drives one real button through the mark being set,
// repeated and taken off. The button sits in a host widget, and a palette set on that host reaches
// it by inheritance. The tests read colour, font and accessible name back from the button itself.
TEST(UsedNumberButtonName, SaysUsedAfterTheButtonsName) {
  struct Case {
    // Counts from zero while the name counts from one: index 2 gives "Number 3".
    int index;
    const char* text;
    bool used;
    const char* name;
  };
  const Case cases[] = {
      {2, "75", true, "Number 3: 75, used"},
      {2, "75", false, "Number 3: 75"},
      {0, "7", true, "Number 1: 7, used"},
      {5, "100", true, "Number 6: 100, used"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UsedNumberButtonName(c.index, QString::fromLatin1(c.text), c.used), QString::fromLatin1(c.name))
        << c.index << " " << c.text;
  }
}

class UsedNumberMark : public testing::Test {
 protected:
  UsedNumberMark() : button_(new QPushButton(QStringLiteral("75"), &host_)) {}

  // Names the Active group because a lookup without a group follows the widget's current state,
  // and the host is never shown here.
  QColor Text() const { return button_->palette().color(QPalette::Active, QPalette::ButtonText); }
  QColor Background() const { return button_->palette().color(QPalette::Active, QPalette::Button); }

  // Declared before button_: members are built in this order, and the button needs its parent,
  // which also deletes it.
  QWidget host_;
  QPushButton* button_;
};

TEST_F(UsedNumberMark, DimsAndStrikesTheTextReadablyOnBothPalettes) {
  for (const QPalette& palette : {LightPalette(), DarkPalette()}) {
    host_.setPalette(palette);
    // Both passes share one button, so the mark left by the light pass must go before the plain
    // contrast is measured.
    ShowNumberUsed(*button_, 2, false);
    const double plain = Contrast(Text(), Background());
    ShowNumberUsed(*button_, 2, true);
    EXPECT_TRUE(ShownUsed(*button_));
    EXPECT_TRUE(button_->font().strikeOut());
    const double used = Contrast(Text(), Background());
    // With a plain contrast of 10, the marked text must land from 3 up to just under 8.
    EXPECT_LT(used, plain * 0.8) << "dimmed";
    EXPECT_GE(used, 3.0) << "still readable";
    EXPECT_EQ(Background(), palette.color(QPalette::Active, QPalette::Button));
  }
}

TEST_F(UsedNumberMark, FollowsAChangeOfPaletteWhileShown) {
  host_.setPalette(LightPalette());
  ShowNumberUsed(*button_, 2, true);
  // No ShowNumberUsed call follows, so a different colour later can only come from the host's new
  // palette.
  const QColor onLight = Text();
  host_.setPalette(DarkPalette());
  EXPECT_TRUE(ShownUsed(*button_));
  EXPECT_NE(Text(), onLight);
  EXPECT_EQ(Background(), DarkPalette().color(QPalette::Active, QPalette::Button));
  EXPECT_GE(Contrast(Text(), Background()), 3.0);
  EXPECT_TRUE(button_->font().strikeOut());
}

TEST_F(UsedNumberMark, TakenOffGivesTheButtonBackItsLookAndName) {
  host_.setPalette(DarkPalette());
  ShowNumberUsed(*button_, 2, true);
  // Were the dimmed colour taken for the button's own here, the checks after the removal would
  // fail.
  ShowNumberUsed(*button_, 2, true);  // twice is once
  EXPECT_EQ(AccessibleText(button_, QAccessible::Name), QStringLiteral("Number 3: 75, used"));
  ShowNumberUsed(*button_, 2, false);
  EXPECT_FALSE(ShownUsed(*button_));
  EXPECT_FALSE(button_->font().strikeOut());
  EXPECT_EQ(Text(), DarkPalette().color(QPalette::Active, QPalette::ButtonText));
  EXPECT_EQ(AccessibleText(button_, QAccessible::Name), QStringLiteral("Number 3: 75"));
  // Back on its parent's palette: a later change reaches it again.
  host_.setPalette(LightPalette());
  EXPECT_EQ(Text(), LightPalette().color(QPalette::Active, QPalette::ButtonText));
}

TEST_F(UsedNumberMark, AnnouncesOnlyAChangedName) {
  AccessibilityEvents events;
  ShowNumberUsed(*button_, 2, true);
  ShowNumberUsed(*button_, 2, true);
  EXPECT_EQ(events.Count(button_, QAccessible::NameChanged), 1);
  ShowNumberUsed(*button_, 2, false);
  // The count runs on: one for the mark, none for its repeat, one for the removal.
  EXPECT_EQ(events.Count(button_, QAccessible::NameChanged), 2);
}

}  // namespace
}  // namespace App
