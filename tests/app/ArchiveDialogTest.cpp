// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle archive's dialog: the days it offers (none after today), a played day's
// outcome and solution, the choice of a day, and the played days' marks on the light
// and the dark palette.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextCharFormat>

#include "AccessibilityEvents.h"
#include "PaletteSupport.h"
#include "WindowTestSupport.h"
#include "app/ArchiveDialog.h"
#include "app/PracticeTexts.h"
#include "app/SolutionDialog.h"
#include "app/SolutionStepsView.h"
#include "game/DailyPuzzle.h"
#include "support/MemoryStore.h"

namespace App {
namespace {

// Runs ArchiveDialog on a record with two played days and a fixed today, and reads back what it
// offers, shows and returns. A test sets the selection through SelectDate or the calendar, then
// looks at the texts and buttons that follow from it, or closes the dialog and asks for
// ChosenDate. The selected and the chosen date are different things: there is a selection from the
// start, but a choice exists only once the dialog has been accepted on a day it offers. Day()
// keeps the dates short.
Game::Date Day(int year, unsigned month, unsigned day) {
  return Game::Date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
}

const Game::Date kToday = Day(2026, 3, 10);
const Game::Date kPlayed = Day(2026, 3, 1);
const Game::Date kNotCounted = Day(2026, 3, 2);

// Each test gets a fresh store, filled before the test builds its record on it. As a member, the
// store outlives the record and the dialogs, which are locals of the test.
class ArchiveDialogTest : public testing::Test {
 protected:
  ArchiveDialogTest() {
    // Entries are separated by a space, each as date:points:player's distance:computer's distance.
    // A "-" for the player's distance means that the answer did not count. The tally expected from
    // these two is 2 days and 7 + 0 = 7 points.
    store_.Stored()["archive/days"] = "2026-03-01:7:3:0 2026-03-02:0:-:5";
  }

