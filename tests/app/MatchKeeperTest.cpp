/*
 * Drives a MatchKeeper on a small stand-alone dialog and checks the menu bar, score, strength,
 * statistics and help it adds there. A recording solver notes the strength levels the keeper sets,
 * and a counter notes its quit requests. Tests hand finished games to GameEnded and then read the
 * outcome from the widgets, from Board() or from a new QtSettingsStore, which shows what was
 * really saved. The settings are cleared before each test, so they must belong to the test run and
 * not to a user.
 */
#include "app/MatchKeeper.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "ReckoraVersion.h"
#include "app/MainMenu.h"
#include "app/QtSettingsStore.h"
#include "app/StatisticsWindow.h"
#include "game/Scoreboard.h"

namespace App {
namespace {

using Game::StrengthLevel;

// Records the levels it is given.
class LevelSolver final : public Game::Solver {
 public:
  // The solving calls do nothing, as the tests supply finished results themselves.
  void Solve(const Game::DrawnNumbers&) override {}
  void StopSolving() override {}
  void ClearStopRequest() override {}
  void SetLevel(StrengthLevel level) override { levels.push_back(level); }
  Game::SolveOutcome Best() const override { return {}; }

  // In call order, so the size tells how often a level was set and back() which one holds now.
  std::vector<StrengthLevel> levels;
};

// Shares its name with the namespace. Game::GameResult still compiles because lookup before ::
// ignores functions. With the default target of 500, Game(497, 503) puts both sides 3 away.
Game::GameResult Game(int32_t value, int32_t cpuValue, int32_t target = 500) {
  Game::GameResult result;
  result.valid = true;
  result.value = result.reported = value;
  result.cpuValue = cpuValue;
  result.target = target;
  return result;
}

class MatchKeeperTest : public testing::Test {
 protected:
  // Without the clearing, a strength or statistics saved by an earlier test would change the
  // starting level and the counts expected here.
  void SetUp() override {
    QSettings settings;
    settings.clear();
    settings.sync();
  }
  void TearDown() override {
    // The fixture never deletes the keeper; it drops its pointer before the window goes, so that
    // nothing is left pointing into a closed window.
    keeper_ = nullptr;
    window_.reset();
  }

  // A fixed-size window with one control, as the main dialog is.
  void Open() {
    // The control and the fixed size must be in place before the keeper is made, because its
    // constructor moves the control down and makes the window taller.
    window_ = std::make_unique<QDialog>();
    control_ = new QPushButton(QStringLiteral("control"), window_.get());
    control_->setGeometry(10, 20, 80, 30);
    window_->setFixedSize(300, 200);
    keeper_ = new MatchKeeper(*window_, solver_, [this] { ++quits_; });
  }

  QString Score() const { return window_->findChild<QLabel*>(QStringLiteral("matchScore"))->text(); }
  QStatusBar& Status() const { return *window_->findChild<QStatusBar*>(); }
  QAction& Strength(StrengthLevel level) const { return keeper_->Menu().StrengthAction(level); }

