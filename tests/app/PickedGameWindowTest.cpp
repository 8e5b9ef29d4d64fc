// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzles picked in the window: an archive day chosen in Game > Puzzle archive... and
// played as the next game, the player's own numbers as the first game (timed and as
// practice), the used marks on the number buttons while typing, and Show the
// solution in the results.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <memory>

#include "MainDialogFixture.h"
#include "WindowTestSupport.h"
#include "app/ArchiveDialog.h"
#include "app/GameResultsDialog.h"
#include "app/NextGameView.h"
#include "app/SolutionDialog.h"
#include "app/UsedNumberMark.h"
#include "game/DailyPuzzle.h"
#include "game/FirstGame.h"
#include "support/FakeCalendar.h"

namespace App {
namespace {

constexpr Game::Date kArchiveDay{std::chrono::year(2026), std::chrono::December, std::chrono::day(3)};
// Six numbers and then the target. The repeated 7 and 100 let the test of the used marks tell
// apart two buttons with the same number.
constexpr Game::DrawnNumbers kOwnDraw{7, 7, 33, 100, 100, 1, 808};

Game::FirstGame OwnOf(bool practice) {
  Game::FirstGame game;
  game.kind = Game::FirstGame::Kind::OwnNumbers;
  game.numbers = kOwnDraw;
  game.practice = practice;
  return game;
}

// The results dialog is built straight from a verdict, without a game or a main window, so only
// the fields that the solution needs are filled in.
TEST(ResultsSolution, ShowTheSolutionIsGuardedNotDefaultAndOpensTheDrawsSteps) {
  Game::Verdict verdict;
  verdict.game.numbers = {25, 50, 75, 100, 3, 6};
  verdict.game.target = 952;
  GameResultsDialog dialog(verdict);
  auto* solution = dialog.findChild<QPushButton*>(QStringLiteral("showSolution"));
  ASSERT_NE(solution, nullptr);
  EXPECT_FALSE(solution->isEnabled());  // a key of the last moment must not open it
  // Push buttons in a QDialog are autoDefault unless told otherwise, and would then take Enter
  // when focused. Yes has to stay the button that Enter presses.
  EXPECT_FALSE(solution->autoDefault());
  EXPECT_TRUE(dialog.findChild<QPushButton*>(ControlName(kIdYes))->isDefault());
  // Apart from the question, the buttons and the values.
  for (const QWidget* other : dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    // The button would intersect itself. The others are direct children of the same dialog, so
    // their geometries share one coordinate system and can be compared.
    if (other == solution) continue;
    EXPECT_FALSE(other->geometry().intersects(solution->geometry())) << other->objectName().toStdString();
  }
  EXPECT_GE(solution->width(), solution->sizeHint().width());
  // Ends the guard by hand instead of waiting for it. A click on a disabled button does nothing,
  // so this has to come before the click.
  dialog.EndKeyGuard();
  ASSERT_TRUE(solution->isEnabled());
  QTest::mouseClick(solution, Qt::LeftButton);
  const auto* steps = dialog.findChild<SolutionDialog*>();
  ASSERT_NE(steps, nullptr);
  EXPECT_EQ(steps->DrawLine(), QStringLiteral("Numbers: 25, 50, 75, 100, 3, 6 · Target: 952"));
  EXPECT_EQ(dialog.result(), 0);  // still open: it answers nothing
}

// The same verdict is shown twice with only the counted flag changed, so the difference in the
// first line comes from that flag alone. The tally {4, 31} is read as days and points.
TEST(ArchiveResults, SayHowThePlayCountedAndCopyTheArchivesLine) {
  Game::Verdict verdict;
  Game::ArchiveOutcome archive;
  archive.date = kArchiveDay;
  archive.counted = true;
  archive.tally = {4, 31};
  archive.shareLine = "Reckora daily 2026-12-03 (archive) \u00b7 no answer \u00b7 0 points \u00b7 CPU exact";
  verdict.archive = archive;
  GameResultsDialog counted(verdict);
  // A missing label gives a text that no expectation matches, so the check fails with a readable
  // message instead of following a null pointer.
  const auto text = [](const QWidget& dialog, const char* name) {
    const auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
    return label == nullptr ? QStringLiteral("<missing>") : label->text();
  };
  EXPECT_EQ(text(counted, "dailyAttempt"), QStringLiteral("Daily puzzle 2026-12-03 (archive) \u2014 counted in the archive"));
  EXPECT_EQ(text(counted, "dailyRecord"), QStringLiteral("Days played from the archive: 4 \u00b7 Points: 31"));
  auto* copy = counted.findChild<QPushButton*>(QStringLiteral("copyResult"));
  ASSERT_NE(copy, nullptr);
  counted.EndKeyGuard();
  QTest::mouseClick(copy, Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(archive.shareLine));
  // Nothing overlaps with the rows in.
  const QList<QWidget*> children = counted.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (const QWidget* a : children) {
    for (const QWidget* b : children) {
      // Hidden children keep a geometry but take no room on screen, so they are left out.
      // isHidden() is needed here because the dialog is never shown: isVisible() would be false
      // for every child, and the loop would compare nothing.
      if (a == b || a->isHidden() || b->isHidden()) continue;
      EXPECT_FALSE(a->geometry().intersects(b->geometry())) << a->objectName().toStdString() << " and "
                                                            << b->objectName().toStdString();
    }
  }

  verdict.archive->counted = false;
  const GameResultsDialog replay(verdict);
  EXPECT_EQ(text(replay, "dailyAttempt"),
            QStringLiteral("Daily puzzle 2026-12-03 (archive) \u2014 played before, not counted"));
}

TEST(PickedNotices, SayWhatComesNextAndWhatWaitsAfterThePickedPuzzle) {
  using Subject = Game::NextGameNotice::Subject;
  // With afterPicked false the notice is about the picked puzzle itself; with true it is about
  // what follows that puzzle. The counts argument matters to the daily puzzle's row, where false
  // changes the text to a repeat that is not counted.
  const auto notice = [](Subject subject, Game::GameKind next, bool afterPicked, bool counts = true) {
    Game::NextGameNotice each;
    each.subject = subject;
    each.next = next;
    each.afterPicked = afterPicked;
    each.dailyCounts = counts;
    each.today = TestSupport::FakeCalendar::kChristmas;
    return each;
  };
  // The helper takes no archive day, so this notice is completed by hand. Its text must show the
  // archive day, 2026-12-03, and not the calendar's today, 2026-12-25, which the helper fills in
  // as well.
  Game::NextGameNotice archive = notice(Subject::Picked, Game::GameKind::Daily, false);
  archive.archiveDay = kArchiveDay;
  const struct {
    Game::NextGameNotice notice;
    const char* text;
  } cases[] = {
      {archive, "Next game: Daily puzzle 2026-12-03 (archive)"},
      {notice(Subject::Picked, Game::GameKind::OwnNumbers, false), "Next game: your numbers"},
      {notice(Subject::Picked, Game::GameKind::Practice, false), "Next game: your numbers, as practice"},
      {notice(Subject::Daily, Game::GameKind::Daily, true), "Daily puzzle 2026-12-25 after the puzzle you picked"},
      {notice(Subject::Daily, Game::GameKind::Daily, true, false),
       "Today's puzzle again after the puzzle you picked, not counted"},
      {notice(Subject::Daily, Game::GameKind::Ordinary, true), "The game after the puzzle you picked is an ordinary one"},
      {notice(Subject::Practice, Game::GameKind::Practice, true), "Practice begins after the puzzle you picked"},
  };
  // The text depends on subject and next together: a Daily subject whose next game is Ordinary
  // says that an ordinary game follows.
  for (const auto& each : cases) EXPECT_EQ(NextGameView::Text(each.notice), QString::fromUtf8(each.text)) << each.text;
}

// Opens the main window with a chosen first game on a fake calendar. The helpers wait by running
// the event loop until the window shows the expected state, and return whether it did, so a test
// can assert on them.
class PickedGameWindowTest : public MainDialogFixture {
 protected:
  void OpenWith(const Game::FirstGame& first) {
    // The solver factory ignores the three ports and returns a scripted solver, so the games here
    // do not depend on a real search. The first game is passed to the constructor because it has
    // to be known before the window starts playing.
    dialog_ = std::make_unique<CReckoraDlg>(
        clock_, calendar_,
        [this](Game::LabelPort&, Game::ListPort&, Game::PlotPort&) {
          return std::make_unique<TestSupport::ScriptedSolver>(instant_);
        },
        first);
    QObject::connect(dialog_.get(), &QDialog::finished, [this] { finished_ = true; });
    dialog_->show();
  }
  bool InputOpen() {
    return ProcessEventsUntil([&] { return Find<QLineEdit>(kIdExpressionEdit)->isEnabled(); });
  }
  bool ButtonsShow(const Game::DrawnNumbers& drawn) {
    // The whole draw is compared anew on each try, so buttons that still show an earlier game's
    // numbers, or only part of the new draw, do not pass.
    return ProcessEventsUntil([&] {
      for (int i = 0; i < Game::kButtonCount; ++i) {
        if (Find<QPushButton>(kIdNumber0 + i)->text() != QString::number(drawn[i])) return false;
      }
      return true;
    });
  }
  // The buttons have consecutive ids, numbers first; Game::kTargetIndex gives the target's button.
  QPushButton* NumberButton(int index) const { return Find<QPushButton>(kIdNumber0 + index); }

