#include "app/CReckoraDlg.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractButton>
#include <QAction>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QScreen>
#include <atomic>
#include <cstdlib>
#include <map>
#include <memory>
#include <thread>

#include "WindowTestSupport.h"
#include "support/RealTimeLimit.h"
#include "support/ScriptedSolver.h"
#include "support/TestClock.h"
#include "app/CMathEdit.h"
#include "app/ControlIds.h"
#include "app/DialogUnits.h"
#include "app/ScreenFitting.h"
#include "app/SearchPlot.h"
#include "app/TimeDisplay.h"
#include "engine/GaSyncPoint.h"

namespace App {
namespace {

constexpr const char* kCpuExpression = "(100 + 6) * 2";

class CReckoraDlgTest : public testing::Test {
 protected:
  void Open(Game::Solver& solver) {
    QSettings settings;  // the test run's own (AppTestMain), from no statistics
    settings.clear();
    settings.sync();
    dialog_ = std::make_unique<CReckoraDlg>(clock_, [&solver](Game::LabelPort&, Game::ListPort&, Game::PlotPort&) {
      return std::make_unique<ForwardingSolver>(solver);
    });
    finished_ = false;
    QObject::connect(dialog_.get(), &QDialog::finished, [this] { finished_ = true; });
  }

  // sleepers: the threads that sleep on the clock once the game runs (the countdown,
  // and a search that only a stop request ends).
  void OpenAndWaitForInput(Game::Solver& solver, std::size_t sleepers = 1) {
    Open(solver);
    dialog_->show();
    ASSERT_TRUE(ProcessEventsUntil([&] { return Find<QLineEdit>(kIdExpressionEdit)->isEnabled(); }));
    ASSERT_TRUE(ProcessEventsUntil([&] { return clock_.Sleepers() == sleepers; }));
  }

  // Lets the game's time run from deadline to deadline while the window thread
  // serves its events, until done() holds. The step that ends a game may be taken by
  // another thread a moment after the event that asks for it, so time goes on as
  // long as someone sleeps.
  template <typename Done>
  bool RunTimeUntil(Done done) {
    return ProcessEventsUntil([&] {
      if (const std::optional<uint32_t> next = clock_.NextDeadline()) {
        clock_.AdvanceTo(*next);
      }
      return done();
    });
  }

  template <typename Widget>
  Widget* Find(int id) const {
    auto* widget = dialog_->findChild<Widget*>(ControlName(id));
    EXPECT_NE(widget, nullptr) << "control " << id;
    return widget;
  }

  int Number(int index) const { return Find<QPushButton>(kIdNumber0 + index)->text().toInt(); }

  // The template's controls sit below the menu bar; the status line is below them.
  int Top() const { return dialog_->findChild<QMenuBar*>()->height(); }
  int Bottom() const { return dialog_->findChild<QStatusBar*>()->height(); }
  QRect Placed(const DialogUnits& units, const DluRect& rect) const {
    return units.ToPixels(rect).translated(0, Top());
  }
  QSize Framed(const QSize& size) const { return size + QSize(0, Top() + Bottom()); }

  // The CPU status line stands at the template's height, widened into the space
  // between the check box and the time bar so that its longest text fits one line.
  void ExpectStatusLineAt(const QRect& templateRect) const {
    auto* status = Find<QLabel>(kIdCpuStatus);
    EXPECT_EQ(status->geometry().top(), templateRect.top());
    EXPECT_EQ(status->geometry().bottom(), templateRect.bottom());
    EXPECT_LE(status->x(), templateRect.x());
    EXPECT_GE(status->geometry().right(), templateRect.right());
    EXPECT_GT(status->x(), Find<QCheckBox>(kIdSolutionsCheck)->geometry().right());
    EXPECT_LT(status->geometry().right(), Find<QProgressBar>(kIdProgressBar)->x());
    const int longest =
        status->fontMetrics().horizontalAdvance(QStringLiteral("CPU status: 1234567 generation(s)"));
    EXPECT_GE(status->width(), longest);
  }

  // The template's width with the time bar's digits beside the bar, and with the
  // search plot's column when the list is shown.
  int TimeColumn() const { return dialog_->findChild<TimeDisplay*>()->ColumnWidth(); }
  int PlotColumn() const {
    return dialog_->findChild<SearchPlot*>()->width() + DialogUnits(dialog_->font()).ToPixelsX(7);
  }