  // Outlives each window, so after a reopening it still holds the levels set earlier unless a test
  // clears them.
  LevelSolver solver_;
  std::unique_ptr<QDialog> window_;
  QPushButton* control_ = nullptr;
  MatchKeeper* keeper_ = nullptr;
  int quits_ = 0;
};

TEST_F(MatchKeeperTest, TheMenuBarIsAboveTheControlsAndTheStatusLineBelow) {
  Open();
  auto* bar = window_->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  // Heights depend on style and font, so they are measured. With a bar of 22 and a status line of
  // 20, the control moves from y 20 to 42, the window grows from 200 to 242 and the line sits at y
  // 222.
  const int top = bar->height();
  const int bottom = Status().height();
  EXPECT_GT(top, 0);
  EXPECT_GT(bottom, 0);
  EXPECT_EQ(bar->geometry(), QRect(0, 0, 300, top));
  EXPECT_EQ(control_->geometry(), QRect(10, 20 + top, 80, 30));
  EXPECT_EQ(window_->size(), QSize(300, 200 + top + bottom));
  EXPECT_EQ(Status().geometry(), QRect(0, 200 + top, 300, bottom));

  // The window's height changes (the solutions list): the line follows the bottom edge.
  window_->show();
  // Qt holds back the resize events of a hidden widget, so the window is shown before its height
  // changes. The 400 here is the whole height, bar and line included.
  window_->setFixedSize(300, 400);
  EXPECT_EQ(Status().geometry(), QRect(0, 400 - bottom, 300, bottom));

  QStringList menus;
  for (QAction* action : bar->actions()) menus << action->text();
  // Alt+S stays the solutions check box's.
  EXPECT_EQ(menus, QStringList({QStringLiteral("&Game"), QStringLiteral("Se&ttings"), QStringLiteral("&Help")}));
  EXPECT_FALSE(bar->accessibleName().isEmpty());
  EXPECT_FALSE(Status().accessibleName().isEmpty());
}

TEST_F(MatchKeeperTest, TheMatchScoreAddsTheGamesWhoseResultsAreShown) {
  Open();
  EXPECT_EQ(Score(), QStringLiteral("You 0 \u00b7 CPU 0"));
  keeper_->GameEnded(Game(500, 497), true);  // 10 : 0
  keeper_->GameEnded(Game(497, 503), true);  // 7 : 7
  EXPECT_EQ(Score(), QStringLiteral("You 17 \u00b7 CPU 7"));
  // An exact answer on both sides would change the score if it counted; the false keeps it out of
  // both the score and the statistics.
  keeper_->GameEnded(Game(500, 500), false);  // the window was closing: not played out
  EXPECT_EQ(Score(), QStringLiteral("You 17 \u00b7 CPU 7"));
  EXPECT_EQ(keeper_->Board().Stats().Of(StrengthLevel::Standard).played, 2);
  EXPECT_TRUE(Status().currentMessage().isEmpty());
}

TEST_F(MatchKeeperTest, TheStrengthIsARadioItemKeptInTheSettingsAndAppliedFromTheNextGame) {
  Open();
  // Opening alone has set the level once, before any game has ended.
  ASSERT_EQ(solver_.levels, std::vector<StrengthLevel>{StrengthLevel::Standard});  // the first game's
  QActionGroup* group = Strength(StrengthLevel::Easy).actionGroup();
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(group->isExclusive());
  QStringList titles;
  for (const StrengthLevel level : Game::kStrengthLevels) {
    EXPECT_EQ(Strength(level).actionGroup(), group);
    EXPECT_TRUE(Strength(level).isCheckable());
    EXPECT_EQ(Strength(level).isChecked(), level == StrengthLevel::Standard);
    titles << Strength(level).text();
  }
  EXPECT_EQ(titles, QStringList({QStringLiteral("Easy"), QStringLiteral("Medium"), QStringLiteral("Standard"),
                                 QStringLiteral("Expert")}));

  Strength(StrengthLevel::Expert).trigger();
  EXPECT_TRUE(Strength(StrengthLevel::Expert).isChecked());
  EXPECT_FALSE(Strength(StrengthLevel::Standard).isChecked());
  // Read through a new store, so the choice must have been saved when it was made, not at the end
  // of the game.
  EXPECT_EQ(QtSettingsStore().ReadText(Game::kStrengthKey), "expert");
  EXPECT_EQ(solver_.levels.size(), 1u);  // the game under way keeps its level
  EXPECT_FALSE(Status().currentMessage().isEmpty());

  keeper_->GameEnded(Game(500, 497), true);
  // The ended game is counted under Standard, the level it was played at, and the solver then gets
  // Expert. Only the second ending counts for Expert.
  EXPECT_EQ(solver_.levels.back(), StrengthLevel::Expert);
  EXPECT_EQ(keeper_->Board().Stats().Of(StrengthLevel::Standard).played, 1);
  keeper_->GameEnded(Game(500, 497), true);
  EXPECT_EQ(keeper_->Board().Stats().Of(StrengthLevel::Expert).played, 1);

  // After a restart the level is checked and applied to the first game.
  keeper_ = nullptr;
  window_.reset();
  // Leaves only the levels set by the reopened keeper to be compared.
  solver_.levels.clear();
  Open();
  EXPECT_TRUE(Strength(StrengthLevel::Expert).isChecked());
  EXPECT_EQ(solver_.levels, std::vector<StrengthLevel>{StrengthLevel::Expert});
  EXPECT_EQ(keeper_->Board().Stats().Of(StrengthLevel::Expert).played, 1);
}

TEST_F(MatchKeeperTest, TheStatisticsWindowShowsTheFiguresAndResetsOnlyWhenConfirmed) {
  Open();
  keeper_->GameEnded(Game(500, 497), true);  // a win, exact, 10 points
  keeper_->GameEnded(Game(490, 499), true);  // a loss, 10 away; the computer's 7 points
  StatisticsWindow& statistics = keeper_->ShowStatistics();
  EXPECT_TRUE(statistics.isVisible());
  auto* table = statistics.findChild<QTableWidget*>();
  ASSERT_NE(table, nullptr);
  // Rows follow the order Easy, Medium, Standard, Expert, counted from 0; the header check below
  // guards this number.
  const int standard = 2;
  const auto cell = [&](int row, int column) { return table->item(row, column)->text(); };
  EXPECT_EQ(table->verticalHeaderItem(standard)->text(), QStringLiteral("Standard"));
  QStringList row;
  for (int column = 0; column < table->columnCount(); ++column) row << cell(standard, column);
  // played, won, lost, exact, points, best streak, average distance
  EXPECT_EQ(row, QStringList({"2", "1", "1", "1", "10", "1", "5.0"}));
  EXPECT_EQ(cell(0, 0), QStringLiteral("0"));
  // With no games there is nothing to average, so a dash stands in place of a number.
  EXPECT_EQ(cell(0, 6), QStringLiteral("-"));

  // A game while the window is open shows at once.
  keeper_->GameEnded(Game(500, 497), true);
  EXPECT_EQ(cell(standard, 0), QStringLiteral("3"));

  // Reset asks first: a No keeps the figures, a Yes clears and saves them.
  auto* reset = statistics.findChild<QPushButton*>(QStringLiteral("resetButton"));
  ASSERT_NE(reset, nullptr);
  EXPECT_FALSE(reset->accessibleName().isEmpty());
  const auto answer = [](QMessageBox::StandardButton button) {
    // Queued before the click, because click() does not return until the question is answered. The
    // timer fires inside the message box's own event loop and presses the button there.
    QTimer::singleShot(0, [button] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->windowTitle(), QStringLiteral("Reset statistics"));
      box->button(button)->click();
    });
  };
  answer(QMessageBox::No);
  reset->click();
  EXPECT_EQ(cell(standard, 0), QStringLiteral("3"));
  answer(QMessageBox::Yes);
  reset->click();
  EXPECT_EQ(cell(standard, 0), QStringLiteral("0"));
  EXPECT_EQ(cell(standard, 6), QStringLiteral("-"));
  // A new store reads the saved figures, so the zero does not come from the keeper's memory.
  EXPECT_EQ(Game::Statistics(*std::make_unique<QtSettingsStore>()).Of(StrengthLevel::Standard).played, 0);
  // The match score is this run's, not the statistics': it stays.
  EXPECT_EQ(Score(), QStringLiteral("You 20 \u00b7 CPU 7"));
}