  TestSupport::FakeCalendar calendar_;
};

TEST_F(PickedGameWindowTest, AnArchiveDayChosenInTheMenuIsTheNextGameAndItsResultsShowTheSolution) {
  OpenWith(Game::FirstGame{});
  ASSERT_TRUE(InputOpen()) << "the first game's input to open";
  auto* item = dialog_->findChild<QAction*>(QStringLiteral("puzzleArchiveAction"));
  ASSERT_NE(item, nullptr);
  bool chosen = false;
  bool pausedWhileOpen = false;
  QAction* pause = dialog_->findChild<QAction*>(QStringLiteral("pauseAction"));
  // Waits until the countdown can be paused. Otherwise an unchecked pause action inside the dialog
  // would say nothing about whether opening the archive stops the game.
  ASSERT_TRUE(ProcessEventsUntil([&] { return pause->isEnabled(); })) << "the countdown to offer a pause";
  // Has to be queued before trigger(), which does not return while the archive is open. The timer
  // then fires in the dialog's own event loop and acts as the player.
  QTimer::singleShot(0, [&] {
    // Read before Play is clicked, since closing the archive lets the game go on.
    pausedWhileOpen = pause->isChecked();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* archive = qobject_cast<ArchiveDialog*>(window); archive && archive->isVisible()) {
        archive->SelectDate(kArchiveDay);
        // Reads the date back while the dialog is still open. The flag stays false both when the
        // day could not be selected and when no archive dialog was found.
        chosen = archive->SelectedDate() == kArchiveDay;
        QTest::mouseClick(&archive->PlayButton(), Qt::LeftButton);
      }
    }
    // A dialog still open here would hold trigger() forever: closed, the test fails
    // on what it found instead of hanging.
    if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()); modal && modal->isVisible()) {
      modal->reject();
    }
  });
  item->trigger();  // runs the archive's dialog until Play
  ASSERT_TRUE(chosen);
  // The game stood still while the archive was open, and goes on now.
  EXPECT_TRUE(pausedWhileOpen);
  EXPECT_TRUE(ProcessEventsUntil([&] { return !pause->isChecked(); }));
  auto* status = dialog_->findChild<QStatusBar*>(QStringLiteral("statusLine"));
  EXPECT_EQ(status->currentMessage(), QStringLiteral("Next game: Daily puzzle 2026-12-03 (archive)"));
  EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Reckora"));  // the game under way is played out

  QString drawLine;
  // The watcher answers Yes to the question in the results, which starts the next game. The hook
  // below runs before that answer, while the results dialog still exists.
  ResultsWatcher watcher(/*answerYes=*/true, nullptr);
  watcher.beforeAnswer = [&] {
    auto* results = dialog_->findChild<GameResultsDialog*>();
    // Once a line has been read, later results are left alone, so drawLine keeps the first game's
    // draw.
    if (results == nullptr || !drawLine.isEmpty()) return;
    // Show the solution starts disabled, so the guard must end before the click can work.
    results->EndKeyGuard();
    QTest::mouseClick(results->findChild<QPushButton*>(QStringLiteral("showSolution")), Qt::LeftButton);
    if (auto* steps = results->findChild<SolutionDialog*>()) drawLine = steps->DrawLine();
  };
  // The first game's draw, as its buttons show it.
  QStringList numbers;
  // Read before Done is pressed, because the next game puts its own numbers on the same buttons.
  for (int i = 0; i < Game::kTargetIndex; ++i) numbers << NumberButton(i)->text();
  const QString firstDraw = QStringLiteral("Numbers: %1 · Target: %2")
                                .arg(numbers.join(QStringLiteral(", ")), NumberButton(Game::kTargetIndex)->text());
  QTest::mouseClick(Find<QPushButton>(kIdDoneButton), Qt::LeftButton);
  ASSERT_TRUE(RunTimeUntil([&] { return watcher.Dialogs().size() == 1; })) << "the first game's results";
  // An empty drawLine would mean that the hook never reached the solution, so this also checks
  // that the dialog was opened.
  EXPECT_EQ(drawLine, firstDraw);

  // The expected numbers are computed from the date alone, so the window must have started that
  // day's puzzle and not an ordinary draw.
  ASSERT_TRUE(ButtonsShow(Game::DailyDraw(kArchiveDay))) << "the archive day's numbers";
  ASSERT_TRUE(ProcessEventsUntil([&] {
    return dialog_->windowTitle() == QStringLiteral("Reckora \u2014 Daily puzzle 2026-12-03 (archive)");
  })) << dialog_->windowTitle().toStdString();
  auto* mark = dialog_->findChild<QLabel*>(QStringLiteral("dailyMark"));
  EXPECT_EQ(mark->text(), QStringLiteral("Daily puzzle 2026-12-03 (archive)"));
  EXPECT_FALSE(mark->isHidden());
}