  std::map<QString, QRect> Geometries() const {
    std::map<QString, QRect> all;
    for (const QWidget* child : dialog_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      all[child->objectName() + child->metaObject()->className()] = child->geometry();
    }
    all[QStringLiteral("dialog")] = QRect(QPoint(0, 0), dialog_->size());
    return all;
  }

  // Waits, serving the window thread, until the game has passed the sync point.
  bool PassedInGame(const char* point) {
    return ProcessEventsUntil([point] { return GaSyncPoint::Passes(point) > 0; });
  }

  // The clock, the solvers and the sync points outlive the dialog and its threads.
  GaSyncPoint::Scope syncPoints_;
  TestSupport::TestClock clock_;
  InstantSolver instant_{kCpuExpression};
  TestSupport::ScriptedSolver searchUntilStopped_{clock_};
  std::unique_ptr<CReckoraDlg> dialog_;
  bool finished_ = false;
};

TEST_F(CReckoraDlgTest, OpensWithTheListHiddenAndTheDialogShorterByItsHeight) {
  Open(instant_);
  const DialogUnits units(dialog_->font());
  auto* list = Find<QTreeWidget>(kIdSolutionsList);
  const int h = units.ToPixels(DluRect{7, 83, 206, 148}).height();

  EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Reckora"));
  EXPECT_FALSE(dialog_->windowIcon().isNull());
  EXPECT_TRUE(list->isHidden());
  EXPECT_EQ(list->geometry(), Placed(units, {7, 83, 206, 148}));
  EXPECT_EQ(dialog_->size(), Framed(units.ToPixels(233, 249) + QSize(TimeColumn(), -h)));
  EXPECT_TRUE(dialog_->findChild<SearchPlot*>()->isHidden());
  ExpectStatusLineAt(Placed(units, {110, 233, 103, 8}).translated(0, -h));
  EXPECT_EQ(Find<QCheckBox>(kIdSolutionsCheck)->y(), Top() + units.ToPixelsY(232) - h);
  EXPECT_EQ(Find<QProgressBar>(kIdProgressBar)->geometry(), Placed(units, {220, 7, 6, 226}).adjusted(0, 0, 0, -h));
  // With the list hidden the status line and the check box sit just below Done.
  EXPECT_GT(Find<QCheckBox>(kIdSolutionsCheck)->y(), Find<QPushButton>(kIdDoneButton)->geometry().bottom());

  EXPECT_EQ(Find<QProgressBar>(kIdProgressBar)->orientation(), Qt::Vertical);
  EXPECT_EQ(Find<QPushButton>(kIdDoneButton)->text(), QStringLiteral("&Done"));
  EXPECT_EQ(Find<QCheckBox>(kIdSolutionsCheck)->text(), QStringLiteral("&Show CPU's solutions"));
  EXPECT_EQ(Find<QLabel>(kIdCpuStatus)->text(), QStringLiteral("CPU Status:"));
  EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("Chromosome"));
  EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("Fitness"));
  EXPECT_EQ(list->columnWidth(0), 240);
  EXPECT_EQ(list->columnWidth(1), 47);

  // The check box's text fits, short of the CPU status line.
  auto* check = Find<QCheckBox>(kIdSolutionsCheck);
  EXPECT_GE(check->width(), check->sizeHint().width());
  EXPECT_LT(check->geometry().right(), Find<QLabel>(kIdCpuStatus)->x());

  dialog_->show();
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(dialog_->size(), Framed(units.ToPixels(233, 249) + QSize(TimeColumn(), -h)));
}

// A normal top-level window: minimise and close buttons, no maximise button, and a
// size the player cannot change.
TEST_F(CReckoraDlgTest, IsATopLevelWindowThatMinimisesAndKeepsItsSize) {
  Open(instant_);
  EXPECT_EQ(dialog_->windowType(), Qt::Window);
  const Qt::WindowFlags flags = dialog_->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(dialog_->minimumSize(), dialog_->maximumSize());
  dialog_->ToggleSolutionsPanel();
  EXPECT_EQ(dialog_->minimumSize(), dialog_->maximumSize());
}

