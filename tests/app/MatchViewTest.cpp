// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MatchView.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QXYSeries>
#include <memory>

#include "app/MainMenu.h"
#include "app/PointsPlot.h"
#include "app/QtSettingsStore.h"
#include "app/StatisticsWindow.h"
#include "game/GameResult.h"
#include "game/Scoreboard.h"
#include "game/Verdict.h"

namespace App {
namespace {

using Game::StrengthLevel;

Game::GameResult Played(int32_t value, int32_t cpuValue, int32_t target = 500) {
  Game::GameResult result;
  result.playerText = u"(typed)";
  result.valid = true;
  result.value = result.reported = value;
  result.cpuValue = cpuValue;
  result.target = target;
  return result;
}

// The player's points as the Statistics window's plot draws them.
QList<QPointF> PlottedPlayerPoints(const StatisticsWindow& window) {
  auto* plot = window.findChild<PointsPlot*>();
  if (plot == nullptr) {
    ADD_FAILURE() << "no plot in the Statistics window";
    return {};
  }
  for (QAbstractSeries* series : plot->chart()->series()) {
    auto* points = qobject_cast<QXYSeries*>(series);
    if (points != nullptr && series->objectName() == QStringLiteral("playerPoints")) return points->points();
  }
  ADD_FAILURE() << "no series of the player's points";
  return {};
}

// The view over a match kept in a settings file of the test's own, on a window with
// the menu bar and the status line that the main window has.
class MatchViewTest : public testing::Test {
 protected:
  void TearDown() override { Close(); }

  void Open() {
    store_ = std::make_unique<QtSettingsStore>(File());
    match_ = std::make_unique<Game::Scoreboard>(*store_);
    window_ = std::make_unique<QDialog>();
    menu_ = new MainMenu(*window_, match_->ChosenLevel());
    status_ = new QStatusBar(window_.get());
    view_ = new MatchView(*window_, *menu_, *status_, *match_, store_->FileName());
    // As the driver chooses: a level other than this game's is for the next game.
    view_->SetLevelChooser([this](StrengthLevel level) {
      Game::GameDriver::LevelChoice choice;
      choice.saved = match_->ChooseLevel(level);
      if (level != game_.level) {
        choice.notice.subject = Game::NextGameNotice::Subject::Level;
        choice.notice.level = level;
      }
      Draw();
      return choice;
    });
    Draw();
  }
  void Close() {
    view_ = nullptr;
    window_.reset();
    match_.reset();
    store_.reset();
  }

  // As the game driver does with a game that has ended: its verdict goes to the match,
  // and the view is told what was recorded.
  void Record(const Game::GameResult& result) {
    view_->GameRecorded(match_->RecordGame(Game::Judge(result), game_));
    Draw();
  }
  // As the driver does as a game begins.
  void Begin() {
    game_ = match_->BeginGame();
    Draw();
  }
  // The session as the driver would push it.
  void Draw() {
    Game::SessionState state;
    state.game = game_;
    state.next.level = match_->ChosenLevel();
    view_->Draw(state);
  }

  QString File() const { return folder_.filePath(QStringLiteral("settings/reckora.conf")); }
  QString Score() const {
    auto* score = status_->findChild<QLabel*>(QStringLiteral("matchScore"));
    return score == nullptr ? QStringLiteral("<no score in the status line>") : score->text();
  }
  std::string Message() const { return status_->currentMessage().toStdString(); }
  void Choose(StrengthLevel level) const { menu_->StrengthAction(level).trigger(); }
  const Game::LevelStatistics& Figures(StrengthLevel level) const { return match_->Stats().Of(level); }

