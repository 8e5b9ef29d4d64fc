// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of practice: each step of a hint as it appears, and the
// practice result's values with their labels; and the result's keys.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QMap>
#include <QMenuBar>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "AccessibilityEvents.h"
#include "MainDialogFixture.h"
#include "VirtualKeyRestTimer.h"
#include "app/AppTranslations.h"
#include "app/PracticeResultsDialog.h"
#include "game/GameResult.h"
#include "game/PracticeVerdict.h"

namespace App {
namespace {

// Checks what practice offers a screen reader and the keyboard, first in the main window and then
// in the result dialog. The window tests let OpenAndReachPractice bring dialog_ into a practice
// draw, then look up widgets by object name, so those names must stay as they are. The result
// tests need no main window: they build a PracticeResultsDialog from what JudgePractice makes of
// Answered().
class PracticeHintAccessibility : public MainDialogFixture {};

TEST_F(PracticeHintAccessibility, EachStepIsAnnouncedAsItAppears) {
  // A fatal failure inside a helper only leaves the helper; the wrapper ends the test too, before
  // dialog_ is used.
  ASSERT_NO_FATAL_FAILURE(OpenAndReachPractice());
  auto* steps = dialog_->findChild<QLabel*>(QStringLiteral("practiceSteps"));
  auto* hint = dialog_->findChild<QPushButton*>(QStringLiteral("hintButton"));
  ASSERT_NE(steps, nullptr);
  ASSERT_NE(hint, nullptr);
  AccessibilityEvents events;
  int shown = 0;
  // Relies on the button disabling itself once there is no further step.
  while (hint->isEnabled()) {
    SCOPED_TRACE(shown);
    // Forgets the earlier clicks' events, so the count below belongs to this step alone.
    events.Clear();
    QTest::mouseClick(hint, Qt::LeftButton);
    ++shown;
    const QStringList lines = steps->text().split(QLatin1Char('\n'));
    // The name carries every line shown, the newest with them.
    const QString name = AccessibleText(steps, QAccessible::Name);
    EXPECT_TRUE(name.startsWith(QStringLiteral("Steps of a best possible answer: "))) << name.toStdString();
    EXPECT_TRUE(name.endsWith(lines.last())) << name.toStdString();
    EXPECT_GE(events.Count(steps, QAccessible::NameChanged), 1);
    // Fatal on purpose: a button that stays enabled ends the test at the tenth click instead of
    // looping forever.
    ASSERT_LT(shown, 10) << "Hint never ends";
  }
}

// In a practice draw, in English and in German: every underlined letter of the window
// (menus, buttons, the check box) is its own, and the hint shows none but names its
// key, H, which works without Alt.
class PracticeWindowKeys : public MainDialogFixture, public testing::WithParamInterface<QLocale::Language> {
 protected:
  // The translations come before the base set-up, so that any text made there is already in the
  // tested language.
  void SetUp() override {
    translations_ = std::make_unique<AppTranslations>(QLocale(GetParam()));
    MainDialogFixture::SetUp();
  }
  // The reverse of SetUp: the window goes while its translations still live.
  void TearDown() override {
    dialog_.reset();
    translations_.reset();
  }
  std::unique_ptr<AppTranslations> translations_;
};

TEST_P(PracticeWindowKeys, EveryMnemonicIsItsOwnAndTheHintNamesItsKey) {
  ASSERT_NO_FATAL_FAILURE(OpenAndReachPractice());
  QMap<QKeySequence, QString> taken;
  // Texts without a mnemonic give an empty key and are skipped. For example, "&New" and "&Next"
  // would both give Alt+N: the second one fails, and the message names both.
  const auto take = [&taken](const QString& text) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (key.isEmpty()) return;
    EXPECT_FALSE(taken.contains(key)) << text.toStdString() << " and " << taken.value(key).toStdString() << " share "
                                      << key.toString().toStdString();
    taken.insert(key, text);
  };
  // Only the titles on the bar count here, not the entries inside the menus.
  for (QAction* menu : dialog_->findChild<QMenuBar*>()->actions()) take(menu->text());
  for (QAbstractButton* button : dialog_->findChildren<QAbstractButton*>()) {
    // A hidden button doesn't compete for its letter, so it may share one with a button on show.
    if (button->isVisible()) take(button->text());
  }
  auto* hint = dialog_->findChild<QPushButton*>(QStringLiteral("hintButton"));
  EXPECT_TRUE(QKeySequence::mnemonic(hint->text()).isEmpty()) << hint->text().toStdString();
  EXPECT_TRUE(hint->toolTip().contains(QStringLiteral("(H)"))) << hint->toolTip().toStdString();
  auto* steps = dialog_->findChild<QLabel*>(QStringLiteral("practiceSteps"));
  // Before the first hint the label holds the prompt. Comparing with the button's own text keeps
  // the check free of any one language.
  EXPECT_TRUE(steps->text().startsWith(hint->text() + QStringLiteral(" (H)"))) << steps->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, PracticeWindowKeys, testing::Values(QLocale::English, QLocale::German),
                         [](const testing::TestParamInfo<QLocale::Language>& info) {
                           return QLocale::languageToString(info.param).toStdString();
                         });

// A valid answer whose value and reported number agree, since 4 * 125 - 5 = 495. bestText and
// bestValue come out joined in the dialog as "(4*125) = 500".
Game::GameResult Answered() {
  Game::GameResult result;
  result.valid = true;
  result.value = 495;
  result.reported = 495;
  result.target = 497;
  result.numbers = {4, 1, 9, 9, 25, 100};
  result.playerText = u"4 * 125 - 5";
  result.bestText = "(4*125)";
  result.bestValue = 500;
  return result;
}

TEST(PracticeResultAccessibility, EachValueIsNamedWithItsLabel) {
  const PracticeResultsDialog dialog(Game::JudgePractice(Answered()));
  QStringList names;
  // The list is searched for whole names, so a label and its value must be read as one text, not
  // as two neighbours.
  for (QLabel* label : dialog.findChildren<QLabel*>()) names << AccessibleText(label, QAccessible::Name);
  for (const char* expected : {"Numbers: 4 1 9 9 25 100", "Target: 497", "Your expression: 4 * 125 - 5",
                               "Best possible answer: (4*125) = 500"}) {
    EXPECT_TRUE(names.contains(QString::fromUtf8(expected)))
        << expected << " among " << names.join(" | ").toStdString();
  }
}

// Alt+A and Alt+L answer once the keyboard has rested, as Enter and Escape do.
TEST(PracticeResultKeys, AnotherDrawAndLeavePracticeHaveTheirKeys) {
  for (const auto& [key, answer] : {std::pair{Qt::Key_A, QDialog::Accepted}, std::pair{Qt::Key_L, QDialog::Rejected}}) {
    auto rest = std::make_unique<VirtualKeyRestTimer>();
    // The dialog takes ownership of the timer below; this pointer stays behind to move its clock
    // and is good only while the dialog lives.
    VirtualKeyRestTimer* timer = rest.get();
    PracticeResultsDialog dialog(Game::JudgePractice(Answered()), nullptr, std::move(rest));
    EXPECT_EQ(QKeySequence::mnemonic(dialog.AnotherDraw().text()), QKeySequence(Qt::ALT | Qt::Key_A));
    EXPECT_EQ(QKeySequence::mnemonic(dialog.LeavePractice().text()), QKeySequence(Qt::ALT | Qt::Key_L));
    // Empty until the dialog finishes, because Rejected is 0 and a plain int couldn't tell it from
    // no answer.
    std::optional<int> finished;
    QObject::connect(&dialog, &QDialog::finished, [&](int result) { finished = result; });
    dialog.show();
    dialog.activateWindow();
    // Without an active window there is no focus widget to send the key to, and the mnemonics
    // wouldn't fire.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Virtual time passes the rest period at once, without a real wait.
    timer->AdvanceBy(KeyGuardedDialog::kKeyRest);
    ASSERT_FALSE(dialog.KeyGuarded());
    QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
    // A mnemonic presses the button with a short animation, so the click comes after keyClick has
    // returned.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.has_value(); }, 2000)) << "the mnemonic's click";
    EXPECT_EQ(*finished, answer);
  }
}

}  // namespace
}  // namespace App
