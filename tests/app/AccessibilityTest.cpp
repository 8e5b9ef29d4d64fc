// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of the two windows: every control's name, the
// descriptions, the results values named by their labels, and the events that
// announce a change of the input status, the rolling button and the computer's status.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "AccessibilityEvents.h"
#include "WindowTestSupport.h"
#include "app/CMathEdit.h"
#include "app/CReckoraDlg.h"
#include "app/ControlIds.h"
#include "app/GameResultsDialog.h"
#include "app/QtControlPorts.h"
#include "app/WindowInvoker.h"
#include "game/GameResult.h"
#include "game/Verdict.h"
#include "support/TestClock.h"

namespace App {
namespace {

QString Name(QObject* widget) { return AccessibleText(widget, QAccessible::Name); }
QString Description(QObject* widget) { return AccessibleText(widget, QAccessible::Description); }

// Brings the main window to one known state before each test: input enabled, countdown waiting on
// its first second, and the solver scripted instead of searching.
class MainWindowAccessibility : public testing::Test {
 protected:
  void SetUp() override {
    // Set before the dialog exists, because the factory below builds the dialog's solver from
    // solver_ as it stands when the factory is called.
    AnswerAtOnce(solver_, "100 + 6");
    dialog_ = std::make_unique<CReckoraDlg>(clock_, [this](Game::LabelPort& status, Game::ListPort&, Game::PlotPort&) {
      // Keeps the port's address so that a test can show a CPU message itself. It stays null until
      // the dialog calls the factory.
      cpuStatusPort_ = &status;
      return std::make_unique<TestSupport::ScriptedSolver>(solver_);
    });
    dialog_->show();
    // The input is open and the countdown sleeps on its first second.
    ASSERT_TRUE(ProcessEventsUntil([&] { return Find<QLineEdit>(kIdExpressionEdit)->isEnabled(); }))
        << "the input to open";
    // The time bar check depends on this wait: it expects the full 60 seconds still to be left.
    ASSERT_TRUE(ProcessEventsUntil([&] { return CountdownSleepsOnItsFirstSecond(clock_); }))
        << "the countdown to sleep on its first second";
  }

  template <typename Widget>
  Widget* Find(int id) const {
    auto* widget = dialog_->findChild<Widget*>(ControlName(id));
    // A function that returns a value cannot use ASSERT, so a missing control is reported here and
    // null is returned to the caller.
    EXPECT_NE(widget, nullptr) << "control " << id;
    return widget;
  }

