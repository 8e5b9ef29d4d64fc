// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's status line: each notice is announced when it appears, and shows
// whole beside the score (and the day's mark), which make way for one too long, in
// English and in German.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QStatusBar>
#include <algorithm>
#include <memory>

#include "AccessibilityEvents.h"
#include "MainDialogFixture.h"
#include "app/AppTranslations.h"
#include "app/CoreTexts.h"
#include "app/MainMenu.h"
#include "app/StatusNotice.h"

namespace App {
namespace {

class StatusLine : public MainDialogFixture, public testing::WithParamInterface<QLocale::Language> {
 protected:
  void SetUp() override {
    MainDialogFixture::SetUp();
    translations_ = std::make_unique<AppTranslations>(QLocale(GetParam()));
    ASSERT_NO_FATAL_FAILURE(OpenAndWaitForInput(instant_));
    status_ = dialog_->findChild<QStatusBar*>(QStringLiteral("statusLine"));
    score_ = dialog_->findChild<QLabel*>(QStringLiteral("matchScore"));
    ASSERT_NE(status_, nullptr);
    ASSERT_NE(score_, nullptr);
  }
  void TearDown() override {
    dialog_.reset();
    translations_.reset();
  }

  // Where the line paints its notice: from 6 pixels in to 2 short of the first widget
  // shown on its right (QStatusBar's own rule).
  int Room() const {
    int right = status_->width() - 12;
    for (const QWidget* widget : status_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (widget->objectName() != QStringLiteral("gameStatus") && widget->isVisible() && widget->width() > 0) {
        right = std::min(right, widget->x() - 2);
      }
    }
    return right - 6;
  }
  void Show(const QString& notice) {
    ShowNotice(*status_, notice);
    QCoreApplication::processEvents();
  }

  std::unique_ptr<AppTranslations> translations_;
  QStatusBar* status_ = nullptr;
  QLabel* score_ = nullptr;
};

QString Tr(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

// Every notice the window shows for a while or until the next save, at its longest.
QStringList Notices() {
  QStringList notices = {
      Tr("App::DailyView", "The next game is an ordinary one"),
      Tr("App::DailyView", "Next game: today's puzzle, not counted"),
      Tr("App::DailyView", "Next game: %1").arg(Tr("App::DailyView", "Daily puzzle %1").arg("2027-12-31")),
      Tr("App::PracticeView", "Practice begins after this game"),
      MessageText({Game::MessageKind::EnterNeedsAnswer, 0}),
      MessageText({Game::MessageKind::WatchedNotCounted, 0}),
  };
  for (const Game::StrengthLevel level : Game::kStrengthLevels) {
    notices << Tr("App::MatchView", "%1 from the next game").arg(StrengthTitle(level));
  }
  for (const char* what : {"This game's statistics", "The computer's strength", "The reset statistics"}) {
    notices << Tr("App::MatchView", "%1 could not be saved").arg(Tr("App::MatchView", what));
  }
  return notices;
}

TEST_P(StatusLine, ANoticeIsAnnouncedWhenItAppears) {
  AccessibilityEvents events;
  const QString notice = Notices().front();
  Show(notice);
  EXPECT_EQ(AccessibleText(status_, QAccessible::Name), notice);
  EXPECT_GE(events.Count(status_, QAccessible::NameChanged), 1);
  events.Clear();
  status_->clearMessage();
  EXPECT_EQ(AccessibleText(status_, QAccessible::Name), Tr("App::WindowChrome", "Status line"));
  EXPECT_GE(events.Count(status_, QAccessible::NameChanged), 1);
}

TEST_P(StatusLine, EveryNoticeShowsWholeBesideTheLongestScoreAndTheDaysMark) {
  // The widest score: the longest strength's name and three-digit points.
  QString widest;
  for (const Game::StrengthLevel level : Game::kStrengthLevels) {
    const QString score =
        Tr("App::MatchView", "%1 \u00b7 You %2 \u00b7 CPU %3").arg(StrengthTitle(level)).arg(888).arg(888);
    const QFontMetrics metrics = score_->fontMetrics();
    if (metrics.horizontalAdvance(score) > metrics.horizontalAdvance(widest)) widest = score;
  }
  score_->setText(widest);
  auto* mark = dialog_->findChild<QLabel*>(QStringLiteral("dailyMark"));
  ASSERT_NE(mark, nullptr);
  for (const bool daily : {false, true}) {
    SCOPED_TRACE(daily ? "in a daily game" : "in an ordinary game");
    if (daily) {
      mark->setText(Tr("App::DailyView", "Daily puzzle %1").arg("2027-12-31"));
      mark->show();
    }
    for (const QString& notice : Notices()) {
      SCOPED_TRACE(notice.toStdString());
      Show(notice);
      EXPECT_LE(status_->fontMetrics().horizontalAdvance(notice), Room());
      // The score and the mark come back whole with the line's own text.
      status_->clearMessage();
      QCoreApplication::processEvents();
      EXPECT_GE(score_->width(), score_->sizeHint().width());
      if (daily) {
        EXPECT_GE(mark->width(), mark->sizeHint().width());
      }
    }
  }
}

// The notices of the day's puzzle and of the strength stand beside the score: it
// makes way only for the longest ones.
TEST_P(StatusLine, TheCommonNoticesLeaveTheScoreInPlace) {
  for (const QString& notice :
       {Tr("App::DailyView", "Next game: %1").arg(Tr("App::DailyView", "Daily puzzle %1").arg("2027-12-31")),
        Tr("App::DailyView", "The next game is an ordinary one"),
        Tr("App::DailyView", "Next game: today's puzzle, not counted"),
        Tr("App::MatchView", "%1 from the next game").arg(StrengthTitle(Game::StrengthLevel::Expert))}) {
    SCOPED_TRACE(notice.toStdString());
    Show(notice);
    EXPECT_GE(score_->width(), score_->sizeHint().width());
    EXPECT_LE(status_->fontMetrics().horizontalAdvance(notice), Room());
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, StatusLine, testing::Values(QLocale::English, QLocale::German),
                         [](const testing::TestParamInfo<QLocale::Language>& info) {
                           return QLocale::languageToString(info.param).toStdString();
                         });

}  // namespace
}  // namespace App
