// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowChrome.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QMenuBar>
#include <QDialogButtonBox>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <memory>

#include "ReckoraVersion.h"
#include "app/AppTranslations.h"
#include "app/MainMenu.h"
#include "app/WindowFrame.h"

namespace App {
namespace {

using Game::StrengthLevel;

QString NoteText(const QWidget& note) {
  const auto* text = note.findChild<QTextBrowser*>(QStringLiteral("noteText"));
  return text == nullptr ? QStringLiteral("<no text>") : text->toPlainText();
}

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
  EXPECT_EQ(status.geometry(), QRect(0, 200 - bottom, 300, bottom));
  // The frame tells its heights; the window's owner of positions places the controls
  // between the two and makes the window taller: the frame moves neither.
  EXPECT_EQ(chrome_->Frame().Top(), top);
  EXPECT_EQ(chrome_->Frame().Bottom(), bottom);
  EXPECT_TRUE(chrome_->Frame().IsFrame(&bar));
  EXPECT_TRUE(chrome_->Frame().IsFrame(&status));
  EXPECT_FALSE(chrome_->Frame().IsFrame(control_));
  EXPECT_EQ(control_->geometry(), QRect(10, 20, 80, 30));
  EXPECT_EQ(window_->size(), QSize(300, 200));

  // Framed once: a second call changes nothing.
  chrome_->FrameControls();
  EXPECT_EQ(window_->findChildren<WindowFrame*>().size(), 1);
  EXPECT_EQ(control_->geometry(), QRect(10, 20, 80, 30));

  // The window's size changes (the solutions list): the bar stays as wide and the
  // line follows the bottom edge.
  window_->show();
  window_->setFixedSize(400, 400);
  EXPECT_EQ(bar.geometry(), QRect(0, 0, 400, top));
  EXPECT_EQ(status.geometry(), QRect(0, 400 - bottom, 400, bottom));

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
  auto* rules = window_->findChild<QDialog*>(QStringLiteral("howToPlay"));
  ASSERT_NE(rules, nullptr);
  EXPECT_TRUE(rules->isVisible());
  EXPECT_FALSE(rules->isModal());  // the game goes on beside it
  const QString text = NoteText(*rules);
  EXPECT_TRUE(text.contains(QStringLiteral("60 seconds")));
  // How the keyboard stops the rolling numbers, and what a streak is.
  EXPECT_TRUE(text.contains(QStringLiteral("stop each with a click, Enter or Space"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("streak is the games you won in a row"))) << text.toStdString();
  // Asked again, the open one comes to the front: never a second one.
  QTest::keyClick(window_.get(), Qt::Key_F1);
  EXPECT_EQ(window_->findChildren<QDialog*>(QStringLiteral("howToPlay")).size(), 1);

  window_->findChild<QAction*>(QStringLiteral("aboutAction"))->trigger();
  auto* about = window_->findChild<QDialog*>(QStringLiteral("about"));
  ASSERT_NE(about, nullptr);
  const QString aboutText = NoteText(*about);
  EXPECT_TRUE(aboutText.contains(QStringLiteral("Reckora %1").arg(QString::fromUtf8(Reckora::kVersion))));
  EXPECT_TRUE(aboutText.contains(QStringLiteral("GPL-3.0-or-later")));
  EXPECT_TRUE(aboutText.contains(QStringLiteral("https://github.com/reckora/reckora")));
  EXPECT_EQ(about->windowTitle(), QStringLiteral("About Reckora"));
  EXPECT_FALSE(about->isModal());
}

// How to play fits the screen, its Close button on it, however large the text is
// drawn: its text scrolls inside it. Run as well with QT_FONT_DPI=144 and with
// QT_SCALE_FACTOR=2 (tests/app/CMakeLists.txt), in English and in German.
class HelpWindowFit : public WindowChromeTest, public testing::WithParamInterface<QLocale::Language> {};

TEST_P(HelpWindowFit, HowToPlayAndItsCloseButtonAreOnTheScreen) {
  const AppTranslations translations{QLocale(GetParam())};
  Open();
  window_->show();
  window_->findChild<QAction*>(QStringLiteral("howToPlayAction"))->trigger();
  auto* rules = window_->findChild<QDialog*>(QStringLiteral("howToPlay"));
  ASSERT_NE(rules, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(rules));
  const QRect available = rules->screen()->availableGeometry();
  EXPECT_TRUE(available.contains(rules->frameGeometry()))
      << "frame " << rules->frameGeometry().width() << "x" << rules->frameGeometry().height() << " on "
      << available.width() << "x" << available.height();
  const auto* close = rules->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(available.contains(QRect(close->mapToGlobal(QPoint(0, 0)), close->size())));
  EXPECT_TRUE(close->isVisible());
  // The whole text can be read: what the window has no room for scrolls.
  auto* text = rules->findChild<QTextBrowser*>(QStringLiteral("noteText"));
  ASSERT_NE(text, nullptr);
  const int hidden = int(text->document()->size().height()) - text->viewport()->height();
  EXPECT_GE(text->verticalScrollBar()->maximum(), hidden);
  EXPECT_TRUE(rules->rect().contains(QRect(text->mapTo(rules, QPoint(0, 0)), text->size())));
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpWindowFit, testing::Values(QLocale::English, QLocale::German),
                         [](const testing::TestParamInfo<QLocale::Language>& info) {
                           return QLocale::languageToString(info.param).toStdString();
                         });

}  // namespace
}  // namespace App