  AccessibilityEvents events_;  // before the dialog, so it sees its whole life
  TestSupport::TestClock clock_;
  TestSupport::ScriptedSolver solver_{clock_};
  Game::LabelPort* cpuStatusPort_ = nullptr;
  // Declared last and so destroyed first, while the clock it was given and the fixture its factory
  // captured are still alive.
  std::unique_ptr<CReckoraDlg> dialog_;
};

TEST_F(MainWindowAccessibility, EveryControlHasAName) {
  // Direct children only: the inner parts of a composite widget, such as the viewport of a list,
  // are not controls of the window and need no name.
  for (QWidget* child : dialog_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    EXPECT_FALSE(Name(child).trimmed().isEmpty())
        << child->metaObject()->className() << " " << child->objectName().toStdString();
  }
}

TEST_F(MainWindowAccessibility, TheDrawnNumbersAndTheTargetSayWhatTheyAre) {
  for (int i = 0; i < 6; ++i) {
    auto* button = Find<QPushButton>(kIdNumber0 + i);
    // The ids run on from kIdNumber0 while the spoken number starts at 1: for i = 0 and a button
    // showing 25 the name is "Number 1: 25".
    EXPECT_EQ(Name(button), QStringLiteral("Number %1: %2").arg(i + 1).arg(button->text()));
    EXPECT_EQ(Description(button), QStringLiteral("A drawn number"));
  }
  auto* target = Find<QPushButton>(kIdNumber0 + 6);
  EXPECT_EQ(Name(target), QStringLiteral("Target: %1").arg(target->text()));
  // toInt() gives 0 for a text that is not a number, so this also fails when no target is shown
  // yet.
  EXPECT_GE(target->text().toInt(), 101);
}

TEST_F(MainWindowAccessibility, TheControlsAreNamedAndDescribed) {
  // The status lines are named by the text they show. Nothing has been typed, and the input line
  // is expected to read as correct, in line with ExpressionParser, which takes an empty text as 0
  // instead of throwing.
  const struct {
    QWidget* widget;
    const char* name;
  } cases[] = {
      {Find<QWidget>(kIdExpressionEdit), "Expression"},
      {Find<QWidget>(kIdReportedEdit), "Reported value"},
      {Find<QWidget>(kIdProgressBar), "Time left"},
      {Find<QWidget>(kIdDoneButton), "Done"},
      {Find<QWidget>(kIdSolutionsCheck), "Show CPU's solutions"},
      {Find<QWidget>(kIdSolutionsList), "CPU's solutions"},
      {Find<QWidget>(kIdInputStatus), "Input: Correct!"},
      {Find<QWidget>(kIdCpuStatus), "CPU Status:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Name(c.widget), QString::fromUtf8(c.name));
    EXPECT_FALSE(Description(c.widget).isEmpty());
  }
  // The time bar's value is the seconds left.
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Find<QProgressBar>(kIdProgressBar));
  // The interface is null for a widget without a value, and the next lines dereference it, so the
  // test must stop here.
  ASSERT_NE(bar->valueInterface(), nullptr);
  EXPECT_EQ(bar->valueInterface()->currentValue().toInt(), 60);
  EXPECT_EQ(bar->valueInterface()->maximumValue().toInt(), 60);
}

TEST_F(MainWindowAccessibility, ChangesOfTheStatusLinesAreAnnounced) {
  auto* inputStatus = Find<QLabel>(kIdInputStatus);
  auto* cpuStatus = Find<QLabel>(kIdCpuStatus);
  events_.Clear();
  // Three key presses pass through 9, 99 and 999, and the status may change at each one, depending
  // on whether 9 was drawn. The count below is therefore a lower bound, while the name is checked
  // for the last text only.
  QTest::keyClicks(Find<CMathEdit>(kIdExpressionEdit), QStringLiteral("999"));
  EXPECT_EQ(Name(inputStatus), QStringLiteral("Input: Illegal number used (999)!"));
  EXPECT_GE(events_.Count(inputStatus, QAccessible::NameChanged), 1);

  // A text that does not change is not announced again.
  events_.Clear();
  // Home puts the space in front, giving " 999". The parser skips whitespace, so the same number
  // is still the illegal one and the status text stays as it was.
  QTest::keyClick(Find<CMathEdit>(kIdExpressionEdit), Qt::Key_Home);
  QTest::keyClicks(Find<CMathEdit>(kIdExpressionEdit), QStringLiteral(" "));
  EXPECT_EQ(events_.Count(inputStatus, QAccessible::NameChanged), 0);

  ASSERT_NE(cpuStatusPort_, nullptr);
  cpuStatusPort_->Show({Game::MessageKind::CpuGenerations, 12});
  // The message replaces the whole line, so the name follows it down to the small "s", where the
  // initial text has "CPU Status:".
  EXPECT_EQ(Name(cpuStatus), QStringLiteral("CPU status: 12 generation(s)"));
  // One Show() must give exactly one event, counted since the last Clear().
  EXPECT_EQ(events_.Count(cpuStatus, QAccessible::NameChanged), 1);
}

// The rolling button of a player-stopped draw, driven through its port as the
// number drawer drives it.
class RollingButtonAccessibility : public testing::Test {
 protected:
  AccessibilityEvents events_;
  QDialog window_;
  WindowInvoker invoker_{window_};
  // Owned by window_, which deletes it as its parent. The members after it refer to the button and
  // the window, and are destroyed before window_.
  QPushButton* button_ = new QPushButton(&window_);
  // The 2 is a zero-based index: the names below say "Number 3".
  QtButtonPort port_{*button_, invoker_, 2};
};

TEST_F(RollingButtonAccessibility, StartingAndStoppingToRollIsAnnounced) {
  window_.show();
  port_.SetText("");
  port_.SetEnabled(false);
  port_.SetVisible(false);
  // Drops the events caused by putting the button into its empty, disabled and hidden starting
  // state.
  events_.Clear();

  port_.SetEnabled(true);  // the drawer enables, shows and focuses the next button
  port_.SetVisible(true);
  EXPECT_EQ(Description(button_), QStringLiteral("Rolling: press it to stop it"));
  // Enabling and showing are two calls, yet the change to rolling must be announced once, not once
  // per call.
  EXPECT_EQ(events_.Count(button_, QAccessible::DescriptionChanged), 1);

  port_.SetText("7");
  EXPECT_EQ(Name(button_), QStringLiteral("Number 3: 7"));
  // Still counted from before the button was enabled, so a name change in that step would be
  // included; hence at least one.
  EXPECT_GE(events_.Count(button_, QAccessible::NameChanged), 1);

  events_.Clear();
  port_.SetEnabled(false);  // stopped
  EXPECT_EQ(Description(button_), QStringLiteral("A drawn number"));
  EXPECT_EQ(events_.Count(button_, QAccessible::DescriptionChanged), 1);
  // Stopping changes the description only: the number stays in the name.
  EXPECT_EQ(Name(button_), QStringLiteral("Number 3: 7"));
}

TEST(ResultsDialogAccessibility, TheValuesAreNamedByTheirLabels) {
  // The target of 497 is missed by 2 with 495 and by 4 with 493, so the two misses differ and
  // neither is zero.
  Game::GameResult result;
  result.valid = true;
  result.value = 495;
  result.reported = 495;
  result.cpuText = "(5 * 100) - 7";
  result.cpuValue = 493;
  result.target = 497;
  // The dialog is never shown here, so names, values and descriptions must be in place once it is
  // constructed.
  GameResultsDialog dialog(Game::Judge(result));
  const struct {
    int id;
    const char* label;
  } cases[] = {
      {kIdResultTarget, "Target"},
      {kIdResultReported, "Reported"},
      {kIdResultEvaluated, "Evaluated expression"},
      {kIdResultCpuExpression, "CPU's expression"},
      {kIdResultCpuResult, "CPU's result"},
      {kIdResultPlayerMiss, "You missed by"},
      {kIdResultCpuMiss, "CPU missed by"},
      {kIdResultWinner, "Winner is"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    auto* edit = dialog.findChild<QLineEdit*>(ControlName(c.id));
    // ASSERT leaves the whole test, not just this row, because the lines below need the field.
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(Name(edit), QString::fromUtf8(c.label));
    // Only checks that there is something to read; the values themselves are not compared.
    EXPECT_FALSE(AccessibleText(edit, QAccessible::Value).isEmpty());
  }
  EXPECT_EQ(Description(&dialog), QStringLiteral("Do you want to play another game?"));
  for (QWidget* child : dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    EXPECT_FALSE(Name(child).trimmed().isEmpty()) << child->objectName().toStdString();
  }
}

}  // namespace
}  // namespace App
