// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs that open at a game's end take a key only once the keyboard has rested:
// the game's results, the day's puzzle's and the practice result, through the real
// dialogs, on virtual time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "VirtualKeyRestTimer.h"
#include "app/ControlIds.h"
#include "app/GameResultsDialog.h"
#include "app/KeyGuardedDialog.h"
#include "app/PracticeResultsDialog.h"
#include "game/GameResult.h"
#include "game/PlayedGame.h"  // tests/game: the played game of the game tests
#include "game/PracticeVerdict.h"
#include "game/Verdict.h"

namespace App {
namespace {

using namespace std::chrono_literals;

Game::GameResult PlayedGame() {
  return TestSupport::PlayedGame{false, true, 495, 495, "(5 * 100) - 7", 493, 497, u"5 * 100 - 5"}.Result();
}

Game::Verdict DailyVerdict() {
  Game::Verdict verdict = Game::Judge(PlayedGame());
  Game::DailyOutcome daily;
  daily.date = std::chrono::year{2026} / 12 / 25;
  daily.counted = true;
  daily.shareLine = "Reckora daily 2026-12-25";
  verdict.daily = daily;
  return verdict;
}

struct DialogKind {
  const char* name;
  std::function<std::unique_ptr<KeyGuardedDialog>(std::unique_ptr<KeyRestTimer>)> make;

  // Names the case in test listings (instead of its bytes).
  friend void PrintTo(const DialogKind& kind, std::ostream* os) { *os << kind.name; }
};

const DialogKind kKinds[] = {
    {"GameResults",
     [](std::unique_ptr<KeyRestTimer> rest) {
       return std::make_unique<GameResultsDialog>(Game::Judge(PlayedGame()), nullptr, std::move(rest));
     }},
    {"DailyResults",
     [](std::unique_ptr<KeyRestTimer> rest) {
       return std::make_unique<GameResultsDialog>(DailyVerdict(), nullptr, std::move(rest));
     }},
    {"PracticeResult",
     [](std::unique_ptr<KeyRestTimer> rest) {
       return std::make_unique<PracticeResultsDialog>(Game::JudgePractice(PlayedGame()), nullptr, std::move(rest));
     }},
};

// One dialog shown, on a rest of virtual time; each key goes where the keyboard's
// would: to the widget with the focus, or the dialog itself.
class KeyRest : public testing::TestWithParam<DialogKind> {
 protected:
  void SetUp() override {
    auto rest = std::make_unique<VirtualKeyRestTimer>();
    rest_ = rest.get();
    dialog_ = GetParam().make(std::move(rest));
    QObject::connect(dialog_.get(), &QDialog::finished, [this](int result) { finished_ = result; });
    dialog_->show();
    dialog_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
  }

