// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A player's habit keys through the real window, on virtual time: an answer given by
// keyboard, then Enter every 0.3 s for 5 s after Done. The results stay; after a rest
// one Enter answers "Yes", and the next game starts and is not answered.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>

#include "MainDialogFixture.h"
#include "VirtualKeyRestTimer.h"
#include "app/CoreTexts.h"
#include "app/GameResultsDialog.h"

namespace App {
namespace {

using namespace std::chrono_literals;

constexpr auto kHabit = 300ms;  // Enter, again and again
constexpr auto kHabitLasts = 5000ms;

// Presses Enter where the keyboard would: in the modal dialog when one is open,
// otherwise in the main window, at the window's widget with the focus or the window.
void PressEnter() {
  QWidget* window = QApplication::activeModalWidget();
  if (window == nullptr) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (qobject_cast<CReckoraDlg*>(top) != nullptr) window = top;
    }
  }
  ASSERT_NE(window, nullptr) << "a window to take the key";
  QWidget* focus = window->focusWidget();
  QTest::keyClick(focus != nullptr && focus->isEnabled() ? focus : window, Qt::Key_Return);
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

class HabitKeysTest : public MainDialogFixture {
 protected:
  // Opens the first game with the results' key rest on virtual time.
  void Open() {
    ASSERT_NO_FATAL_FAILURE(OpenAndWaitForInput(instant_));
    dialog_->SetKeyRestTimers([this] {
      auto timer = std::make_unique<VirtualKeyRestTimer>();
      rest_ = timer.get();
      return timer;
    });
    dialog_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
    // The search has returned, so that Done ends the game at the countdown's next step:
    // the habit's virtual time must not run ahead of a search thread slow to run.
    ASSERT_TRUE(ProcessEventsUntil([&] { return instant_.Searches().size() == 1 && !instant_.Searching(); }))
        << "the search to return";
  }

  // The answer by keyboard: the expression, Enter to "=", the value, Enter for Done.
  void AnswerByKeyboard() {
    auto* expression = Find<QLineEdit>(kIdExpressionEdit);
    auto* reported = Find<QLineEdit>(kIdReportedEdit);
    expression->setFocus();
    QTest::keyClicks(expression, QStringLiteral("2 + 3"));
    PressEnter();
    ASSERT_EQ(QApplication::focusWidget(), reported);
    QTest::keyClicks(reported, QStringLiteral("5"));
    PressEnter();
    ASSERT_FALSE(Find<QPushButton>(kIdDoneButton)->isEnabled()) << "Done pressed by Enter";
  }

  // Enter every 0.3 s while the game's time runs on with it, until `stop` holds or the
  // habit's time is over; the habit goes on inside a results dialog that shows.
  template <typename Stop>
  void HabitOnTheGamesTime(std::chrono::milliseconds& since, std::chrono::milliseconds until, Stop stop) {
    while (!stop() && since < until && !finished_) {
      PressEnter();
      clock_.AdvanceBy(static_cast<uint32_t>(kHabit.count()));
      since += kHabit;
      // Until the game sleeps on its next step again, or its end has shown the results.
      ASSERT_TRUE(ProcessEventsUntil([&] {
        const std::optional<uint32_t> next = clock_.NextDeadline();
        return stop() || finished_ || (next && *next > clock_.NowMs());
      })) << "the game to go on at " << since.count() << " ms";
    }
  }

  VirtualKeyRestTimer* rest_ = nullptr;
};

TEST_F(HabitKeysTest, EnterEveryThirdOfASecondAfterDoneNeitherAnswersTheResultsNorTheNextGame) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_NO_FATAL_FAILURE(AnswerByKeyboard());

  // Enter every 0.3 s from Done: the game's time runs on with it until the results
  // show, and the habit goes on inside them.
  std::chrono::milliseconds sinceDone{0};
  HabitInTheResults habit(sinceDone, rest_);
  ASSERT_NO_FATAL_FAILURE(HabitOnTheGamesTime(sinceDone, kHabitLasts, [&] { return habit.shown > 0; }));
  ASSERT_FALSE(finished_) << "a habit Enter closed the window";
  ASSERT_EQ(habit.shown, 1) << "the results of the game";
  EXPECT_TRUE(habit.stayedThroughTheHabit) << "the results were answered at " << sinceDone.count() << " ms";
  EXPECT_TRUE(habit.answeredByTheLastEnter) << "one Enter after a rest answers Yes";

  // The next game starts (the player stops its numbers) and nothing answered it.
  ASSERT_TRUE(ProcessEventsUntil([&] { return finished_ || Find<QPushButton>(kIdNumber0)->isEnabled(); }))
      << "the next game's draw";
  EXPECT_FALSE(finished_);
  EXPECT_EQ(habit.shown, 1) << "no results of a game not seen";
  EXPECT_FALSE(Find<QPushButton>(kIdDoneButton)->isEnabled()) << "nothing to answer before the draw";
}

// The day's puzzle comes next, drawn at once where the player expected numbers to
// stop: as its input opens the habit goes on (Enter every 0.3 s for 5 s), and neither
// ends nor answers the game. (During the draw itself Enter outside the push buttons
// closes the window, as it does before any Done.)
TEST_F(HabitKeysTest, EnterGoingOnAsADailyPuzzleDrawnAtOnceOpensItsInputNeverAnswersIt) {
  ASSERT_NO_FATAL_FAILURE(Open());
  dialog_->findChild<QAction*>(QStringLiteral("dailyPuzzleAction"))->trigger();
  ASSERT_NO_FATAL_FAILURE(AnswerByKeyboard());
  std::chrono::milliseconds sinceDone{0};
  HabitInTheResults habit(sinceDone, rest_);
  ASSERT_NO_FATAL_FAILURE(HabitOnTheGamesTime(sinceDone, kHabitLasts, [&] { return habit.shown > 0; }));
  ASSERT_EQ(habit.shown, 1);
  ASSERT_TRUE(habit.answeredByTheLastEnter);

  auto* expression = Find<QLineEdit>(kIdExpressionEdit);
  ASSERT_TRUE(RunTimeUntil([&] { return finished_ || expression->isEnabled(); })) << "the day's puzzle's input";
  ASSERT_FALSE(finished_);
  std::chrono::milliseconds intoTheNext{0};
  ASSERT_NO_FATAL_FAILURE(HabitOnTheGamesTime(intoTheNext, kHabitLasts, [] { return false; }));
  EXPECT_FALSE(finished_) << "a habit Enter closed the window";
  EXPECT_EQ(habit.shown, 1) << "no results of a game not seen";
  EXPECT_TRUE(expression->isEnabled()) << "the day's puzzle still takes its answer";
  EXPECT_TRUE(Find<QPushButton>(kIdDoneButton)->isEnabled());
  EXPECT_EQ(dialog_->findChild<QStatusBar*>()->currentMessage(),
            MessageText({Game::MessageKind::EnterNeedsAnswer, 0}))
      << "the status line says what Enter needs";
}

}  // namespace
}  // namespace App