  QTemporaryDir folder_;
  std::unique_ptr<QtSettingsStore> store_;
  std::unique_ptr<Game::Scoreboard> match_;
  std::unique_ptr<QDialog> window_;
  MainMenu* menu_ = nullptr;     // children of the window
  QStatusBar* status_ = nullptr;
  MatchView* view_ = nullptr;
  Game::GameMode game_;  // the game under way
};

TEST_F(MatchViewTest, TheScoreInTheStatusLineAddsEveryRecordedGame) {
  Open();
  auto* score = status_->findChild<QLabel*>(QStringLiteral("matchScore"));
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(score->accessibleName(), QStringLiteral("Match score at Standard: You 0, CPU 0"));
  EXPECT_EQ(Score(), QStringLiteral("Standard \u00b7 You 0 \u00b7 CPU 0"));
  Record(Played(500, 497));  // 10 : 0
  Record(Played(497, 503));  // equally near, 7 : 7
  EXPECT_EQ(Score(), QStringLiteral("Standard \u00b7 You 17 \u00b7 CPU 7"));
  EXPECT_EQ(score->accessibleName(), QStringLiteral("Match score at Standard: You 17, CPU 7"));
  EXPECT_EQ(Figures(StrengthLevel::Standard).played, 2);
  EXPECT_TRUE(status_->currentMessage().isEmpty()) << Message();
  EXPECT_TRUE(status_->toolTip().isEmpty());
}

TEST_F(MatchViewTest, AStrengthChosenDuringAGameIsKeptAndAppliesFromTheNextGame) {
  Open();
  Begin();
  ASSERT_EQ(game_.level, StrengthLevel::Standard);  // the game under way
  Choose(StrengthLevel::Expert);
  EXPECT_EQ(match_->ChosenLevel(), StrengthLevel::Expert);
  EXPECT_TRUE(menu_->StrengthAction(StrengthLevel::Expert).isChecked());
  EXPECT_EQ(QtSettingsStore(File()).ReadText(Game::kStrengthKey), "expert");
  EXPECT_EQ(Message(), "Expert from the next game");
  // The score line names the strength this game is played at, until the next begins.
  EXPECT_EQ(Score(), QStringLiteral("Standard \u00b7 You 0 \u00b7 CPU 0"));
  // A screen reader hears the strength too.
  EXPECT_EQ(status_->findChild<QLabel*>(QStringLiteral("matchScore"))->accessibleName(),
            QStringLiteral("Match score at Standard: You 0, CPU 0"));

  // The game under way counts for the level it was played at, the next for the new one.
  Record(Played(500, 497));
  EXPECT_EQ(Figures(StrengthLevel::Standard).played, 1);
  Begin();
  EXPECT_EQ(game_.level, StrengthLevel::Expert);
  EXPECT_EQ(Score(), QStringLiteral("Expert \u00b7 You 10 \u00b7 CPU 0"));
  Record(Played(500, 497));
  EXPECT_EQ(Figures(StrengthLevel::Expert).played, 1);

  // Back to the level being played: nothing changes from the next game on.
  Choose(StrengthLevel::Standard);
  EXPECT_EQ(Message(), "Standard from the next game");
  Choose(StrengthLevel::Expert);
  EXPECT_TRUE(status_->currentMessage().isEmpty()) << Message();

  // After a restart the level is the chosen one, for the menu and the first game.
  Close();
  Open();
  EXPECT_EQ(match_->ChosenLevel(), StrengthLevel::Expert);
  EXPECT_TRUE(menu_->StrengthAction(StrengthLevel::Expert).isChecked());
  Begin();
  EXPECT_EQ(game_.level, StrengthLevel::Expert);
  EXPECT_EQ(Figures(StrengthLevel::Expert).played, 1);
  EXPECT_EQ(Score(), QStringLiteral("Expert \u00b7 You 0 \u00b7 CPU 0"));  // the score is the run's
}

TEST_F(MatchViewTest, TheStatisticsWindowShowsTheFiguresAndResetsOnlyWhenConfirmed) {
  Open();
  Record(Played(500, 497));  // a win, exact, 10 points
  Record(Played(490, 499));  // a loss, 10 away; the computer's 7 points
  Record(Played(497, 503));  // a draw, though "Winner is" names the computer; 7 points each
  Game::GameResult idle = Played(0, 497);  // nothing typed: a loss with no distance
  idle.playerText.clear();
  Record(idle);
  window_->findChild<QAction*>(QStringLiteral("statisticsAction"))->trigger();
  auto* statistics = window_->findChild<StatisticsWindow*>();
  ASSERT_NE(statistics, nullptr);
  EXPECT_TRUE(statistics->isVisible());
  EXPECT_EQ(&view_->ShowStatistics(), statistics);  // raised again, never a second one
  auto* table = statistics->findChild<QTableWidget*>();
  ASSERT_NE(table, nullptr);
  const int standard = 2;
  const auto cell = [&](int row, int column) { return table->item(row, column)->text(); };
  EXPECT_EQ(table->verticalHeaderItem(standard)->text(), QStringLiteral("Standard"));
  QStringList row;
  for (int column = 0; column < table->columnCount(); ++column) row << cell(standard, column);
  // played, won, drawn, lost, exact, points, best streak, answered, average distance
  EXPECT_EQ(row, QStringList({"4", "1", "1", "2", "1", "17", "1", "3", "4.3"}));
  EXPECT_EQ(table->horizontalHeaderItem(2)->text(), QStringLiteral("Drawn"));
  EXPECT_EQ(table->horizontalHeaderItem(7)->text(), QStringLiteral("Answered"));
  EXPECT_EQ(cell(0, 0), QStringLiteral("0"));
  EXPECT_EQ(cell(0, 8), QStringLiteral("-"));

  // A game recorded while the window is open shows at once.
  Record(Played(500, 497));
  EXPECT_EQ(cell(standard, 0), QStringLiteral("5"));
  EXPECT_EQ(PlottedPlayerPoints(*statistics), (QList<QPointF>{{1, 10}, {2, 0}, {3, 7}, {4, 0}, {5, 10}}));

  // Reset asks first: a No keeps the figures, a Yes clears and saves them.
  auto* reset = statistics->findChild<QPushButton*>(QStringLiteral("resetButton"));
  ASSERT_NE(reset, nullptr);
  EXPECT_FALSE(reset->accessibleName().isEmpty());
  // Answers the question once it is up; a question still open after a few seconds is
  // closed, so that a wrong one fails the test instead of holding it.
  const auto answer = [](QMessageBox::StandardButton button) {
    QTimer::singleShot(0, [button] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr) << "no question before the reset";
      EXPECT_EQ(box->windowTitle(), QStringLiteral("Reset statistics"));
      box->button(button)->click();
    });
    QTimer::singleShot(5000, [] {
      if (auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        ADD_FAILURE() << "the question was not answered";
        open->reject();
      }
    });
  };
  answer(QMessageBox::No);
  reset->click();
  EXPECT_EQ(cell(standard, 0), QStringLiteral("5"));
  answer(QMessageBox::Yes);
  reset->click();
  EXPECT_EQ(cell(standard, 0), QStringLiteral("0"));
  EXPECT_EQ(cell(standard, 8), QStringLiteral("-"));
  EXPECT_TRUE(PlottedPlayerPoints(*statistics).isEmpty());
  QtSettingsStore saved(File());
  EXPECT_EQ(Game::Statistics(saved).Of(StrengthLevel::Standard).played, 0);
  EXPECT_TRUE(status_->currentMessage().isEmpty()) << Message();
  // The match score is this run's, not the statistics': it stays.
  EXPECT_EQ(Score(), QStringLiteral("Standard \u00b7 You 27 \u00b7 CPU 21"));
}

