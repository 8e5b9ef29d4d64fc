// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Practice in the main window: chosen during a game it begins with the next one; a
// practice draw shows no clock and no computer, Hint (H, also in the edits) and Reveal
// step through the best answer, Done shows the practice results, and leaving goes back
// to the usual game with the window as it was.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "MainDialogFixture.h"
#include "app/CoreTexts.h"
#include "app/QtSettingsStore.h"
#include "app/TimeDisplay.h"
#include "game/Message.h"

namespace App {
namespace {

class MainDialogPracticeTest : public MainDialogFixture {
 protected:
  QPushButton* Hint() const { return dialog_->findChild<QPushButton*>(QStringLiteral("hintButton")); }
  QPushButton* Reveal() const { return dialog_->findChild<QPushButton*>(QStringLiteral("revealButton")); }
  QLabel* Steps() const { return dialog_->findChild<QLabel*>(QStringLiteral("practiceSteps")); }
  QAction* PracticeItem() const { return dialog_->findChild<QAction*>(QStringLiteral("practiceAction")); }
  QStringList StepLines() const { return Steps()->text().split(QLatin1Char('\n')); }
};

TEST_F(MainDialogPracticeTest, ChosenDuringAGameItBeginsWithTheNextWithoutClockOrComputer) {
  ASSERT_NO_FATAL_FAILURE(OpenAndWaitForInput(instant_));
  const QSize gameSize = dialog_->size();
  const QRect statusLine = Find<QLabel>(kIdCpuStatus)->geometry();
  EXPECT_FALSE(Hint()->isVisible());
  EXPECT_FALSE(Reveal()->isVisible());
  PracticeItem()->trigger();
  EXPECT_TRUE(PracticeItem()->isChecked());
  EXPECT_EQ(dialog_->findChild<QStatusBar*>()->currentMessage(), QStringLiteral("Practice begins after this game"));
  EXPECT_FALSE(Hint()->isVisible());  // the game under way goes on

  ResultsWatcher watcher(/*answerYes=*/true, nullptr);
  QTest::mouseClick(Find<QPushButton>(kIdDoneButton), Qt::LeftButton);
  ASSERT_TRUE(RunTimeUntil([&] { return watcher.Dialogs().size() == 1; })) << "the game's results";
  ASSERT_TRUE(ProcessEventsUntil([&] {
    return Hint()->isEnabled() && Find<QLineEdit>(kIdExpressionEdit)->isEnabled();
  })) << "the practice draw to take the answer";

  EXPECT_EQ(instant_.Searches().size(), 1u);
  EXPECT_TRUE(Hint()->isVisible());
  EXPECT_TRUE(Reveal()->isVisible());
  EXPECT_EQ(Hint()->accessibleName(), QStringLiteral("Hint"));
  EXPECT_EQ(Reveal()->accessibleName(), QStringLiteral("Reveal"));
  EXPECT_EQ(Find<QLabel>(kIdCpuStatus)->text(), QStringLiteral("Practice: the computer is not playing"));
  EXPECT_EQ(MessageText({Game::MessageKind::PracticeNoComputer, 0}).toStdString(),
            Game::EnglishText({Game::MessageKind::PracticeNoComputer, 0}));
  // The line has the check box's room too: the computer has no solutions to show.
  EXPECT_TRUE(Find<QCheckBox>(kIdSolutionsCheck)->isHidden());
  EXPECT_GE(Find<QLabel>(kIdCpuStatus)->width(),
            Find<QLabel>(kIdCpuStatus)->fontMetrics().horizontalAdvance(Find<QLabel>(kIdCpuStatus)->text()));
  auto* digits = dialog_->findChild<TimeDisplay*>();
  EXPECT_EQ(digits->text(), QString(QChar(0x2013)));
  EXPECT_EQ(digits->accessibleName(), QStringLiteral("No time limit"));
  EXPECT_EQ(Find<QProgressBar>(kIdProgressBar)->value(), 0);
  EXPECT_FALSE(dialog_->findChild<QAction*>(QStringLiteral("pauseAction"))->isEnabled());
  // The band of steps comes in under Done.
  EXPECT_TRUE(Steps()->isVisible());
  EXPECT_GT(dialog_->height(), gameSize.height());
  EXPECT_GT(Find<QLabel>(kIdCpuStatus)->y(), statusLine.y());
  EXPECT_GE(Steps()->y(), Find<QPushButton>(kIdDoneButton)->geometry().bottom());
  EXPECT_LT(Steps()->geometry().bottom(), Find<QLabel>(kIdCpuStatus)->y());

  // Time goes by and the answer stays open.
  clock_.AdvanceBy(600'000);
  QCoreApplication::processEvents();
  EXPECT_TRUE(Find<QLineEdit>(kIdExpressionEdit)->isEnabled());
  EXPECT_EQ(instant_.Searches().size(), 1u);
}

TEST_F(MainDialogPracticeTest, TheHKeyInTheExpressionShowsAStepAndRevealTheRest) {
  ASSERT_NO_FATAL_FAILURE(OpenAndReachPractice());
  ASSERT_EQ(StepLines().size(), 1);  // what Hint and Reveal do
  auto* expression = Find<QLineEdit>(kIdExpressionEdit);
  dialog_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
  expression->setFocus();
  QTest::keyClicks(expression, QStringLiteral("1"));
  QTest::keyClick(expression, Qt::Key_H);
  EXPECT_EQ(expression->text(), QStringLiteral("1"));  // the H is no text
  const QStringList first = StepLines();
  // An answer of one step is whole after it, with the value it reaches below.
  const bool oneStep = !Hint()->isEnabled();
  ASSERT_EQ(first.size(), oneStep ? 2 : 1);
  EXPECT_TRUE(first[0].contains(QStringLiteral(" = "))) << first[0].toStdString();
  EXPECT_EQ(dialog_->focusWidget(), expression);

  // In the reported value too.
  auto* reported = Find<QLineEdit>(kIdReportedEdit);
  reported->setFocus();
  QTest::keyClick(reported, Qt::Key_H);
  EXPECT_TRUE(reported->text().isEmpty());
  const QStringList two = StepLines();
  EXPECT_EQ(two.first(), first.first());
  if (!oneStep) {
    EXPECT_TRUE(two[1].contains(QStringLiteral(" = "))) << two[1].toStdString();
  }
  // Reveal shows all of it and the value it reaches.
  QTest::mouseClick(Reveal(), Qt::LeftButton);
  const QStringList all = StepLines();
  EXPECT_GE(all.size(), two.size());
  EXPECT_TRUE(all.last().startsWith(QStringLiteral("The best possible"))) << all.last().toStdString();
  EXPECT_FALSE(Hint()->isEnabled());
  EXPECT_FALSE(Reveal()->isEnabled());
  EXPECT_EQ(dialog_->focusWidget(), reported);  // the click left the focus where it was
}

TEST_F(MainDialogPracticeTest, DoneShowsThePracticeResultsAndLeavingRestoresTheWindowAndTheGame) {
  ASSERT_NO_FATAL_FAILURE(OpenAndWaitForInput(instant_));
  const QSize gameSize = dialog_->size();
  const QRect statusLine = Find<QLabel>(kIdCpuStatus)->geometry();
  const QRect timeBar = Find<QProgressBar>(kIdProgressBar)->geometry();
  const QString scoreAfterGame = [&] {
    PracticeItem()->trigger();
    ResultsWatcher watcher(/*answerYes=*/true, nullptr);
    QTest::mouseClick(Find<QPushButton>(kIdDoneButton), Qt::LeftButton);
    EXPECT_TRUE(RunTimeUntil([&] { return watcher.Dialogs().size() == 1; })) << "the game's results";
    return Score();
  }();
  ASSERT_TRUE(ProcessEventsUntil([&] { return Hint()->isEnabled(); })) << "the practice draw";

  // The first drawn number on its own, reported as its value.
  const int first = Number(0);
  QTest::keyClicks(Find<QLineEdit>(kIdExpressionEdit), QString::number(first));
  QTest::keyClicks(Find<QLineEdit>(kIdReportedEdit), QString::number(first));
  PracticeResultsWatcher practice(/*anotherDraw=*/false);
  ResultsWatcher games(/*answerYes=*/false, nullptr);
  QTest::mouseClick(Find<QPushButton>(kIdDoneButton), Qt::LeftButton);
  ASSERT_TRUE(ProcessEventsUntil([&] { return practice.Dialogs().size() == 1; })) << "the practice results";
  const auto& [headline, best] = practice.Dialogs()[0];
  EXPECT_TRUE(headline.contains(QString::number(first))) << headline.toStdString();
  EXPECT_FALSE(best.isEmpty());

  // "Leave practice": the usual games again, the second one drawn by the player as
  // the alternation has it, in a window as it was.
  ASSERT_TRUE(ProcessEventsUntil([&] { return Find<QPushButton>(kIdNumber0)->isEnabled() && !Hint()->isVisible(); }))
      << "the player's draw of the second game";
  EXPECT_EQ(instant_.Searches().size(), 1u);
  EXPECT_FALSE(PracticeItem()->isChecked());
  EXPECT_FALSE(Reveal()->isVisible());
  EXPECT_FALSE(Steps()->isVisible());
  EXPECT_EQ(dialog_->size(), gameSize);
  EXPECT_EQ(Find<QLabel>(kIdCpuStatus)->geometry(), statusLine);
  EXPECT_EQ(Find<QProgressBar>(kIdProgressBar)->geometry(), timeBar);
  EXPECT_FALSE(Find<QCheckBox>(kIdSolutionsCheck)->isHidden());
  // Practice counted for nothing.
  EXPECT_EQ(Score(), scoreAfterGame);
  EXPECT_EQ(QtSettingsStore().ReadNumber("statistics/standard/played"), 1);
  EXPECT_TRUE(games.Dialogs().empty());
}

TEST_F(MainDialogPracticeTest, TheSolutionsPanelShownStaysInStepWithThePracticeBand) {
  ASSERT_NO_FATAL_FAILURE(OpenAndWaitForInput(instant_));
  dialog_->ToggleSolutionsPanel();
  const QSize shownSize = dialog_->size();
  const QRect list = Find<QWidget>(kIdSolutionsList)->geometry();
  PracticeItem()->trigger();
  ResultsWatcher watcher(/*answerYes=*/true, nullptr);
  QTest::mouseClick(Find<QPushButton>(kIdDoneButton), Qt::LeftButton);
  ASSERT_TRUE(RunTimeUntil([&] { return watcher.Dialogs().size() == 1; })) << "the game's results";
  ASSERT_TRUE(ProcessEventsUntil([&] { return Hint()->isEnabled(); })) << "the practice draw";
  // The list goes under the band; hidden and shown again, it comes back there.
  EXPECT_GE(Find<QWidget>(kIdSolutionsList)->y(), Steps()->geometry().bottom());
  dialog_->ToggleSolutionsPanel();
  dialog_->ToggleSolutionsPanel();
  EXPECT_GE(Find<QWidget>(kIdSolutionsList)->y(), Steps()->geometry().bottom());
  // Leaving practice during the draw ends it at once and gives the window back.
  PracticeItem()->trigger();
  ASSERT_TRUE(ProcessEventsUntil([&] { return Find<QPushButton>(kIdNumber0)->isEnabled() && !Steps()->isVisible(); }))
      << "the player's draw of the second game";
  EXPECT_EQ(dialog_->size(), shownSize);
  EXPECT_EQ(Find<QWidget>(kIdSolutionsList)->geometry(), list);
}

}  // namespace
}  // namespace App