TEST_F(PickedGameWindowTest, OwnNumbersFirstAreTimedMarkedAndShowTheNumbersUsed) {
  OpenWith(OwnOf(/*practice=*/false));
  ASSERT_TRUE(InputOpen()) << "the first game's input to open";
  ASSERT_TRUE(ButtonsShow(kOwnDraw));
  EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Reckora \u2014 Your numbers"));
  EXPECT_EQ(dialog_->findChild<QLabel*>(QStringLiteral("dailyMark"))->text(), QStringLiteral("Your numbers"));

  auto* edit = Find<QLineEdit>(kIdExpressionEdit);
  // Each number typed takes one button of that value, the first free one. The first 7 marks button
  // 0, the second 7 button 1, and 100 marks button 3, leaving the equal button 4 and the 33 on
  // button 2 free. The expression is only typed, not submitted.
  QTest::keyClicks(edit, QStringLiteral("7+7*100"));
  EXPECT_TRUE(ShownUsed(*NumberButton(0)));
  EXPECT_TRUE(ShownUsed(*NumberButton(1)));
  EXPECT_FALSE(ShownUsed(*NumberButton(2)));
  EXPECT_TRUE(ShownUsed(*NumberButton(3)));
  EXPECT_FALSE(ShownUsed(*NumberButton(4)));  // the second 100 is not used
  // The accessible name counts from 1, so index 3 is "Number 4". The word "used" tells a screen
  // reader what the mark shows.
  EXPECT_EQ(NumberButton(3)->accessibleName(), QStringLiteral("Number 4: 100, used"));
  EXPECT_EQ(NumberButton(4)->accessibleName(), QStringLiteral("Number 5: 100"));
  edit->clear();
  // Stops before the target's button, which is not a number to use up.
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(ShownUsed(*NumberButton(i))) << i;
  EXPECT_EQ(NumberButton(0)->accessibleName(), QStringLiteral("Number 1: 7"));
}

TEST_F(PickedGameWindowTest, OwnNumbersAsPracticeFirstOfferHints) {
  OpenWith(OwnOf(/*practice=*/true));
  // Waits for the hint button and the input together, as one may be ready before the other.
  ASSERT_TRUE(ProcessEventsUntil([&] {
    auto* hint = dialog_->findChild<QPushButton*>(QStringLiteral("hintButton"));
    return hint->isVisible() && hint->isEnabled() && Find<QLineEdit>(kIdExpressionEdit)->isEnabled();
  })) << "the practice draw to take the answer";
  ASSERT_TRUE(ButtonsShow(kOwnDraw));
  EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Reckora \u2014 Your numbers"));
  // The practice comes from the first game's request and not from the menu's practice mode, so the
  // menu item must stay unchecked.
  EXPECT_FALSE(dialog_->findChild<QAction*>(QStringLiteral("practiceAction"))->isChecked());
}

}  // namespace
}  // namespace App
