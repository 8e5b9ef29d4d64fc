// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowChrome.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <memory>

#include "ReckoraVersion.h"
#include "app/MainMenu.h"

namespace App {
namespace {

using Game::StrengthLevel;

class WindowChromeTest : public testing::Test {
 protected:
  void TearDown() override {
    chrome_ = nullptr;
    window_.reset();
  }

  // A fixed-size window with one control, as the main dialog is, framed by the chrome.
  void Open(StrengthLevel level = StrengthLevel::Standard) {
    window_ = std::make_unique<QDialog>();
    control_ = new QPushButton(QStringLiteral("control"), window_.get());
    control_->setGeometry(10, 20, 80, 30);
    window_->setFixedSize(300, 200);
    chrome_ = new WindowChrome(*window_, level, [this] { ++quits_; });
    chrome_->FrameControls();
  }

  QAction& Strength(StrengthLevel level) const { return chrome_->Menu().StrengthAction(level); }

  std::unique_ptr<QDialog> window_;
  QPushButton* control_ = nullptr;
  WindowChrome* chrome_ = nullptr;  // a child of the window
  int quits_ = 0;
};

TEST_F(WindowChromeTest, TheMenuBarIsAboveTheControlsAndTheStatusLineBelow) {
  Open();
  QMenuBar& bar = chrome_->Menu().Bar();
  QStatusBar& status = chrome_->StatusLine();
  EXPECT_EQ(window_->findChild<QMenuBar*>(), &bar);
  EXPECT_EQ(window_->findChild<QStatusBar*>(), &status);
  const int top = bar.height();
  const int bottom = status.height();
  EXPECT_GT(top, 0);
  EXPECT_GT(bottom, 0);
  EXPECT_EQ(bar.geometry(), QRect(0, 0, 300, top));
  EXPECT_EQ(control_->geometry(), QRect(10, 20 + top, 80, 30));
  EXPECT_EQ(window_->size(), QSize(300, 200 + top + bottom));
  EXPECT_EQ(status.geometry(), QRect(0, 200 + top, 300, bottom));

  // Framed once: a second call moves nothing again.
  chrome_->FrameControls();
  EXPECT_EQ(control_->geometry(), QRect(10, 20 + top, 80, 30));
  EXPECT_EQ(window_->size(), QSize(300, 200 + top + bottom));

  // The window's height changes (the solutions list): the line follows the bottom edge.
  window_->show();
  window_->setFixedSize(300, 400);
  EXPECT_EQ(status.geometry(), QRect(0, 400 - bottom, 300, bottom));

  QStringList menus;
  for (QAction* action : bar.actions()) menus << action->text();
  // Alt+S stays the solutions check box's.
  EXPECT_EQ(menus, QStringList({QStringLiteral("&Game"), QStringLiteral("Se&ttings"), QStringLiteral("&Help")}));
  EXPECT_FALSE(bar.accessibleName().isEmpty());
  EXPECT_EQ(status.accessibleName(), QStringLiteral("Status line"));
}

// The strength is one of four radio items, the level the chrome was built with checked
// (the chosen one, as a restart reads it from the settings).
class WindowChromeStrength : public WindowChromeTest, public testing::WithParamInterface<StrengthLevel> {};

TEST_P(WindowChromeStrength, IsARadioItemWithTheGivenLevelChecked) {
  Open(GetParam());
  QActionGroup* group = Strength(StrengthLevel::Easy).actionGroup();
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(group->isExclusive());
  QStringList titles;
  for (const StrengthLevel level : Game::kStrengthLevels) {
    EXPECT_EQ(Strength(level).actionGroup(), group);
    EXPECT_TRUE(Strength(level).isCheckable());
    EXPECT_EQ(Strength(level).isChecked(), level == GetParam()) << StrengthTitle(level).toStdString();
    titles << Strength(level).text();
  }
  // Each with a mnemonic of its own.
  EXPECT_EQ(titles, QStringList({QStringLiteral("&Easy"), QStringLiteral("&Medium"), QStringLiteral("&Standard"),
                                 QStringLiteral("E&xpert")}));

  // Another choice moves the check.
  const StrengthLevel other = GetParam() == StrengthLevel::Easy ? StrengthLevel::Expert : StrengthLevel::Easy;
  Strength(other).trigger();
  EXPECT_TRUE(Strength(other).isChecked());
  EXPECT_FALSE(Strength(GetParam()).isChecked());
}

INSTANTIATE_TEST_SUITE_P(Levels, WindowChromeStrength, testing::ValuesIn(Game::kStrengthLevels),
                         [](const testing::TestParamInfo<StrengthLevel>& info) {
                           return StrengthTitle(info.param).toStdString();
                         });

TEST_F(WindowChromeTest, QuitAndTheHelpWindowsComeFromTheMenuAndTheirKeys) {
  Open();
  window_->show();
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get())) << "the window to become active";

  QTest::keyClick(window_.get(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(quits_, 1);
  window_->findChild<QAction*>(QStringLiteral("quitAction"))->trigger();
  EXPECT_EQ(quits_, 2);

  QTest::keyClick(window_.get(), Qt::Key_F1);
  auto* rules = window_->findChild<QMessageBox*>(QStringLiteral("howToPlay"));
  ASSERT_NE(rules, nullptr);
  EXPECT_TRUE(rules->isVisible());
  EXPECT_FALSE(rules->isModal());  // the game goes on beside it
  EXPECT_TRUE(rules->text().contains(QStringLiteral("60 seconds")));
  // Asked again, the open one comes to the front: never a second one.
  QTest::keyClick(window_.get(), Qt::Key_F1);
  EXPECT_EQ(window_->findChildren<QMessageBox*>(QStringLiteral("howToPlay")).size(), 1);

  window_->findChild<QAction*>(QStringLiteral("aboutAction"))->trigger();
  auto* about = window_->findChild<QMessageBox*>(QStringLiteral("about"));
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->text().contains(QStringLiteral("<b>Reckora %1</b>").arg(QString::fromUtf8(Reckora::kVersion))));
  EXPECT_TRUE(about->text().contains(QStringLiteral("GPL-3.0-or-later")));
  EXPECT_TRUE(about->text().contains(QStringLiteral("https://github.com/reckora/reckora")));
  EXPECT_EQ(about->windowTitle(), QStringLiteral("About Reckora"));
  EXPECT_FALSE(about->isModal());
}

}  // namespace
}  // namespace App
