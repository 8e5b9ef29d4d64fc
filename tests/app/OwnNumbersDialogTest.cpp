// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog of the player's own numbers: what it says of a bad entry and that such
// an entry cannot be played, the request of a good one, practice or timed, and the
// names of its fields and of the problem.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>

#include "AccessibilityEvents.h"
#include "app/CommandLine.h"
#include "app/OwnNumbersDialog.h"

namespace App {
namespace {

using Kind = Game::OwnDrawProblemKind;

// Fills the fields in order: indices 0 to 5 are the numbers, 6 is the target. Each field is
// cleared first, because one dialog takes many entries in turn and old text would mix with the
// new. Key clicks send the text through the line edit's own handling of typed input, which setText
// would go round.
void Type(OwnNumbersDialog& dialog, const std::array<const char*, 7>& texts) {
  for (int i = 0; i < 7; ++i) {
    dialog.Field(i).clear();
    QTest::keyClicks(&dialog.Field(i), QString::fromUtf8(texts[static_cast<std::size_t>(i)]));
  }
}

// One dialog takes every row in turn, so a row also shows that the problem of the row before is
// replaced. Each row must leave the dialog open, or the next could not be typed.
TEST(OwnNumbersDialog, SaysWhatIsWrongAndWillNotPlayIt) {
  // The two positions count differently. The second value in problem is the number's place from 1,
  // or 0 for the target, while focused is a field index from 0. For "5x" as the third number they
  // are 3 and 2; for a bad target they are 0 and 6.
  struct Case {
    std::array<const char*, 7> texts;
    Game::OwnDrawProblem problem;
    const char* shown;
    int focused;  // the field that Enter goes to
  };
  // The values 0, 101, 99 and 1000 lie just outside the ranges. The row with "-3" and "x" has two
  // bad fields and expects number 5, so the first fault in field order is the one reported. "6.0"
  // counts as not whole although its value is.
  const Case cases[] = {
      {{"", "", "", "", "", "", ""}, {Kind::NumberNotWhole, 1}, "Number 1 is not a whole number.", 0},
      {{"25", "50", "5x", "100", "3", "6", "952"}, {Kind::NumberNotWhole, 3}, "Number 3 is not a whole number.", 2},
      {{"25", "50", "75", "100", "3", "6.0", "952"}, {Kind::NumberNotWhole, 6}, "Number 6 is not a whole number.", 5},
      {{"25", "0", "75", "100", "3", "6", "952"}, {Kind::NumberOutOfRange, 2}, "Number 2 must be from 1 to 100.", 1},
      {{"25", "50", "75", "101", "3", "6", "952"}, {Kind::NumberOutOfRange, 4}, "Number 4 must be from 1 to 100.", 3},
      {{"25", "50", "75", "100", "-3", "x", "952"}, {Kind::NumberOutOfRange, 5}, "Number 5 must be from 1 to 100.", 4},
      {{"25", "50", "75", "100", "3", "6", ""}, {Kind::TargetNotWhole, 0}, "The target is not a whole number.", 6},
      {{"25", "50", "75", "100", "3", "6", "99"}, {Kind::TargetOutOfRange, 0}, "The target must be from 100 to 999.", 6},
      {{"25", "50", "75", "100", "3", "6", "1000"}, {Kind::TargetOutOfRange, 0}, "The target must be from 100 to 999.", 6},
  };
  OwnNumbersDialog dialog;
  dialog.show();
  for (const Case& c : cases) {
    Type(dialog, c.texts);
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(dialog.Problem(), c.problem);
    EXPECT_EQ(dialog.ProblemText(), QString::fromUtf8(c.shown));
    EXPECT_EQ(dialog.ProblemText(), OwnDrawProblemText(c.problem));
    EXPECT_FALSE(dialog.PlayButton().isEnabled());
    EXPECT_EQ(dialog.Request(), std::nullopt);
    // Enter is pressed in the field after the bad one, so the focus has to move for the next check
    // to pass. The remainder wraps the target round: for 6 the key goes to field 0.
    QTest::keyClick(&dialog.Field((c.focused + 1) % 7), Qt::Key_Return);
    EXPECT_EQ(dialog.focusWidget(), &dialog.Field(c.focused));
    // Calling accept() directly goes past the disabled button, so this checks that the dialog
    // itself refuses a bad entry. Rejected is also the result of a dialog that has not finished,
    // which is why visibility is checked as well.
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
  }
}

TEST(OwnNumbersDialog, PlaysAGoodEntryTimedOrAsPractice) {
  // Accepting closes the dialog, so each choice gets a new one, which also starts from the default
  // choice.
  for (const bool practice : {false, true}) {
    OwnNumbersDialog dialog;
    dialog.show();
    // The spaces around 25 and 50 must be ignored, and the two 3s show that a number may be
    // repeated.
    Type(dialog, {" 25", "50 ", "75", "100", "3", "3", "952"});
    EXPECT_EQ(dialog.ProblemText(), QString());
    ASSERT_TRUE(dialog.PlayButton().isEnabled());
    EXPECT_TRUE(dialog.TimedChoice().isChecked()) << "timed unless practice is chosen";
    if (practice) dialog.PracticeChoice().click();
    EXPECT_NE(dialog.TimedChoice().isChecked(), practice);
    // The two rounds also cover two ways to accept: a click on Play, and Enter in a field in the
    // middle of the form.
    if (practice) {
      QTest::mouseClick(&dialog.PlayButton(), Qt::LeftButton);
    } else {
      QTest::keyClick(&dialog.Field(2), Qt::Key_Return);
    }
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    Game::FirstGame expected;
    expected.kind = Game::FirstGame::Kind::OwnNumbers;
    expected.numbers = {25, 50, 75, 100, 3, 3, 952};
    expected.practice = practice;
    EXPECT_EQ(dialog.Request(), expected);
  }
}

TEST(OwnNumbersDialog, StartsFromAGivenDrawAndChoice) {
  // Nothing is typed or shown here, so the request can only come from the constructor's arguments.
  // The target 100 is the lowest one allowed.
  const OwnNumbersDialog dialog(nullptr, Game::DrawnNumbers{1, 2, 3, 4, 5, 6, 100}, true);
  EXPECT_EQ(dialog.Field(6).text(), QStringLiteral("100"));
  ASSERT_TRUE(dialog.Request().has_value());
  EXPECT_TRUE(dialog.Request()->practice);
  EXPECT_EQ(dialog.Request()->numbers, (Game::DrawnNumbers{1, 2, 3, 4, 5, 6, 100}));
}

TEST(OwnNumbersDialog, NamesItsFieldsAndAnnouncesTheProblem) {
  OwnNumbersDialog dialog;
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(AccessibleText(&dialog.Field(i), QAccessible::Name), QStringLiteral("Number %1").arg(i + 1));
  }
  EXPECT_EQ(AccessibleText(&dialog.Field(6), QAccessible::Name), QStringLiteral("Target"));

  auto* problem = dialog.findChild<QLabel*>(QStringLiteral("ownDrawProblem"));
  ASSERT_NE(problem, nullptr);
  Type(dialog, {"25", "50", "75", "100", "3", "6", "952"});
  // Created only after the valid entry is typed, so that the problems passed through while typing
  // do not count. From here setText changes the whole text at once, and 952 to 95 makes one change
  // of name.
  AccessibilityEvents events;
  dialog.Field(6).setText(QStringLiteral("95"));
  EXPECT_EQ(AccessibleText(problem, QAccessible::Name), QStringLiteral("The target must be from 100 to 999."));
  EXPECT_EQ(events.Count(problem, QAccessible::NameChanged), 1);
  dialog.Field(6).setText(QStringLiteral("9"));  // the same problem: nothing new to say
  EXPECT_EQ(events.Count(problem, QAccessible::NameChanged), 1);
  // Clearing the problem empties its name, which is a change too, so the count goes from 1 to 2.
  dialog.Field(6).setText(QStringLiteral("952"));
  EXPECT_EQ(AccessibleText(problem, QAccessible::Name), QString());
  EXPECT_EQ(events.Count(problem, QAccessible::NameChanged), 2);
}

}  // namespace
}  // namespace App