TEST_F(CReckoraDlgTest, TabGoesThroughTheControlsInTemplateOrder) {
  Open(instant_);
  std::vector<QString> order;
  QWidget* widget = Find<QPushButton>(kIdNumber0);
  do {
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->objectName().startsWith(QStringLiteral("control"))) {
      order.push_back(widget->objectName());
    }
    widget = widget->nextInFocusChain();
  } while (widget != Find<QPushButton>(kIdNumber0));
  std::vector<QString> expected;
  for (int id : {1000, 1001, 1002, 1003, 1004, 1005, 1006, kIdExpressionEdit, kIdReportedEdit, kIdDoneButton,
                 kIdSolutionsList, kIdSolutionsCheck}) {
    expected.push_back(ControlName(id));
  }
  EXPECT_EQ(order, expected);
}

TEST_F(CReckoraDlgTest, EveryAltKeyOfTheWindowIsItsOwn) {
  Open(instant_);
  std::map<QChar, QString> taken;
  const auto take = [&](const QString& text) {
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    if (at < 0 || at + 1 >= text.size()) return;
    const QChar key = text.at(at + 1).toLower();
    EXPECT_TRUE(taken.emplace(key, text).second) << text.toStdString() << " and " << taken[key].toStdString();
  };
  for (const QAbstractButton* button : dialog_->findChildren<QAbstractButton*>()) take(button->text());
  for (const QAction* menu : dialog_->findChild<QMenuBar*>()->actions()) take(menu->text());
  EXPECT_EQ(taken.size(), 5u);  // Done, the check box, and the three menus
}

TEST_F(CReckoraDlgTest, TheCheckBoxShowsTheListAndTwoClicksRestoreTheLayout) {
  Open(instant_);
  dialog_->show();
  const DialogUnits units(dialog_->font());
  auto* check = Find<QCheckBox>(kIdSolutionsCheck);
  auto* list = Find<QTreeWidget>(kIdSolutionsList);
  const auto opening = Geometries();

  QTest::mouseClick(check, Qt::LeftButton);
  EXPECT_TRUE(list->isVisible());
  EXPECT_TRUE(check->isChecked());
  // Shown, the layout is the template's, with the plot in its column on the right,
  // level with the list.
  EXPECT_EQ(dialog_->size(), Framed(units.ToPixels(233, 249) + QSize(TimeColumn() + PlotColumn(), 0)));
  auto* plot = dialog_->findChild<SearchPlot*>();
  EXPECT_TRUE(plot->isVisible());
  EXPECT_EQ(plot->y(), list->y());
  EXPECT_EQ(plot->height(), list->height());
  EXPECT_GT(plot->x(), dialog_->findChild<TimeDisplay*>()->geometry().right());
  EXPECT_GE(plot->width(), units.ToPixelsX(90));
  ExpectStatusLineAt(Placed(units, {110, 233, 103, 8}));
  EXPECT_EQ(check->y(), Top() + units.ToPixelsY(232));
  EXPECT_EQ(Find<QProgressBar>(kIdProgressBar)->geometry(), Placed(units, {220, 7, 6, 226}));

  QTest::mouseClick(check, Qt::LeftButton);
  EXPECT_FALSE(list->isVisible());
  EXPECT_FALSE(plot->isVisible());
  EXPECT_FALSE(check->isChecked());
  EXPECT_EQ(Geometries(), opening);
}

// Shown near the bottom of the screen, the list would take the window past it: the
// window moves up just enough.
TEST_F(CReckoraDlgTest, ShowingTheListKeepsTheWindowOnTheScreen) {
  Open(instant_);
  dialog_->show();
  const QRect available = dialog_->screen()->availableGeometry();
  dialog_->move(available.left() + 20, available.bottom() + 1 - dialog_->frameGeometry().height() - 10);
  const int hiddenBottom = dialog_->frameGeometry().bottom();
  ASSERT_LE(hiddenBottom, available.bottom());

  QTest::mouseClick(Find<QCheckBox>(kIdSolutionsCheck), Qt::LeftButton);
  ASSERT_TRUE(dialog_->SolutionsShown());
  ASSERT_LT(dialog_->frameGeometry().height(), available.height());
  EXPECT_EQ(dialog_->frameGeometry().bottom(), available.bottom());
  EXPECT_GE(dialog_->frameGeometry().top(), available.top());
  EXPECT_LE(dialog_->frameGeometry().right(), available.right());

  // Hiding the list shrinks the window where it now stands.
  const QPoint shownAt = dialog_->pos();
  QTest::mouseClick(Find<QCheckBox>(kIdSolutionsCheck), Qt::LeftButton);
  EXPECT_EQ(dialog_->pos(), shownAt);
}

