// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Once the player has pressed Done, an Enter or Space typed by habit while the
// computer still searches neither closes the window nor touches the game; Escape
// still closes at once.

#include <QCheckBox>
#include <QTest>
#include <QTreeWidget>

#include "MainDialogFixture.h"
#include "app/CMathEdit.h"

namespace App {
namespace {

class CommittedAnswerTest : public MainDialogFixture {
 protected:
  // Types an answer and commits it with Enter in the reported value, as a player does.
  void AnswerByKeyboard() {
    auto* edit = Find<CMathEdit>(kIdExpressionEdit);
    auto* reported = Find<QLineEdit>(kIdReportedEdit);
    edit->setFocus();
    QTest::keyClicks(edit, QString::number(Number(0)));
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(reported, QString::number(Number(0)));
    QTest::keyClick(reported, Qt::Key_Return);
    ASSERT_FALSE(Find<QPushButton>(kIdDoneButton)->isEnabled()) << "Enter in the reported value is Done";
  }
};

enum class Focus { AsLeftByDone, CheckBox, List };

struct HeldKey {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  Focus focus;  // AsLeftByDone: wherever the focus went after Done, at once
};

class HeldKeys : public CommittedAnswerTest, public testing::WithParamInterface<HeldKey> {};

TEST_P(HeldKeys, AfterDoneNeitherCloseNorToggle) {
  const HeldKey& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(OpenAndWaitForTheSearch());
  const bool listShown = c.focus == Focus::List;
  if (listShown) dialog_->ToggleSolutionsPanel();
  ASSERT_NO_FATAL_FAILURE(AnswerByKeyboard());
  auto* check = Find<QCheckBox>(kIdSolutionsCheck);
  QWidget* target = dialog_->focusWidget();
  if (c.focus == Focus::CheckBox) target = check;
  if (c.focus == Focus::List) target = Find<QTreeWidget>(kIdSolutionsList);
  if (target) target->setFocus();
  ASSERT_NE(target, nullptr);
  // Within the same moment as Done: no event has been served in between.
  QTest::keyClick(target, c.key, c.modifiers);
  QTest::keyClick(target, c.key, c.modifiers);
  QCoreApplication::processEvents();
  EXPECT_FALSE(finished_);
  EXPECT_TRUE(dialog_->isVisible());
  EXPECT_EQ(dialog_->SolutionsShown(), listShown) << "the list neither shown nor hidden";
  EXPECT_TRUE(searchUntilStopped_.Searching()) << "the game goes on";
  // The status line says what the game waits for.
  EXPECT_EQ(dialog_->findChild<QLabel*>(QStringLiteral("gameStatus"))->text(),
            QStringLiteral("Waiting for the computer\u2026 60 s"));

  // Escape is the close key and still closes at once.
  QTest::keyClick(dialog_->focusWidget() ? dialog_->focusWidget() : dialog_.get(), Qt::Key_Escape);
  EXPECT_TRUE(ProcessEventsUntil([&] { return finished_; })) << "Escape to close the window";
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldKeys,
                         testing::Values(HeldKey{"Enter", Qt::Key_Return, Qt::NoModifier, Focus::AsLeftByDone},
                                         HeldKey{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, Focus::AsLeftByDone},
                                         HeldKey{"Space", Qt::Key_Space, Qt::NoModifier, Focus::AsLeftByDone},
                                         HeldKey{"EnterOnTheCheckBox", Qt::Key_Return, Qt::NoModifier, Focus::CheckBox},
                                         HeldKey{"SpaceOnTheCheckBox", Qt::Key_Space, Qt::NoModifier, Focus::CheckBox},
                                         HeldKey{"EnterOnTheList", Qt::Key_Return, Qt::NoModifier, Focus::List}),
                         [](const testing::TestParamInfo<HeldKey>& info) { return std::string(info.param.name); });

// Before Done the keys keep their described meaning: Enter on the check box closes.
TEST_F(CommittedAnswerTest, BeforeDoneEnterOnTheCheckBoxStillCloses) {
  ASSERT_NO_FATAL_FAILURE(OpenAndWaitForTheSearch());
  auto* check = Find<QCheckBox>(kIdSolutionsCheck);
  check->setFocus();
  QTest::keyClick(check, Qt::Key_Space);
  EXPECT_TRUE(dialog_->SolutionsShown());
  QTest::keyClick(check, Qt::Key_Return);
  EXPECT_TRUE(ProcessEventsUntil([&] { return finished_; })) << "Enter on the check box to close the window";
}

}  // namespace
}  // namespace App
