// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A player's habit keys through the real window, on virtual time: an answer given by
// keyboard, then Enter every 0.3 s for 5 s after Done. The results stay; after a rest
// one Enter answers "Yes", and the next game starts and is not answered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>

#include "MainDialogFixture.h"
#include "VirtualKeyRestTimer.h"
#include "app/GameResultsDialog.h"

namespace App {
namespace {

using namespace std::chrono_literals;

constexpr auto kHabit = 300ms;  // Enter, again and again
constexpr auto kHabitLasts = 5000ms;

// Presses Enter where the keyboard would: in the modal dialog when one is open (at its
// widget with the focus, or itself), otherwise at the widget with the focus.
void PressEnter() {
  QWidget* target = QApplication::focusWidget();
  if (QWidget* modal = QApplication::activeModalWidget()) {
    target = target != nullptr && modal->isAncestorOf(target) ? target : modal;
  }
  ASSERT_NE(target, nullptr) << "a widget to take the key";
  QTest::keyClick(target, Qt::Key_Return);
}

// Watches for the results dialog and, inside its loop, goes on with the habit: Enter
// every 0.3 s on the dialog's rest of virtual time, until 5 s after Done; then a rest
// and one Enter.
class HabitInTheResults final : public QObject {
 public:
  explicit HabitInTheResults(std::chrono::milliseconds& sinceDone, VirtualKeyRestTimer*& rest)
      : sinceDone_(sinceDone), rest_(rest) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~HabitInTheResults() override { QCoreApplication::instance()->removeEventFilter(this); }

  int shown = 0;
  bool stayedThroughTheHabit = false;
  bool answeredByTheLastEnter = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<GameResultsDialog*>(watched);
    if (dialog == nullptr || event->type() != QEvent::Show) return false;
    ++shown;
    QTimer::singleShot(0, dialog, [this, dialog] {
      dialog->activateWindow();
      for (; sinceDone_ < kHabitLasts; sinceDone_ += kHabit) {
        PressEnter();
        rest_->AdvanceBy(kHabit);
        if (!dialog->isVisible()) return;
      }
      stayedThroughTheHabit = true;
      rest_->AdvanceBy(KeyGuardedDialog::kKeyRest);
      PressEnter();
      answeredByTheLastEnter = !dialog->isVisible() && dialog->result() == QDialog::Accepted;
      if (dialog->isVisible()) dialog->done(QDialog::Rejected);  // the test fails, and goes on
    });
    return false;
  }

 private:
  std::chrono::milliseconds& sinceDone_;
  VirtualKeyRestTimer*& rest_;
};

class HabitKeysTest : public MainDialogFixture {};

TEST_F(HabitKeysTest, EnterEveryThirdOfASecondAfterDoneNeitherAnswersTheResultsNorTheNextGame) {
  ASSERT_NO_FATAL_FAILURE(OpenAndWaitForInput(instant_));
  VirtualKeyRestTimer* rest = nullptr;
  dialog_->SetKeyRestTimers([&rest] {
    auto timer = std::make_unique<VirtualKeyRestTimer>();
    rest = timer.get();
    return timer;
  });
  dialog_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));

  // The answer by keyboard: the expression, Enter to "=", the value, Enter for Done.
  auto* expression = Find<QLineEdit>(kIdExpressionEdit);
  auto* reported = Find<QLineEdit>(kIdReportedEdit);
  expression->setFocus();
  QTest::keyClicks(expression, QStringLiteral("2 + 3"));
  PressEnter();
  ASSERT_EQ(QApplication::focusWidget(), reported);
  QTest::keyClicks(reported, QStringLiteral("5"));
  PressEnter();
  ASSERT_FALSE(Find<QPushButton>(kIdDoneButton)->isEnabled()) << "Done pressed by Enter";

  // Enter every 0.3 s from Done: the game's time runs on with it until the results
  // show, and the habit goes on inside them.
  std::chrono::milliseconds sinceDone{0};
  HabitInTheResults habit(sinceDone, rest);
  while (habit.shown == 0 && sinceDone < kHabitLasts && !finished_) {
    PressEnter();
    clock_.AdvanceBy(static_cast<uint32_t>(kHabit.count()));
    sinceDone += kHabit;
    // Until the game sleeps on its next second again, or its end has shown the results.
    ASSERT_TRUE(ProcessEventsUntil([&] {
      const std::optional<uint32_t> next = clock_.NextDeadline();
      return habit.shown > 0 || finished_ || (next && *next > clock_.NowMs());
    })) << "the game to go on at " << sinceDone.count() << " ms";
  }
  ASSERT_EQ(habit.shown, 1) << "the results of the game";
  ASSERT_FALSE(finished_) << "a habit Enter closed the window";
  EXPECT_TRUE(habit.stayedThroughTheHabit) << "the results were answered at " << sinceDone.count() << " ms";
  EXPECT_TRUE(habit.answeredByTheLastEnter) << "one Enter after a rest answers Yes";

  // The next game starts (the player stops its numbers) and nothing answered it.
  ASSERT_TRUE(ProcessEventsUntil([&] { return finished_ || Find<QPushButton>(kIdNumber0)->isEnabled(); }))
      << "the next game's draw";
  EXPECT_FALSE(finished_);
  EXPECT_EQ(habit.shown, 1) << "no results of a game not seen";
  EXPECT_FALSE(Find<QPushButton>(kIdDoneButton)->isEnabled()) << "nothing to answer before the draw";
}

}  // namespace
}  // namespace App