TEST_F(CReckoraDlgTest, TheTimeDigitsFollowTheCountdown) {
  OpenAndWaitForInput(instant_);
  auto* digits = dialog_->findChild<TimeDisplay*>();
  auto* bar = Find<QProgressBar>(kIdProgressBar);
  ASSERT_NE(digits, nullptr);
  EXPECT_EQ(digits->text(), QStringLiteral("60 s"));
  EXPECT_FALSE(digits->Warning());
  EXPECT_GT(digits->x(), bar->geometry().right());
  const int topAtFull = digits->y();

  ASSERT_TRUE(RunTimeUntil([&] { return bar->value() == 11; }));
  EXPECT_EQ(digits->text(), QStringLiteral("11 s"));
  EXPECT_FALSE(digits->Warning());
  EXPECT_GT(digits->y(), topAtFull);  // down with the fill
  ASSERT_TRUE(RunTimeUntil([&] { return bar->value() == 10; }));
  EXPECT_EQ(digits->text(), QStringLiteral("10 s"));
  EXPECT_TRUE(digits->Warning());
  EXPECT_EQ(bar->palette().color(QPalette::Highlight), TimeDisplay::WarningColour());
}

// The computer player gets the dialog's plot: what it plots is drawn there, and the
// plot comes and goes with the list.
TEST_F(CReckoraDlgTest, TheSolverPlotsIntoTheDialog) {
  Game::PlotPort* plot = nullptr;
  dialog_ = std::make_unique<CReckoraDlg>(clock_, [&](Game::LabelPort&, Game::ListPort&, Game::PlotPort& port) {
    plot = &port;
    return std::make_unique<ForwardingSolver>(instant_);
  });
  ASSERT_NE(plot, nullptr);
  dialog_->show();
  std::atomic<bool> finished{false};
  std::thread engine([&] {
    plot->Clear();
    plot->AddPoint(0, 0.5, 0.25);
    plot->AddPoint(1000, 1.0, 0.5);
    finished = true;
  });
  ASSERT_TRUE(ProcessEventsUntil([&] { return finished.load(); }));
  engine.join();
  auto* searchPlot = dialog_->findChild<SearchPlot*>();
  searchPlot->Flush();
  EXPECT_EQ(searchPlot->BestPoints(), (QList<QPointF>{{0, 0.5}, {1, 1.0}}));
  EXPECT_FALSE(searchPlot->isVisible());
  dialog_->ToggleSolutionsPanel();
  EXPECT_TRUE(searchPlot->isVisible());
  EXPECT_EQ(searchPlot->accessibleName(), QStringLiteral("Fitness of the search"));
}

TEST_F(CReckoraDlgTest, TheStatusLineFollowsTheTypedExpression) {
  OpenAndWaitForInput(instant_);
  auto* edit = Find<CMathEdit>(kIdExpressionEdit);
  auto* status = Find<QLabel>(kIdInputStatus);
  EXPECT_EQ(status->text(), QStringLiteral("Input: Correct!"));

  QTest::keyClicks(edit, QStringLiteral("999"));
  EXPECT_EQ(status->text(), QStringLiteral("Input: Illegal number used (999)!"));

  edit->clear();
  QTest::keyClicks(edit, QString::number(Number(0)) + QStringLiteral("+"));
  EXPECT_TRUE(status->text().startsWith(QStringLiteral("Input: Syntax error at ("))) << status->text().toStdString();
  QTest::keyClicks(edit, QStringLiteral("x"));  // dropped: the text and its status stay
  EXPECT_TRUE(status->text().startsWith(QStringLiteral("Input: Syntax error at (")));
  QTest::keyClicks(edit, QString::number(Number(1)));
  EXPECT_EQ(status->text(), QStringLiteral("Input: Correct!"));
}

TEST_F(CReckoraDlgTest, DoneDisablesTheInput) {
  OpenAndWaitForInput(instant_);
  auto* edit = Find<CMathEdit>(kIdExpressionEdit);
  auto* reported = Find<QLineEdit>(kIdReportedEdit);
  auto* done = Find<QPushButton>(kIdDoneButton);
  QTest::keyClicks(edit, QString::number(Number(0)));
  ASSERT_TRUE(done->isEnabled());

  QTest::mouseClick(done, Qt::LeftButton);
  EXPECT_FALSE(edit->isEnabled());
  EXPECT_FALSE(reported->isEnabled());
  EXPECT_FALSE(done->isEnabled());
  QTest::keyClicks(edit, QStringLiteral("+1"));
  EXPECT_EQ(edit->text(), QString::number(Number(0)));
}