  TestSupport::MemoryStore store_;
};

TEST_F(ArchiveDialogTest, OffersEveryDayFromTheFirstUpToTodayAndNoLater) {
  const Game::ArchiveRecord record(store_);
  ArchiveDialog dialog(record, kToday);
  EXPECT_EQ(dialog.Calendar().minimumDate(), QDate(2026, 1, 1));
  EXPECT_EQ(dialog.Calendar().maximumDate(), QDate(2026, 3, 10));
  EXPECT_EQ(dialog.SelectedDate(), kToday);
  dialog.SelectDate(Day(2026, 3, 11));
  EXPECT_EQ(dialog.SelectedDate(), kToday);
  // Goes past SelectDate to the calendar itself, whose own maximum must hold the selection at
  // today.
  dialog.Calendar().setSelectedDate(QDate(2027, 1, 1));
  EXPECT_EQ(dialog.SelectedDate(), kToday);
  // A day outside the range leaves the selection as it was. Moving to the nearest day offered
  // would give 2026-01-01 here instead of today.
  dialog.SelectDate(Day(2025, 12, 31));
  EXPECT_EQ(dialog.SelectedDate(), kToday);
  dialog.SelectDate(Game::kFirstArchiveDate);
  EXPECT_EQ(dialog.SelectedDate(), Game::kFirstArchiveDate);
}

TEST_F(ArchiveDialogTest, ShowsAPlayedDaysOutcomeAndTheTally) {
  const Game::ArchiveRecord record(store_);
  ArchiveDialog dialog(record, kToday);
  EXPECT_EQ(dialog.TallyText(), QStringLiteral("Days played from the archive: 2 · Points: 7"));

  dialog.SelectDate(kPlayed);
  const QString played = QStringLiteral("2026-03-01: played, 7 of 10 points. You were 3 away, the computer 0 away.");
  EXPECT_EQ(dialog.SelectedDayText(), played);
  // The calendar carries the same sentence as its description, so a screen reader user hears the
  // day's outcome while the focus stays in the calendar.
  EXPECT_EQ(AccessibleText(&dialog.Calendar(), QAccessible::Description), played);
  EXPECT_EQ(dialog.PlayButton().text(), QStringLiteral("&Replay (not counted)"));
  EXPECT_TRUE(dialog.SolutionButton().isEnabled());

  dialog.SelectDate(kNotCounted);
  EXPECT_EQ(dialog.SelectedDayText(),
            QStringLiteral("2026-03-02: played, 0 of 10 points. Your answer did not count; the computer was 5 away."));

  // Inside the archive's range but without an entry in the store.
  dialog.SelectDate(Day(2026, 2, 14));
  EXPECT_EQ(dialog.SelectedDayText(), QStringLiteral("2026-02-14: not played yet"));
  EXPECT_EQ(dialog.PlayButton().text(), QStringLiteral("&Play this day"));
  EXPECT_FALSE(dialog.SolutionButton().isEnabled()) << "a day not played keeps its answer";
}

TEST_F(ArchiveDialogTest, TellsAScreenReaderTheSelectedDaysStateOnce) {
  const Game::ArchiveRecord record(store_);
  ArchiveDialog dialog(record, kToday);
  auto* day = dialog.findChild<QLabel*>(QStringLiteral("archiveDay"));
  ASSERT_NE(day, nullptr);
  // Created after the dialog, so that what the dialog sends while it is built is not counted.
  // Exactly one event for each object is expected below: none would leave the change unspoken, two
  // would have it read twice.
  AccessibilityEvents events;
  dialog.SelectDate(kPlayed);
  EXPECT_EQ(AccessibleText(day, QAccessible::Name), dialog.SelectedDayText());
  EXPECT_EQ(events.Count(day, QAccessible::NameChanged), 1);
  EXPECT_EQ(events.Count(&dialog.Calendar(), QAccessible::DescriptionChanged), 1);
}

TEST_F(ArchiveDialogTest, ChoosingAPastDayReturnsIt) {
  const Game::ArchiveRecord record(store_);
  {
    ArchiveDialog dialog(record, kToday);
    dialog.show();
    dialog.SelectDate(Day(2026, 2, 14));
    QTest::mouseClick(&dialog.PlayButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ChosenDate(), Day(2026, 2, 14));
  }
  {  // Enter on a day in the calendar chooses it too; a played day is replayed.
    ArchiveDialog dialog(record, kToday);
    dialog.show();
    dialog.SelectDate(kPlayed);
    // Emits the calendar's signal directly instead of sending a key, so this checks what the
    // dialog does with an activated day.
    emit dialog.Calendar().activated(dialog.Calendar().selectedDate());
    EXPECT_EQ(dialog.ChosenDate(), kPlayed);
  }
  {
    ArchiveDialog dialog(record, kToday);
    dialog.show();
    dialog.reject();
    // Today was still selected when the dialog was rejected; a selection alone must not be
    // returned as a choice.
    EXPECT_EQ(dialog.ChosenDate(), std::nullopt);
  }
}

TEST_F(ArchiveDialogTest, OffersNothingBeforeTheArchiveBegins) {
  const Game::ArchiveRecord record(store_);
  // Today is one day before the first archive day, so there is no day to offer.
  ArchiveDialog dialog(record, Day(2025, 12, 31));
  EXPECT_FALSE(dialog.PlayButton().isEnabled());
  EXPECT_FALSE(dialog.SolutionButton().isEnabled());
  // Calls accept() directly, since the disabled button cannot be clicked. Even then no date may
  // come back.
  dialog.accept();
  EXPECT_EQ(dialog.ChosenDate(), std::nullopt);
  EXPECT_EQ(dialog.SelectedDayText(), QStringLiteral("The archive begins on 2026-01-01."));
}

TEST_F(ArchiveDialogTest, ShowsAPlayedDaysSolution) {
  const Game::ArchiveRecord record(store_);
  ArchiveDialog dialog(record, kToday);
  dialog.show();
  dialog.SelectDate(kPlayed);
  QTest::mouseClick(&dialog.SolutionButton(), Qt::LeftButton);
  // The solution is a child of the archive dialog and is still visible after the click has
  // returned, so opening it must not block.
  const auto* solution = dialog.findChild<SolutionDialog*>();
  ASSERT_NE(solution, nullptr);
  EXPECT_TRUE(solution->isVisible());
  EXPECT_EQ(solution->windowTitle(), QStringLiteral("Solution of 2026-03-01"));
  QStringList steps;
  // The expected steps are worked out from the day's own draw, as the stored entry holds points
  // and distances but no solution.
  for (const Game::SolutionStep& step : Game::WorkOut(Game::DailyDraw(kPlayed)).steps) steps << StepText(step);
  EXPECT_EQ(solution->Steps().Rows(), steps);
}

TEST_F(ArchiveDialogTest, MarksThePlayedDaysReadablyOnBothPalettes) {
  const Game::ArchiveRecord record(store_);
  ArchiveDialog dialog(record, kToday);
  // Starts as an invalid colour, which differs from any real background, so the first pass meets
  // the last check. The second pass then compares the dark mark with the light one.
  QColor lightBackground;
  for (const QPalette& palette : {LightPalette(), DarkPalette()}) {
    // The same dialog gets both palettes, so the marks have to be made anew when the palette
    // changes, not just when the dialog is built.
    dialog.setPalette(palette);
    const QTextCharFormat played = dialog.Calendar().dateTextFormat(QDate(2026, 3, 1));
    EXPECT_EQ(played.fontWeight(), QFont::Bold);
    // The day whose answer did not count is marked as played too, while March 3, which has no
    // entry, must not be bold.
    EXPECT_TRUE(dialog.Calendar().dateTextFormat(QDate(2026, 3, 2)).fontUnderline());
    EXPECT_NE(dialog.Calendar().dateTextFormat(QDate(2026, 3, 3)).fontWeight(), QFont::Bold);
    const QColor background = played.background().color();
    EXPECT_NE(background, palette.color(QPalette::Base)) << "the mark shows";
    EXPECT_GE(Contrast(played.foreground().color(), background), 4.5);
    EXPECT_NE(background, lightBackground) << "the mark follows the palette";
    lightBackground = background;
  }
}

}  // namespace
}  // namespace App
