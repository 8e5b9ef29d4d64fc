#include "app/CReckoraDlg.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <atomic>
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
#include "engine/GaSyncPoint.h"

namespace App {
namespace {

constexpr const char* kCpuExpression = "(100 + 6) * 2";

class CReckoraDlgTest : public testing::Test {
 protected:
  void Open(Game::Solver& solver) {
    dialog_ = std::make_unique<CReckoraDlg>(clock_, [&solver](Game::LabelPort&, Game::ListPort&) {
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
  EXPECT_EQ(list->geometry(), units.ToPixels({7, 83, 206, 148}));
  EXPECT_EQ(dialog_->size(), units.ToPixels(233, 249) - QSize(0, h));
  ExpectStatusLineAt(units.ToPixels({110, 233, 103, 8}).translated(0, -h));
  EXPECT_EQ(Find<QCheckBox>(kIdSolutionsCheck)->y(), units.ToPixelsY(232) - h);
  EXPECT_EQ(Find<QProgressBar>(kIdProgressBar)->geometry(), units.ToPixels({220, 7, 6, 226}).adjusted(0, 0, 0, -h));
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
  EXPECT_EQ(dialog_->size(), units.ToPixels(233, 249) - QSize(0, h));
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
  // Shown, the layout is the template's.
  EXPECT_EQ(dialog_->size(), units.ToPixels(233, 249));
  ExpectStatusLineAt(units.ToPixels({110, 233, 103, 8}));
  EXPECT_EQ(check->y(), units.ToPixelsY(232));
  EXPECT_EQ(Find<QProgressBar>(kIdProgressBar)->geometry(), units.ToPixels({220, 7, 6, 226}));

  QTest::mouseClick(check, Qt::LeftButton);
  EXPECT_FALSE(list->isVisible());
  EXPECT_FALSE(check->isChecked());
  EXPECT_EQ(Geometries(), opening);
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
  // "No" closed the window.
  EXPECT_FALSE(dialog_->isVisible());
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

struct SecondRequestCase {
  const char* name;
  std::function<void(CReckoraDlg&)> request;

  // Names the case in test listings (instead of its bytes).
  friend void PrintTo(const SecondRequestCase& c, std::ostream* os) { *os << c.name; }
};

class CReckoraDlgSecondRequest : public CReckoraDlgTest, public testing::WithParamInterface<SecondRequestCase> {};

TEST_P(CReckoraDlgSecondRequest, ClosesAtOnce) {
  OpenAndWaitForInput(instant_);
  ResultsWatcher watcher(/*answerYes=*/true, nullptr);
  GetParam().request(*dialog_);
  QCoreApplication::processEvents();
  EXPECT_FALSE(finished_);
  EXPECT_TRUE(dialog_->isVisible());

  // The time does not move: the second request does not wait for the game.
  GetParam().request(*dialog_);
  ASSERT_TRUE(ProcessEventsUntil([&] { return finished_; }));
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_TRUE(watcher.Dialogs().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Requests, CReckoraDlgSecondRequest,
    testing::Values(SecondRequestCase{"CloseButton", [](CReckoraDlg& d) { d.close(); }},
                    SecondRequestCase{"Escape", [](CReckoraDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
                    SecondRequestCase{"EnterOnTheCheckBox",
                                      [](CReckoraDlg& d) {
                                        auto* check = d.findChild<QCheckBox*>(ControlName(kIdSolutionsCheck));
                                        check->setFocus();
                                        QTest::keyClick(check, Qt::Key_Return);
                                      }}),
    [](const testing::TestParamInfo<SecondRequestCase>& info) { return std::string(info.param.name); });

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
