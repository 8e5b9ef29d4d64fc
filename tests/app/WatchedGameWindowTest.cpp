// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A watched game through the real window: the solutions check box clicked during the
// countdown says at once that the game will not count, the results say it does not,
// and the score stays; clicked after Done it changes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "MainDialogFixture.h"
#include "app/CoreTexts.h"
#include "app/GameResultsDialog.h"

namespace App {
namespace {

class WatchedGameWindowTest : public MainDialogFixture {
 protected:
  QString StatusNotice() const { return dialog_->findChild<QStatusBar*>()->currentMessage(); }
  static QString Watching() { return MessageText({Game::MessageKind::WatchedNotCounted, 0}); }

  // Done, and the results answered "No": whether they said the game was watched.
  bool ResultsSayWatched() {
    ResultsWatcher watcher(/*answerYes=*/false, nullptr);
    bool said = false;
    watcher.beforeAnswer = [&] {
      const auto* results = qobject_cast<GameResultsDialog*>(QApplication::activeModalWidget());
      const auto* line = results == nullptr ? nullptr : results->findChild<QLabel*>(QStringLiteral("resultWatched"));
      said = line != nullptr && line->text() == MessageText({Game::MessageKind::WatchedResult, 0});
    };
    QTest::mouseClick(Find<QPushButton>(kIdDoneButton), Qt::LeftButton);
    EXPECT_TRUE(RunTimeUntil([&] { return watcher.Dialogs().size() == 1; })) << "the results";
    return said;
  }
};

TEST_F(WatchedGameWindowTest, TheSolutionsShownDuringTheCountdownSayAtOnceTheGameWillNotCount) {
  ASSERT_NO_FATAL_FAILURE(OpenAndWaitForInput(instant_));
  const QString score = Score();
  QTest::mouseClick(Find<QCheckBox>(kIdSolutionsCheck), Qt::LeftButton);
  ASSERT_TRUE(dialog_->SolutionsShown());
  EXPECT_EQ(StatusNotice(), Watching()) << "at once";
  // Hidden again, the game stays watched.
  QTest::mouseClick(Find<QCheckBox>(kIdSolutionsCheck), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(StatusNotice(), Watching());
  EXPECT_TRUE(ResultsSayWatched());
  ASSERT_TRUE(ProcessEventsUntil([&] { return finished_; }));
  EXPECT_EQ(Score(), score) << "the computer's points went nowhere";
}

TEST_F(WatchedGameWindowTest, TheSolutionsShownAfterDoneChangeNothing) {
  ASSERT_NO_FATAL_FAILURE(OpenAndWaitForInput(instant_));
  const QString score = Score();
  // The results wait for the countdown's second to end.
  QTest::mouseClick(Find<QPushButton>(kIdDoneButton), Qt::LeftButton);
  QTest::mouseClick(Find<QCheckBox>(kIdSolutionsCheck), Qt::LeftButton);
  ASSERT_TRUE(dialog_->SolutionsShown());
  QCoreApplication::processEvents();
  EXPECT_NE(StatusNotice(), Watching());
  ResultsWatcher watcher(/*answerYes=*/false, nullptr);
  bool said = true;
  watcher.beforeAnswer = [&] {
    const QWidget* results = QApplication::activeModalWidget();
    said = results != nullptr && results->findChild<QLabel*>(QStringLiteral("resultWatched")) != nullptr;
  };
  ASSERT_TRUE(RunTimeUntil([&] { return watcher.Dialogs().size() == 1; })) << "the results";
  EXPECT_FALSE(said);
  ASSERT_TRUE(ProcessEventsUntil([&] { return finished_; }));
  EXPECT_NE(Score(), score) << "the game counted";
}

}  // namespace
}  // namespace App