TEST_F(MatchKeeperTest, AGameThatCannotBeSavedIsKeptAndTheStatusLineSaysSo) {
  // The settings file's folder cannot be made: a plain file stands in its place.
  const QString folder = QFileInfo(QSettings().fileName()).absolutePath();
  // The folder has to go first, since a plain file cannot be created under a name that a folder
  // holds.
  QDir(folder).removeRecursively();
  {
    // The inner scope closes the file but leaves it on disk, where it blocks the folder until it
    // is removed below.
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  }
  Open();
  keeper_->GameEnded(Game(500, 497), true);
  EXPECT_EQ(Score(), QStringLiteral("You 10 \u00b7 CPU 0"));
  EXPECT_EQ(keeper_->Board().Stats().Of(StrengthLevel::Standard).played, 1);
  EXPECT_TRUE(Status().currentMessage().contains(QStringLiteral("could not be saved")))
      << Status().currentMessage().toStdString();

  // Once the file can be written, the next game saves both.
  ASSERT_TRUE(QFile::remove(folder));
  keeper_->GameEnded(Game(500, 497), true);
  EXPECT_TRUE(Status().currentMessage().isEmpty());
  // Two, although only the second save worked: the first game was kept in memory and written along
  // with the next.
  EXPECT_EQ(QtSettingsStore().ReadNumber("statistics/standard/played"), 2);
}

TEST_F(MatchKeeperTest, QuitAndTheHelpWindowsComeFromTheMenuAndTheirKeys) {
  Open();
  window_->show();
  window_->activateWindow();
  // Shortcuts reach only the active window, so the key presses must wait for it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));

  QTest::keyClick(window_.get(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(quits_, 1);
  // The key and the menu item end in the same callback. It only counts, so the window stays open
  // for the rest of the test.
  window_->findChild<QAction*>(QStringLiteral("quitAction"))->trigger();
  EXPECT_EQ(quits_, 2);

  QTest::keyClick(window_.get(), Qt::Key_F1);
  auto* rules = window_->findChild<QMessageBox*>(QStringLiteral("howToPlay"));
  ASSERT_NE(rules, nullptr);
  EXPECT_TRUE(rules->isVisible());
  EXPECT_FALSE(rules->isModal());  // the game goes on beside it
  EXPECT_TRUE(rules->text().contains(QStringLiteral("60 seconds")));

  window_->findChild<QAction*>(QStringLiteral("aboutAction"))->trigger();
  auto* about = window_->findChild<QMessageBox*>(QStringLiteral("about"));
  ASSERT_NE(about, nullptr);
  // Compared with the version constant, so a new version number needs no change here.
  EXPECT_TRUE(about->text().contains(QString::fromUtf8(Reckora::kVersion)));
  EXPECT_EQ(about->windowTitle(), QStringLiteral("About Reckora"));
}

}  // namespace
}  // namespace App
