// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowChrome.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ReckoraVersion.h"
#include "app/DialogUnits.h"
#include "app/MainMenu.h"
#include "app/ScreenFitting.h"
#include "app/WindowFrame.h"

namespace App {
namespace {

// How QStatusBar places the text of a message: a few pixels from its left edge, and a
// few short of its right edge or of the first permanent widget shown.
constexpr int kNoticeLeftPx = 6;
constexpr int kNoticeRightPx = 12;
constexpr int kNoticeGapPx = 2;

// A small window of text beside the main window, not modal: the game goes on. Its
// text scrolls inside it, so that the window and its Close button fit any screen.
QWidget* ShowNote(QWidget& parent, const QString& title, const QString& text, const QString& name) {
  auto* note = new QDialog(&parent);
  note->setObjectName(name);
  note->setWindowTitle(title);
  note->setAccessibleName(title);
  note->setAttribute(Qt::WA_DeleteOnClose);
  note->setModal(false);

  auto* view = new QTextBrowser(note);
  view->setObjectName(QStringLiteral("noteText"));
  view->setAccessibleName(title);
  view->setOpenExternalLinks(true);
  view->setFrameShape(QFrame::NoFrame);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // On the window's colour, as a message's text is.
  QPalette colours = view->palette();
  colours.setColor(QPalette::Base, colours.color(QPalette::Window));
  colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
  view->setPalette(colours);
  view->setHtml(text);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, note);
  QObject::connect(buttons, &QDialogButtonBox::rejected, note, &QDialog::close);
  auto* layout = new QVBoxLayout(note);
  layout->addWidget(view, 1);
  layout->addWidget(buttons);

  // As wide as some sixty characters; as tall as the whole text, or the screen allows.
  const QFontMetrics metrics(note->font());
  const int textWidth = metrics.averageCharWidth() * 60;
  view->document()->setTextWidth(textWidth);
  const QMargins margins = layout->contentsMargins();
  const int width = textWidth + 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width() +
                    margins.left() + margins.right();
  const int height = int(std::ceil(view->document()->size().height())) + 2 * view->frameWidth() +
                     layout->spacing() + buttons->sizeHint().height() + margins.top() + margins.bottom();
  note->resize(width, height);
  FitOnScreen(*note, parent);
  note->show();
  FitOnScreen(*note, parent);
  return note;
}

}  // namespace

WindowChrome::WindowChrome(QWidget& window, Game::StrengthLevel level, std::function<void()> quit)
    : QObject(&window), window_(window) {
  menu_ = new MainMenu(window, level);
  connect(menu_, &MainMenu::quitRequested, this, [quit = std::move(quit)] { quit(); });
  connect(menu_, &MainMenu::howToPlayRequested, this, &WindowChrome::ShowHowToPlay);
  connect(menu_, &MainMenu::aboutRequested, this, &WindowChrome::ShowAbout);

  status_ = new QStatusBar(&window);
  status_->setObjectName(QStringLiteral("statusLine"));
  status_->setAccessibleName(tr("Status line"));
  status_->setSizeGripEnabled(false);
  // The line keeps the template's margin at both sides, like the controls above it.
  const int margin = DialogUnits(window.font()).ToPixelsX(7);
  status_->setContentsMargins(margin, 0, margin, 0);
  // Named by its text, like the other status lines, so each change is announced.
  gameStatus_ = new QLabel(status_);
  gameStatus_->setObjectName(QStringLiteral("gameStatus"));
  gameStatus_->setAccessibleDescription(tr("What the game waits for"));
  status_->addWidget(gameStatus_, 1);
  connect(status_, &QStatusBar::messageChanged, this, &WindowChrome::NoticeChanged);
}

void WindowChrome::NoticeChanged(const QString& notice) {
  // The line paints a notice itself, in no child a screen reader could read: the
  // line is named by it while it shows, and the change of name announces it.
  const QString name = notice.isEmpty() ? tr("Status line") : notice;
  if (status_->accessibleName() != name) status_->setAccessibleName(name);

  for (const QPointer<QWidget>& widget : std::exchange(madeWay_, {})) {
    if (widget) widget->setMaximumWidth(QWIDGETSIZE_MAX);
  }
  if (notice.isEmpty() || status_->fontMetrics().horizontalAdvance(notice) <= NoticeRoom()) return;
  // Too long to stand beside the score (and the day's mark): they make way for it
  // while it shows, and come back with the line's own text. Narrowed to nothing, not
  // hidden, so that whether they show stays their views' to say.
  for (QWidget* widget : status_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (widget != gameStatus_) {
      madeWay_.emplace_back(widget);
      widget->setMaximumWidth(0);
    }
  }
  status_->layout()->activate();
}