  QWidget* KeyTarget() const {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && dialog_->isAncestorOf(focus) ? focus : dialog_.get();
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(KeyTarget(), key, modifiers);
  }
  // A key held down: the press, then presses that the keyboard repeats.
  void Hold(Qt::Key key, int repeats) {
    QTest::simulateEvent(KeyTarget(), true, key, Qt::NoModifier, TextOf(key), false);
    Repeat(key, repeats);
  }
  void Repeat(Qt::Key key, int repeats) {
    for (int i = 0; i < repeats; ++i) QTest::simulateEvent(KeyTarget(), true, key, Qt::NoModifier, TextOf(key), true);
  }
  void Release(Qt::Key key) { QTest::simulateEvent(KeyTarget(), false, key, Qt::NoModifier, TextOf(key), false); }
  static QString TextOf(Qt::Key key) { return key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"); }

  VirtualKeyRestTimer* rest_ = nullptr;
  std::unique_ptr<KeyGuardedDialog> dialog_;
  std::optional<int> finished_;
};

// The habit of a player who presses Enter every 0.3 s after Done.
TEST_P(KeyRest, EnterEveryThirdOfASecondNeverAnswersThenARestAndOneEnterIsYes) {
  for (auto elapsed = 0ms; elapsed < 5000ms; elapsed += 300ms) {
    Press(Qt::Key_Return);
    rest_->AdvanceBy(300ms);
    ASSERT_FALSE(finished_) << "answered at " << elapsed.count() << " ms";
  }
  EXPECT_TRUE(dialog_->isVisible());
  EXPECT_TRUE(dialog_->KeyGuarded());

  rest_->AdvanceBy(KeyGuardedDialog::kKeyRest - 300ms - 1ms);
  EXPECT_TRUE(dialog_->KeyGuarded()) << "the rest runs from the last press";
  rest_->AdvanceBy(1ms);
  EXPECT_FALSE(dialog_->KeyGuarded());
  EXPECT_FALSE(finished_) << "a key pressed during the rest answers later";
  Press(Qt::Key_Return);
  ASSERT_TRUE(finished_);
  EXPECT_EQ(*finished_, QDialog::Accepted);
}

TEST_P(KeyRest, EveryKindOfKeyStartsTheRestAgainAndAnswersNothing) {
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Enter, Qt::Key_Y, Qt::Key_Tab, Qt::Key_H}) {
    rest_->AdvanceBy(KeyGuardedDialog::kKeyRest - 1ms);
    Press(key);
    Press(key, Qt::AltModifier);
  }
  // The mnemonics (Copy result, Another draw, Leave practice) are held back too.
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  for (const Qt::Key key : {Qt::Key_C, Qt::Key_A, Qt::Key_L}) Press(key, Qt::AltModifier);
  rest_->AdvanceBy(KeyGuardedDialog::kKeyRest - 1ms);
  EXPECT_FALSE(finished_);
  EXPECT_TRUE(dialog_->KeyGuarded());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
  for (QPushButton* button : dialog_->findChildren<QPushButton*>()) {
    EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
  }
  rest_->AdvanceBy(1ms);
  EXPECT_FALSE(dialog_->KeyGuarded());
  for (QPushButton* button : dialog_->findChildren<QPushButton*>()) {
    EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
  }
  Press(Qt::Key_Space);  // the default button has the focus
  ASSERT_TRUE(finished_);
  EXPECT_EQ(*finished_, QDialog::Accepted);
}

TEST_P(KeyRest, AKeyHeldDownNeverAnswersNorDoesItsRepeat) {
  // Held from the game into the dialog: its repeats keep the rest from ending.
  Hold(Qt::Key_Return, 10);
  rest_->AdvanceBy(KeyGuardedDialog::kKeyRest - 1ms);
  Repeat(Qt::Key_Return, 1);
  rest_->AdvanceBy(KeyGuardedDialog::kKeyRest - 1ms);
  EXPECT_TRUE(dialog_->KeyGuarded());
  rest_->AdvanceBy(1ms);
  ASSERT_FALSE(dialog_->KeyGuarded());
  // Still held after the rest: its repeats, and letting it go, answer nothing.
  Repeat(Qt::Key_Return, 5);
  Release(Qt::Key_Return);
  // Nor does a Space whose press came before the rest's end: only its repeats and its
  // release come after.
  Repeat(Qt::Key_Space, 5);
  Release(Qt::Key_Space);
  // Nor a mnemonic's repeats (Copy result's, Leave practice's).
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  for (const Qt::Key key : {Qt::Key_C, Qt::Key_L}) {
    QTest::simulateEvent(KeyTarget(), true, key, Qt::AltModifier, QString(), true);
  }
  QCoreApplication::processEvents();
  EXPECT_FALSE(finished_);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
  for (const QPushButton* button : dialog_->findChildren<QPushButton*>()) {
    EXPECT_FALSE(button->isDown()) << button->text().toStdString() << " is being clicked";
  }
  Press(Qt::Key_Return);  // a deliberate press
  ASSERT_TRUE(finished_);
  EXPECT_EQ(*finished_, QDialog::Accepted);
}

TEST_P(KeyRest, EscapeIsNeverHeldBack) {
  Press(Qt::Key_Return);
  rest_->AdvanceBy(100ms);
  Press(Qt::Key_Escape);
  ASSERT_TRUE(finished_);
  EXPECT_EQ(*finished_, QDialog::Rejected);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, KeyRest, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<DialogKind>& info) { return std::string(info.param.name); });

TEST(KeyRestTimer, TheWindowsRestIsSevenTenthsOfASecondOnAQTimerThatEndsTheGuard) {
  const QtKeyRestTimer standard(KeyGuardedDialog::kKeyRest);
  EXPECT_EQ(standard.Rest(), 700ms);

  // A rest of a millisecond, so that the real timer runs without a real wait.
  GameResultsDialog dialog(Game::Judge(PlayedGame()), nullptr, std::make_unique<QtKeyRestTimer>(1ms));
  QTimer::singleShot(0, &dialog, [&] {
    EXPECT_TRUE(dialog.KeyGuarded());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.KeyGuarded(); }, 5000));
    QTest::keyClick(&dialog, Qt::Key_Return);
  });
  QTimer::singleShot(10000, &dialog, [&] { dialog.done(-1); });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

}  // namespace
}  // namespace App