TEST_F(CReckoraDlgTest, AWholeGamePlayedByKeyboardEndsInTheResultsDialog) {
  if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
  OpenAndWaitForInput(instant_);
  // The search has returned and said so: Done will end the game with its first second.
  ASSERT_TRUE(PassedInGame("GameDriver::CpuThread:Published"));
  ResultsWatcher watcher(/*answerYes=*/false, Find<QProgressBar>(kIdProgressBar));
  auto* edit = Find<CMathEdit>(kIdExpressionEdit);
  auto* reported = Find<QLineEdit>(kIdReportedEdit);
  const int target = Find<QPushButton>(kIdNumber0 + 6)->text().toInt();
  const int sum = Number(0) + Number(1);
  ASSERT_GE(target, 101);
  EXPECT_EQ(Find<QProgressBar>(kIdProgressBar)->maximum(), 60);
  EXPECT_EQ(Find<QProgressBar>(kIdProgressBar)->value(), 60);

  // Done is to find the search over (it returns at once, but its thread may be slow
  // to start on a loaded machine while the time goes on).
  ASSERT_TRUE(ProcessEventsUntil([&] { return instant_.Levels().size() == 1; }));
  edit->setFocus();
  QTest::keyClicks(edit, QStringLiteral("%1 + %2").arg(Number(0)).arg(Number(1)));
  // Enter in the expression edit goes on to the reported value; Enter there is Done.
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(dialog_->focusWidget(), reported);
  EXPECT_FALSE(finished_);
  QTest::keyClicks(reported, QString::number(sum));
  QTest::keyClick(reported, Qt::Key_Return);
  EXPECT_FALSE(edit->isEnabled());

  // The search is over, so Done ends the game with the second under way.
  ASSERT_TRUE(RunTimeUntil([&] { return finished_; }));
  ASSERT_EQ(watcher.Dialogs().size(), 1u);
  const ResultsWatcher::Seen& seen = watcher.Dialogs().front();
  EXPECT_EQ(seen.timeLeft, 59);
  EXPECT_EQ(seen.values[0], QString::number(target));
  EXPECT_EQ(seen.values[1], QString::number(sum));
  EXPECT_EQ(seen.values[2], QString::number(sum));
  EXPECT_EQ(seen.values[3], QString::fromUtf8(kCpuExpression));
  EXPECT_EQ(seen.values[4], QString::number(target));
  EXPECT_EQ(seen.values[5], QString::number(target - sum));
  EXPECT_EQ(seen.values[6], QStringLiteral("0"));
  EXPECT_EQ(seen.values[7], QStringLiteral("CPU"));
  // As typed, the best possible answer (at least as near as the player's), and the
  // points: only the computer, which claims the target itself, scores.
  EXPECT_EQ(seen.byId.at(kIdResultPlayerExpression), QStringLiteral("%1 + %2").arg(Number(0)).arg(Number(1)));
  EXPECT_FALSE(seen.byId.at(kIdResultBestExpression).isEmpty());
  EXPECT_LE(std::abs(seen.byId.at(kIdResultBestValue).toInt() - target), target - sum);
  EXPECT_EQ(seen.byId.at(kIdResultPlayerPoints), QStringLiteral("0"));
  EXPECT_EQ(seen.byId.at(kIdResultCpuPoints), QStringLiteral("10"));
  EXPECT_EQ(dialog_->findChild<QLabel*>(QStringLiteral("matchScore"))->text(), QStringLiteral("You 0 \u00b7 CPU 10"));
  // "No" closed the window.
  EXPECT_FALSE(dialog_->isVisible());
}

TEST_F(CReckoraDlgTest, AStrengthChosenDuringAGameAppliesFromTheNextGame) {
  OpenAndWaitForInput(instant_);
  ResultsWatcher watcher(/*answerYes=*/true, nullptr);
  dialog_->findChild<QAction*>(QStringLiteral("strength_expert"))->trigger();
  QTest::mouseClick(Find<QPushButton>(kIdDoneButton), Qt::LeftButton);
  // The next game's numbers are the player's to stop: stop each rolling button.
  ASSERT_TRUE(RunTimeUntil([&] {
    for (int i = 0; i < 7; ++i) {
      auto* button = Find<QPushButton>(kIdNumber0 + i);
      if (button->isVisible() && button->isEnabled() && !button->text().isEmpty()) button->click();
    }
    return instant_.Levels().size() == 2;
  }));
  EXPECT_EQ(instant_.Levels(), (std::vector<Game::StrengthLevel>{Game::StrengthLevel::Standard,
                                                                  Game::StrengthLevel::Expert}));
}