// The plot opens at the level the games are played at, and a game recorded while it
// is open is drawn at once.
TEST_F(MatchViewTest, TheStatisticsPlotOpensAtTheChosenLevelAndTakesEachNewGame) {
  Open();
  Choose(StrengthLevel::Expert);
  Begin();
  ASSERT_EQ(game_.level, StrengthLevel::Expert);
  Record(Played(497, 503));  // equally near: 7 : 7
  StatisticsWindow& statistics = view_->ShowStatistics();
  auto* level = statistics.findChild<QComboBox*>(QStringLiteral("plottedLevel"));
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->currentText(), QStringLiteral("Expert"));
  EXPECT_EQ(PlottedPlayerPoints(statistics), (QList<QPointF>{{1, 7}}));
  Record(Played(500, 497));
  EXPECT_EQ(PlottedPlayerPoints(statistics), (QList<QPointF>{{1, 7}, {2, 10}}));
}

TEST_F(MatchViewTest, WhatCannotBeSavedIsKeptAndTheStatusLineSaysSo) {
  // The settings file's folder cannot be made: a plain file stands in its place.
  const QString folder = folder_.filePath(QStringLiteral("settings"));
  {
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  }
  Open();
  Begin();
  Record(Played(500, 497));
  EXPECT_EQ(Score(), QStringLiteral("Standard \u00b7 You 10 \u00b7 CPU 0"));
  EXPECT_EQ(Figures(StrengthLevel::Standard).played, 1);
  EXPECT_EQ(Message(), "This game's statistics could not be saved");
  EXPECT_TRUE(status_->toolTip().contains(store_->FileName())) << status_->toolTip().toStdString();

  // A strength that cannot be saved holds for this run all the same, without the
  // promise of the next game.
  Choose(StrengthLevel::Easy);
  EXPECT_EQ(match_->ChosenLevel(), StrengthLevel::Easy);
  EXPECT_EQ(Message(), "The computer's strength could not be saved");

  // Once the file can be written, the next game saves everything.
  ASSERT_TRUE(QFile::remove(folder));
  Record(Played(500, 497));
  EXPECT_TRUE(status_->currentMessage().isEmpty()) << Message();
  EXPECT_TRUE(status_->toolTip().isEmpty());
  const QtSettingsStore saved(File());
  EXPECT_EQ(saved.ReadNumber("statistics/standard/played"), 2);
  EXPECT_EQ(saved.ReadText(Game::kStrengthKey), "easy");
}

}  // namespace
}  // namespace App