int WindowChrome::NoticeRoom() const {
  // Where the line paints a notice: from a few pixels in to just left of the first
  // widget it keeps shown on its right.
  int right = status_->width() - kNoticeRightPx;
  for (const QWidget* widget : status_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (widget != gameStatus_ && !widget->isHidden()) right = std::min(right, widget->x() - kNoticeGapPx);
  }
  return right - kNoticeLeftPx;
}

WindowChrome::~WindowChrome() = default;

void WindowChrome::FrameControls() {
  // WindowFrame moves the controls and enlarges the window in its constructor, so a second one
  // would shift everything again. It also reads the line's height there, once.
  if (!frame_) frame_ = new WindowFrame(window_, menu_->Bar(), *status_);
}

void WindowChrome::ShowHowToPlay() {
  if (howToPlay_) {
    howToPlay_->raise();
    emit helpShown(howToPlay_);
    return;
  }
  howToPlay_ = ShowNote(
      window_, tr("How to play"),
      tr("<p>Six numbers and a target from 101 to 999 are drawn: in every other game you stop the rolling "
         "numbers yourself.</p>"
         "<p>You have 60 seconds. Type an expression with <b>+ - * /</b> and parentheses that uses each drawn "
         "number at most once and comes as close to the target as you can; every step must give a whole "
         "number. Type the value you believe it has after the <b>=</b>, then press <b>Done</b> (or Enter).</p>"
         "<p>The computer searches at the same time. The nearer answer wins; a wrong value or an invalid "
         "expression loses. A tie goes to the computer when the numbers were drawn for you, and to you when "
         "you stopped them.</p>"
         "<p>Points: 10 for the target, 7 for 1 to 5 away, 5 for 6 to 10 away. Only the nearer answer "
         "scores; both do when equally near.</p>"
         "<p><b>P</b> pauses the game during the countdown, and goes on with the time that was left; so "
         "does this window while it is open.</p>") +
          tr("<p><b>Rolling numbers</b>: when the numbers roll, stop each with a click, <b>Enter</b> or "
             "<b>Space</b>, one after the other, the target last.</p>") +
          tr("<p><b>Game → Daily puzzle</b> (Ctrl+D) makes the next game the day's puzzle: the same numbers "
             "for everyone on the same date. The day's first attempt counts in a record of its own, and "
             "<b>Copy result</b> shares it without giving the numbers away.</p>"
             "<p><b>Game → Practice</b> plays draws without the clock and without the computer, and records "
             "nothing. <b>H</b> shows the next step of a best possible answer, <b>Reveal</b> all of it.</p>") +
          tr("<p><b>Game → Puzzle archive…</b> offers every day's puzzle since 1 January 2026: choose a day to "
             "play it next. A day's first play from the archive counts in the archive's own tally, never in "
             "the daily streak; a day already played shows its result and its solution, and can be replayed "
             "without counting.</p>"
             "<p><b>Game → Your own numbers…</b> plays six numbers of your choice (1 to 100) and a target "
             "(100 to 999), as practice or timed against the computer; such a game counts nowhere. After "
             "every game <b>Show the solution</b> works the best possible answer out step by step, and while "
             "you type, the numbers your expression uses are struck through on their buttons.</p>"
             "<p>From the command line, <b>reckora --daily</b> [YYYY-MM-DD] starts with a day's puzzle, and "
             "<b>reckora --numbers 25,50,75,100,3,6 --target 952</b> [--practice] with your own numbers.</p>") +
          tr("<p><b>Game → Statistics</b> counts your games at each strength. Your <b>streak</b> is the games "
             "you won in a row: a draw keeps it, a loss ends it. The daily puzzle's streak is the days in a row "
             "whose first attempt you finished.</p>"),
      QStringLiteral("howToPlay"));
  emit helpShown(howToPlay_);
}

void WindowChrome::ShowAbout() {
  // The same path as ShowHowToPlay(), with a pointer of its own, so both notes can be open
  // together.
  if (about_) {
    about_->raise();
    emit helpShown(about_);
    return;
  }
  // arg() with two strings fills %1 and %2 in one pass, so a percent sign in the version is not
  // taken for a place marker.
  about_ = ShowNote(window_, tr("About Reckora"),
                    tr("<p><b>Reckora %1</b></p><p>A numbers puzzle against a computer player that searches "
                       "with a genetic algorithm over expression trees.</p>"
                       "<p>Copyright 2026 The Reckora developers.<br>Free software under the GNU General "
                       "Public License, version 3 or any later version (GPL-3.0-or-later), without any "
                       "warranty.</p><p>%2</p>")
                        .arg(QString::fromUtf8(Reckora::kVersion), QStringLiteral("https://github.com/reckora/reckora")),
                    QStringLiteral("about"));
  emit helpShown(about_);
}

}  // namespace App