TEST_F(CReckoraDlgTest, QuitClosesAtOnceMidGameWithTheCleanShutdown) {
  OpenAndWaitForInput(searchUntilStopped_, 2);
  ResultsWatcher watcher(/*answerYes=*/true, nullptr);
  ASSERT_TRUE(searchUntilStopped_.Searching());
  dialog_->findChild<QAction*>(QStringLiteral("quitAction"))->trigger();
  // The time does not move: Quit does not wait for the game.
  ASSERT_TRUE(ProcessEventsUntil([&] { return finished_; }));
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_TRUE(watcher.Dialogs().empty());
  EXPECT_FALSE(searchUntilStopped_.Searching());
  EXPECT_EQ(clock_.Sleepers(), 0u);
}

TEST_F(CReckoraDlgTest, YesStartsTheNextGameWithThePlayerStoppingTheNumbers) {
  OpenAndWaitForInput(instant_);
  ResultsWatcher watcher(/*answerYes=*/true, nullptr);
  QTest::mouseClick(Find<QPushButton>(kIdDoneButton), Qt::LeftButton);
  ASSERT_TRUE(RunTimeUntil([&] { return watcher.Dialogs().size() == 1; }));

  // The first button rolls, enabled; the others wait hidden.
  const auto rolling = [&] {
    auto* first = Find<QPushButton>(kIdNumber0);
    bool othersHidden = true;
    for (int i = 1; i < 7; ++i) {
      othersHidden = othersHidden && Find<QPushButton>(kIdNumber0 + i)->isHidden();
    }
    return first->isEnabled() && first->isVisible() && othersHidden;
  };
  EXPECT_TRUE(ProcessEventsUntil(rolling));
  EXPECT_FALSE(finished_);
  EXPECT_TRUE(dialog_->isVisible());
}

TEST_F(CReckoraDlgTest, ACloseRequestDuringTheSearchEndsTheGameWithoutResults) {
  if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
  OpenAndWaitForInput(searchUntilStopped_, 2);
  ResultsWatcher watcher(/*answerYes=*/true, nullptr);
  ASSERT_TRUE(searchUntilStopped_.Searching());

  dialog_->close();
  // The close request has stopped the search and the countdown.
  ASSERT_TRUE(PassedInGame("GameDriver::CloseThread:Stopped"));
  ASSERT_TRUE(ProcessEventsUntil([&] { return !searchUntilStopped_.Searching(); }));
  EXPECT_FALSE(finished_);  // the game ends first, when the second under way is over
  ASSERT_TRUE(RunTimeUntil([&] { return finished_; }));
  EXPECT_TRUE(watcher.Dialogs().empty());
  EXPECT_EQ(Find<QProgressBar>(kIdProgressBar)->value(), 59);
  ASSERT_EQ(searchUntilStopped_.Searches().size(), 1u);
  EXPECT_TRUE(searchUntilStopped_.Searches().front().stopped);
  EXPECT_FALSE(dialog_->isVisible());
}

TEST_F(CReckoraDlgTest, ASecondCloseRequestClosesAtOnce) {
  OpenAndWaitForInput(instant_);
  ResultsWatcher watcher(/*answerYes=*/true, nullptr);
  dialog_->close();
  QCoreApplication::processEvents();
  EXPECT_FALSE(finished_);
  EXPECT_TRUE(dialog_->isVisible());

  // The time does not move: the second request does not wait for the game.
  dialog_->close();
  ASSERT_TRUE(ProcessEventsUntil([&] { return finished_; }));
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_TRUE(watcher.Dialogs().empty());
}

// Escape, and Enter where no push button has the focus, close the window at once in
// every state of a game, as a second close request does: without waiting for the
// draw, the countdown or the search, and with every thread of the game ended.
enum class GameMoment { AutomaticDraw, PlayerDraw, Countdown, AfterDone };
enum class CloseKey { Escape, EnterOnTheCheckBox, EnterOnTheList };

