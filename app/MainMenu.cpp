// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <iterator>

namespace App {

namespace {

// Each level's name, and its menu item with a mnemonic of its own, in level order.
struct StrengthTexts {
  const char* title;
  const char* menuText;
};

// A level's numeric value is the row index, so the rows must keep the enum's order.
// QT_TRANSLATE_NOOP only marks the strings for translation; the lookup happens later and must use
// the same context, "App::MainMenu".
constexpr StrengthTexts kStrengthTexts[] = {
    {QT_TRANSLATE_NOOP("App::MainMenu", "Easy"), QT_TRANSLATE_NOOP("App::MainMenu", "&Easy")},
    {QT_TRANSLATE_NOOP("App::MainMenu", "Medium"), QT_TRANSLATE_NOOP("App::MainMenu", "&Medium")},
    {QT_TRANSLATE_NOOP("App::MainMenu", "Standard"), QT_TRANSLATE_NOOP("App::MainMenu", "&Standard")},
    {QT_TRANSLATE_NOOP("App::MainMenu", "Expert"), QT_TRANSLATE_NOOP("App::MainMenu", "E&xpert")},
};
// Catches a level added without its texts, but compares counts only: two swapped rows would still
// compile.
static_assert(std::size(kStrengthTexts) == Game::kStrengthLevels.size());

// The index is not range-checked, so the level must be a real one: value 3 picks the fourth and
// last row.
const StrengthTexts& TextsOf(Game::StrengthLevel level) { return kStrengthTexts[static_cast<std::size_t>(level)]; }

QString StrengthMenuText(Game::StrengthLevel level) {
  return QCoreApplication::translate("App::MainMenu", TextsOf(level).menuText);
}

}  // namespace

QString StrengthTitle(Game::StrengthLevel level) {
  return QCoreApplication::translate("App::MainMenu", TextsOf(level).title);
}

// The window is the parent of both this object and the bar, so it deletes them.
MainMenu::MainMenu(QWidget& window, Game::StrengthLevel level) : QObject(&window), bar_(new QMenuBar(&window)) {
  bar_->setObjectName(QStringLiteral("menuBar"));
  bar_->setAccessibleName(tr("Menu bar"));

  QMenu* game = bar_->addMenu(tr("&Game"));
  // Always offered: a game is always under way (the first starts with the window), so
  // the choice is for the next one, as the strength's is.
  daily_ = game->addAction(tr("&Daily puzzle"));
  daily_->setObjectName(QStringLiteral("dailyPuzzleAction"));
  daily_->setCheckable(true);
  daily_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  daily_->setShortcutContext(Qt::WindowShortcut);
  // triggered comes from the player's choice or the shortcut, not from setChecked(), so code can
  // update the check mark without this signal being sent. Its argument is the new checked state.
  connect(daily_, &QAction::triggered, this, &MainMenu::dailyPuzzleChosen);
  // Each picks the puzzle of the next game, as the daily item does.
  QAction* archive = game->addAction(tr("Puzzle &archive..."));
  archive->setObjectName(QStringLiteral("puzzleArchiveAction"));
  connect(archive, &QAction::triggered, this, &MainMenu::archiveRequested);
  QAction* own = game->addAction(tr("Your own &numbers..."));
  own->setObjectName(QStringLiteral("ownNumbersAction"));
  connect(own, &QAction::triggered, this, &MainMenu::ownNumbersRequested);
  pause_ = game->addAction(tr("&Pause"));
  pause_->setObjectName(QStringLiteral("pauseAction"));
  pause_->setCheckable(true);
  pause_->setEnabled(false);
  // The first key of the list is the primary one, which the menu shows; the second works as well.
  // Neither does anything while the action is disabled.
  pause_->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
  pause_->setShortcutContext(Qt::WindowShortcut);
  connect(pause_, &QAction::triggered, this, &MainMenu::pauseRequested);
  // The mnemonic is C because P already belongs to Pause in this menu. No signal of this class
  // reports the item; it is reached through PracticeAction().
  practice_ = game->addAction(tr("Pra&ctice"));
  practice_->setObjectName(QStringLiteral("practiceAction"));
  practice_->setCheckable(true);
  QAction* statistics = game->addAction(tr("&Statistics..."));
  statistics->setObjectName(QStringLiteral("statisticsAction"));
  connect(statistics, &QAction::triggered, this, &MainMenu::statisticsRequested);
  game->addSeparator();
  QAction* quit = game->addAction(tr("&Quit"));
  quit->setObjectName(QStringLiteral("quitAction"));
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  quit->setShortcutContext(Qt::WindowShortcut);
  connect(quit, &QAction::triggered, this, &MainMenu::quitRequested);

  // Alt+S is the solutions check box's.
  QMenu* settings = bar_->addMenu(tr("Se&ttings"));
  QMenu* strength = settings->addMenu(tr("Computer &strength"));
  auto* group = new QActionGroup(this);
  // Checking one level unchecks the one before, and the player cannot uncheck the current level by
  // clicking it.
  group->setExclusive(true);
  for (std::size_t i = 0; i < Game::kStrengthLevels.size(); ++i) {
    const Game::StrengthLevel each = Game::kStrengthLevels[i];
    QAction* action = strength->addAction(StrengthMenuText(each));
    // Built from the level's name rather than its translated text, so it stays the same in every
    // language. Only the pointer is passed, so the name must be null-terminated.
    action->setObjectName(QStringLiteral("strength_") + QString::fromUtf8(Game::StrengthLevelName(each).data()));
    action->setCheckable(true);
    action->setChecked(each == level);
    group->addAction(action);
    // The level is captured by value because the loop variable is gone when the signal arrives.
    // Picking the level that is already checked sends the signal again.
    connect(action, &QAction::triggered, this, [this, each] { emit strengthChosen(each); });
    // Stored by position but read by enum value in StrengthAction(), so kStrengthLevels must list
    // the levels in the order of their values.
    strength_[i] = action;
  }

  QMenu* help = bar_->addMenu(tr("&Help"));
  QAction* howToPlay = help->addAction(tr("&How to play"));
  howToPlay->setObjectName(QStringLiteral("howToPlayAction"));
  howToPlay->setShortcut(QKeySequence(Qt::Key_F1));
  howToPlay->setShortcutContext(Qt::WindowShortcut);
  connect(howToPlay, &QAction::triggered, this, &MainMenu::howToPlayRequested);
  QAction* about = help->addAction(tr("&About Reckora"));
  about->setObjectName(QStringLiteral("aboutAction"));
  connect(about, &QAction::triggered, this, &MainMenu::aboutRequested);

  // The shortcuts work while the menus are closed: the window carries the actions.
  window.addAction(daily_);
  // The four actions added here are the ones with shortcuts; a new item with a shortcut needs the
  // same call.
  window.addAction(pause_);
  window.addAction(quit);
  window.addAction(howToPlay);
}

// Calling setChecked() on the result moves the radio mark without emitting strengthChosen, which
// is how MatchView::Draw() shows the next game's level without choosing it again.
QAction& MainMenu::StrengthAction(Game::StrengthLevel level) const {
  return *strength_[static_cast<std::size_t>(level)];
}

}  // namespace App
