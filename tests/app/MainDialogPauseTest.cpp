// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pause through the main dialog: the Game > Pause item and its keys, the panel that
// covers the numbers, the input and the solutions list, the help windows that pause a
// countdown while they are open, and closing the window while paused.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>
#include <vector>

#include "MainDialogFixture.h"
#include "app/TimeDisplay.h"

namespace App {
namespace {

class MainDialogPauseTest : public MainDialogFixture {
 protected:
  QAction* PauseItem() const { return dialog_->findChild<QAction*>(QStringLiteral("pauseAction")); }
  QLabel* Panel() const { return dialog_->findChild<QLabel*>(QStringLiteral("pausedPanel")); }
  bool Paused() const { return PauseItem()->isChecked() && !Panel()->isHidden(); }

  void Trigger(const char* action) { dialog_->findChild<QAction*>(QString::fromLatin1(action))->trigger(); }

  void ExpectInputOpen(bool open) {
    EXPECT_EQ(Find<QLineEdit>(kIdExpressionEdit)->isEnabled(), open);
    EXPECT_EQ(Find<QLineEdit>(kIdReportedEdit)->isEnabled(), open);
    EXPECT_EQ(Find<QPushButton>(kIdDoneButton)->isEnabled(), open);
  }

  // Lets virtual time run for a while (the search sleeps without a deadline, so only
  // the countdown can use it) and serves the window meanwhile.
  void LetTimePass(uint32_t ms) {
    clock_.AdvanceBy(ms);
    QCoreApplication::processEvents();
  }
};

// P typed in the expression edit pauses: the panel covers the numbers, the input and
// the list, the input closes and the time stands still however long the pause. The
// Pause key resumes with the same time left, the input open and the focus back.
TEST_F(MainDialogPauseTest, PPausesAndThePauseKeyResumesWithTheSameTimeLeft) {
  ASSERT_NO_FATAL_FAILURE(OpenAndWaitForTheSearch());
  auto* bar = Find<QProgressBar>(kIdProgressBar);
  auto* digits = dialog_->findChild<TimeDisplay*>();
  auto* expression = Find<QLineEdit>(kIdExpressionEdit);
  ASSERT_TRUE(RunTimeUntil([&] { return bar->value() <= 50; })) << "the bar at 50 s";
  // Between two steps, so that the pause does not meet the end of one.
  ASSERT_TRUE(ProcessEventsUntil([&] { return CountdownSleepsOnItsFirstSecond(clock_); }))
      << "the countdown to sleep on its next second";
  const int left = bar->value();
  const QString shown = QStringLiteral("%1 s").arg(left);
  ASSERT_EQ(digits->text(), shown);
  ASSERT_TRUE(ProcessEventsUntil([&] { return PauseItem()->isEnabled(); })) << "a pause to be offered";
  EXPECT_FALSE(Paused());
  QTest::keyClicks(expression, QStringLiteral("100"));
  dialog_->activateWindow();
  expression->setFocus();

  QTest::keyClick(expression, Qt::Key_P);
  ASSERT_TRUE(Paused());
  EXPECT_EQ(expression->text(), QStringLiteral("100")) << "the P was not typed";
  ExpectInputOpen(false);
  EXPECT_TRUE(searchUntilStopped_.Paused());
  const QRect covered = Panel()->geometry();
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(covered.contains(Find<QPushButton>(kIdNumber0 + i)->geometry())) << i;
  EXPECT_TRUE(covered.contains(expression->geometry()));
  EXPECT_TRUE(covered.contains(Find<QPushButton>(kIdDoneButton)->geometry()));
  EXPECT_FALSE(covered.intersects(bar->geometry())) << "the time stays in sight";
  EXPECT_FALSE(covered.intersects(digits->geometry()));

  LetTimePass(30'000);
  LetTimePass(30'000);
  EXPECT_EQ(bar->value(), left);
  EXPECT_EQ(digits->text(), shown);

  // The solutions list shown while paused is covered too.
  dialog_->ToggleSolutionsPanel();
  EXPECT_TRUE(Panel()->geometry().contains(dialog_->findChild<QTreeWidget*>()->geometry()));

  QTest::keyClick(dialog_.get(), Qt::Key_Pause);
  EXPECT_FALSE(PauseItem()->isChecked());
  EXPECT_TRUE(Panel()->isHidden());
  ExpectInputOpen(true);
  EXPECT_EQ(expression->text(), QStringLiteral("100"));
  EXPECT_EQ(QApplication::focusWidget(), expression);
  EXPECT_FALSE(searchUntilStopped_.Paused());
  ASSERT_TRUE(RunTimeUntil([&] { return bar->value() == left - 1; })) << "the countdown to go on";
  EXPECT_EQ(digits->text(), QStringLiteral("%1 s").arg(left - 1));
}

// No pause during the draw (nothing is running yet) nor after Done (the answer is
// in): the item is disabled, and neither the item nor its keys pause.
TEST_F(MainDialogPauseTest, NoPauseBeforeTheCountdownNorAfterDone) {
  Open(searchUntilStopped_);
  EXPECT_FALSE(PauseItem()->isEnabled()) << "before the countdown";
  dialog_->show();
  ASSERT_TRUE(ProcessEventsUntil([&] { return Find<QLineEdit>(kIdExpressionEdit)->isEnabled(); }))
      << "the input to open";
  ASSERT_TRUE(ProcessEventsUntil([&] { return PauseItem()->isEnabled(); })) << "a pause to be offered";

  QTest::mouseClick(Find<QPushButton>(kIdDoneButton), Qt::LeftButton);
  EXPECT_FALSE(PauseItem()->isEnabled());
  PauseItem()->trigger();
  QTest::keyClick(dialog_.get(), Qt::Key_P);
  QTest::keyClick(dialog_.get(), Qt::Key_Pause);
  EXPECT_FALSE(Paused());
  EXPECT_TRUE(Panel()->isHidden());
  EXPECT_EQ(searchUntilStopped_.PauseRequests(), 0u);
}

// How to play, About and Statistics pause a running countdown while any of them is
// open and resume it when the last closes; a pause the player made stays.
TEST_F(MainDialogPauseTest, HelpWindowsPauseWhileOpenUnlessThePlayerPaused) {
  ASSERT_NO_FATAL_FAILURE(OpenAndWaitForTheSearch());
  auto closeAndWait = [&](const char* name) {
    QWidget* window = dialog_->findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(window, nullptr) << name;
    QPointer<QWidget> watched(window);
    window->close();
    ASSERT_TRUE(ProcessEventsUntil([&] { return watched.isNull(); })) << name << " to go";
  };

  Trigger("howToPlayAction");
  EXPECT_TRUE(Paused());
  ExpectInputOpen(false);
  Trigger("aboutAction");
  ASSERT_NO_FATAL_FAILURE(closeAndWait("howToPlay"));
  EXPECT_TRUE(Paused()) << "About is still open";
  ASSERT_NO_FATAL_FAILURE(closeAndWait("about"));
  EXPECT_FALSE(Paused());
  ExpectInputOpen(true);

  Trigger("statisticsAction");
  EXPECT_TRUE(Paused());
  ASSERT_NO_FATAL_FAILURE(closeAndWait("statisticsWindow"));
  EXPECT_FALSE(Paused());

  // The player's own pause outlasts the help window.
  PauseItem()->trigger();
  ASSERT_TRUE(Paused());
  Trigger("aboutAction");
  ASSERT_NO_FATAL_FAILURE(closeAndWait("about"));
  EXPECT_TRUE(Paused());
  PauseItem()->trigger();
  EXPECT_FALSE(Paused());
}

// Quit, Escape and the close button end the program while paused as they would
// unpaused: at once, or (the close request) once the second under way is over.
// While paused the numbers, the target and the input are out of the accessibility
// tree as they are out of sight under the cover; they come back on resume, with the
// focus where it was.
TEST_F(MainDialogPauseTest, ThePausedGameIsHiddenFromTheAccessibilityTreeToo) {
  ASSERT_NO_FATAL_FAILURE(OpenAndWaitForTheSearch());
  auto* expression = Find<QLineEdit>(kIdExpressionEdit);
  dialog_->activateWindow();
  expression->setFocus();
  std::vector<QWidget*> covered;
  for (int i = 0; i < 7; ++i) covered.push_back(Find<QPushButton>(kIdNumber0 + i));
  covered.push_back(expression);
  covered.push_back(Find<QLineEdit>(kIdReportedEdit));
  covered.push_back(Find<QPushButton>(kIdDoneButton));
  const auto invisible = [](QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr && accessible->state().invisible;
  };
  for (QWidget* widget : covered) ASSERT_FALSE(invisible(widget)) << widget->objectName().toStdString();

  Trigger("pauseAction");
  ASSERT_TRUE(Paused());
  for (QWidget* widget : covered) {
    EXPECT_TRUE(invisible(widget)) << widget->objectName().toStdString();
    EXPECT_FALSE(widget->isVisible()) << widget->objectName().toStdString();
  }
  EXPECT_FALSE(invisible(Panel()));

  Trigger("pauseAction");
  ASSERT_FALSE(Paused());
  for (QWidget* widget : covered) EXPECT_FALSE(invisible(widget)) << widget->objectName().toStdString();
  EXPECT_EQ(dialog_->focusWidget(), expression);
}

enum class Way { Quit, Escape, CloseButton };

class ClosingWhilePaused : public MainDialogPauseTest, public testing::WithParamInterface<Way> {};

TEST_P(ClosingWhilePaused, EndsTheProgram) {
  ASSERT_NO_FATAL_FAILURE(OpenAndWaitForTheSearch());
  ResultsWatcher watcher(/*answerYes=*/true, nullptr);
  PauseItem()->trigger();
  ASSERT_TRUE(Paused());
  switch (GetParam()) {
    case Way::Quit:
      Trigger("quitAction");
      break;
    case Way::Escape:
      QTest::keyClick(dialog_.get(), Qt::Key_Escape);
      break;
    case Way::CloseButton:
      dialog_->close();
      break;
  }
  ASSERT_TRUE(RunTimeUntil([&] { return finished_; })) << "the window to close";
  EXPECT_TRUE(watcher.Dialogs().empty());
  EXPECT_FALSE(searchUntilStopped_.Searching());
  EXPECT_EQ(clock_.Sleepers(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, ClosingWhilePaused, testing::Values(Way::Quit, Way::Escape, Way::CloseButton));

}  // namespace
}  // namespace App