struct CloseKeyCase {
  GameMoment moment;
  CloseKey key;
  bool closeButtonFirst;  // a pending close request before the key changes nothing

  friend void PrintTo(const CloseKeyCase& c, std::ostream* os) {
    *os << int(c.moment) << "/" << int(c.key) << (c.closeButtonFirst ? "/after close button" : "");
  }
};

class CReckoraDlgCloseKey : public CReckoraDlgTest, public testing::WithParamInterface<CloseKeyCase> {
 protected:
  void ReachMoment(GameMoment moment) {
    switch (moment) {
      case GameMoment::AutomaticDraw:
        // The first game's thread is drawing, held at its first window call until the
        // event loop runs.
        Open(searchUntilStopped_);
        dialog_->show();
        break;
      case GameMoment::PlayerDraw: {
        OpenAndWaitForInput(searchUntilStopped_, 2);
        ResultsWatcher watcher(/*answerYes=*/true, nullptr);
        ASSERT_TRUE(RunTimeUntil([&] { return watcher.Dialogs().size() == 1; }));
        ASSERT_TRUE(ProcessEventsUntil([&] {
          auto* first = Find<QPushButton>(kIdNumber0);
          return first->isVisible() && first->isEnabled() && Find<QPushButton>(kIdNumber0 + 1)->isHidden() &&
                 clock_.Sleepers() == 1;
        }));
        break;
      }
      case GameMoment::Countdown:
        OpenAndWaitForInput(searchUntilStopped_, 2);
        break;
      case GameMoment::AfterDone:
        OpenAndWaitForInput(searchUntilStopped_, 2);
        QTest::mouseClick(Find<QPushButton>(kIdDoneButton), Qt::LeftButton);
        ASSERT_FALSE(Find<QLineEdit>(kIdExpressionEdit)->isEnabled());
        break;
    }
  }

  void PressKey(CloseKey key) {
    QWidget* target = dialog_.get();
    if (key == CloseKey::EnterOnTheCheckBox) {
      target = Find<QCheckBox>(kIdSolutionsCheck);
    } else if (key == CloseKey::EnterOnTheList) {
      if (!dialog_->SolutionsShown()) dialog_->ToggleSolutionsPanel();
      target = Find<QTreeWidget>(kIdSolutionsList);
    } else if (dialog_->focusWidget() != nullptr) {
      target = dialog_->focusWidget();  // Escape goes where the player's keys go
    }
    target->setFocus();
    QTest::keyClick(target, key == CloseKey::Escape ? Qt::Key_Escape : Qt::Key_Return);
  }
};

TEST_P(CReckoraDlgCloseKey, ClosesAtOnce) {
  const CloseKeyCase c = GetParam();
  ReachMoment(c.moment);
  ASSERT_FALSE(HasFatalFailure());
  const std::size_t searches = searchUntilStopped_.Searches().size();
  ResultsWatcher watcher(/*answerYes=*/true, nullptr);
  if (c.closeButtonFirst) {
    dialog_->close();
    QCoreApplication::processEvents();
    ASSERT_FALSE(finished_);
  }
  const uint32_t now = clock_.NowMs();

  PressKey(c.key);
  ASSERT_TRUE(ProcessEventsUntil([&] { return finished_; }));
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(clock_.NowMs(), now);  // nothing waited for the game's time
  EXPECT_TRUE(watcher.Dialogs().empty());
  // The game's threads have ended: nobody sleeps and no search runs. A draw under
  // way may reach its search as the window stops serving it; that search is stopped.
  EXPECT_EQ(clock_.Sleepers(), 0u);
  EXPECT_FALSE(searchUntilStopped_.Searching());
  const std::vector<TestSupport::SearchRecord> all = searchUntilStopped_.Searches();
  ASSERT_LE(all.size(), searches + 1);
  for (const TestSupport::SearchRecord& search : all) {
    EXPECT_TRUE(search.endMs.has_value());
  }
  if (all.size() > searches) {
    EXPECT_TRUE(all.back().stopped);
  }
  if (c.moment == GameMoment::AutomaticDraw) {
    EXPECT_FALSE(Find<QLineEdit>(kIdExpressionEdit)->isEnabled());
  }
}

std::vector<CloseKeyCase> AllCloseKeyCases() {
  std::vector<CloseKeyCase> cases;
  for (GameMoment moment :
       {GameMoment::AutomaticDraw, GameMoment::PlayerDraw, GameMoment::Countdown, GameMoment::AfterDone}) {
    for (CloseKey key : {CloseKey::Escape, CloseKey::EnterOnTheCheckBox, CloseKey::EnterOnTheList}) {
      cases.push_back({moment, key, false});
    }
    cases.push_back({moment, CloseKey::Escape, true});
  }
  return cases;
}

std::string CloseKeyCaseName(const testing::TestParamInfo<CloseKeyCase>& info) {
  static const char* const moments[] = {"AutomaticDraw", "PlayerDraw", "Countdown", "AfterDone"};
  static const char* const keys[] = {"Escape", "EnterOnTheCheckBox", "EnterOnTheList"};
  return std::string(moments[int(info.param.moment)]) + keys[int(info.param.key)] +
         (info.param.closeButtonFirst ? "AfterTheCloseButton" : "");
}

INSTANTIATE_TEST_SUITE_P(EveryState, CReckoraDlgCloseKey, testing::ValuesIn(AllCloseKeyCases()), CloseKeyCaseName);

// Enter on a focused push button clicks it and closes nothing: here it stops the
// rolling number button of the player's draw.
TEST_F(CReckoraDlgTest, EnterOnARollingNumberButtonStopsIt) {
  OpenAndWaitForInput(searchUntilStopped_, 2);
  ResultsWatcher watcher(/*answerYes=*/true, nullptr);
  ASSERT_TRUE(RunTimeUntil([&] { return watcher.Dialogs().size() == 1; }));
  auto* first = Find<QPushButton>(kIdNumber0);
  ASSERT_TRUE(ProcessEventsUntil([&] { return first->isEnabled() && !first->text().isEmpty(); }));
  first->setFocus();
  QTest::keyClick(first, Qt::Key_Return);
  ASSERT_TRUE(ProcessEventsUntil([&] { return Find<QPushButton>(kIdNumber0 + 1)->isVisible(); }));
  EXPECT_FALSE(first->isEnabled());
  EXPECT_FALSE(finished_);
  EXPECT_TRUE(dialog_->isVisible());
}

// The main window closed by code (QWidget::close(), as QApplication::closeAllWindows
// does) twice while the results dialog is up: the window closes once the dialog has
// been answered, never from inside the end-of-game handler (whose game thread the
// shutdown joins), and also when "Yes" has started the next game.
class CReckoraDlgClosedDuringResults : public CReckoraDlgTest, public testing::WithParamInterface<bool> {};

TEST_P(CReckoraDlgClosedDuringResults, ClosesOnceTheResultsAreAnswered) {
  OpenAndWaitForInput(instant_);
  ResultsWatcher watcher(/*answerYes=*/GetParam(), nullptr);
  bool finishedDuringResults = true;
  std::atomic<bool> served{false};
  watcher.beforeAnswer = [&] {
    dialog_->close();
    dialog_->close();
    // The finishing that the second close posted: a shutdown from here would join the
    // game thread that waits for this handler, and never return.
    std::thread watchdog([&] {
      if (!TestSupport::Eventually([&] { return served.load(); })) {
        TestSupport::FailHard("the window shut the game down inside the end-of-game handler");
      }
    });
    QCoreApplication::processEvents();
    served.store(true);
    watchdog.join();
    finishedDuringResults = finished_;
  };
  QTest::mouseClick(Find<QPushButton>(kIdDoneButton), Qt::LeftButton);
  ASSERT_TRUE(RunTimeUntil([&] { return finished_; }));
  ASSERT_EQ(watcher.Dialogs().size(), 1u);
  EXPECT_FALSE(finishedDuringResults);
  EXPECT_FALSE(dialog_->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Answers, CReckoraDlgClosedDuringResults, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Yes" : "No"; });

TEST_F(CReckoraDlgTest, DestroyingTheDialogMidGameEndsEveryThread) {
  OpenAndWaitForInput(searchUntilStopped_, 2);
  ASSERT_TRUE(searchUntilStopped_.Searching());
  // Virtual time stands still: a teardown that waited for a step or a search to run
  // out would never return. (The real window's closing time is measured by the
  // close-in-every-state check.)
  dialog_.reset();  // joins the game, CPU and close threads
  EXPECT_FALSE(searchUntilStopped_.Searching());
  EXPECT_EQ(clock_.Sleepers(), 0u);
}

}  // namespace
}  // namespace App
