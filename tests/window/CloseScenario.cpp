// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/CloseScenario.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <cstdlib>

#include "app/CReckoraDlg.h"
#include "app/ControlIds.h"
#include "app/GameResultsDialog.h"

namespace CloseCheck {

using App::ControlName;

// Plays the application from inside its own event loop until a planned state is on screen, then
// sends the planned close requests through the X server. The parsers turn the command's words into
// that plan. A 5 ms timer runs Poll, which finds the main window, tests for the state, sends
// requests and lets Play make the next move; an application-wide event filter reports what
// arrives. The automatic draw is the exception: the filter itself starts its requests.
// gamesAnswered_, the number of results dialogs answered with Yes, tells every step which game is
// on.
bool ParseState(const std::string& text, State& state) {
  if (text == "automatic-draw") {
    state = State::AutomaticDraw;
  } else if (text == "player-draw") {
    state = State::PlayerDraw;
  } else if (text == "countdown") {
    state = State::Countdown;
  } else if (text == "results") {
    state = State::Results;
  } else if (text == "paused") {
    state = State::Paused;
  } else if (text == "practice") {
    state = State::Practice;
  } else {
    return false;
  }
  return true;
}

// Splits at the commas and fails on the first unknown item, leaving the items before it in the
// list. The loop also runs when start equals the size, so an empty text or a trailing comma yields
// an empty item, which is refused. With "close,enter" the items start at 0 and 6, and start = 12
// then ends the loop, the size being 11.
bool ParseRequests(const std::string& text, std::vector<Request>& requests) {
  requests.clear();
  std::size_t start = 0;
  while (start <= text.size()) {
    // Without a further comma find returns npos, the largest value, and the minimum makes the end
    // of the text the end of the item.
    const std::size_t end = std::min(text.find(',', start), text.size());
    const std::string item = text.substr(start, end - start);
    Request request;
    std::string kind = item;
    const std::size_t at = item.find('@');
    if (at != std::string::npos) {
      if (item.substr(at + 1) != "main") return false;
      request.toMainWindow = true;
      kind = item.substr(0, at);
    }
    if (kind == "escape") {
      request.kind = Request::Kind::Escape;
    } else if (kind == "enter") {
      request.kind = Request::Kind::Enter;
    } else if (kind != "close") {
      return false;
    }
    requests.push_back(request);
    start = end + 1;
  }
  return !requests.empty();
}

CloseScenario::CloseScenario(const Plan& plan, Reporter& reporter, XRequests& x)
    : plan_(plan), reporter_(reporter), x_(x) {
  sinceStart_.start();
  // Installed on the application rather than on a window, since the main window is looked up later
  // and the results dialogs come and go.
  qApp->installEventFilter(this);
  poll_.setInterval(5);
  connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
  poll_.start();
}

// Looks the window up until it is found and then keeps the pointers to its controls. The other
// methods use those pointers unchecked, so they may run only after this has returned true and
// while main_ is set.
bool CloseScenario::FindWindow() {
  if (main_ != nullptr) return true;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<App::CReckoraDlg*>(widget);
    if (dialog == nullptr) continue;
    main_ = dialog;
    for (int i = 0; i < 7; ++i) numbers_[i] = dialog->findChild<QPushButton*>(ControlName(App::kIdNumber0 + i));
    expression_ = dialog->findChild<QLineEdit*>(ControlName(App::kIdExpressionEdit));
    done_ = dialog->findChild<QPushButton*>(ControlName(App::kIdDoneButton));
    cpuStatus_ = dialog->findChild<QLabel*>(ControlName(App::kIdCpuStatus));
    solutionsCheck_ = dialog->findChild<QCheckBox*>(ControlName(App::kIdSolutionsCheck));
    bar_ = dialog->findChild<QProgressBar*>(ControlName(App::kIdProgressBar));
    // The signal comes only when the value changes, so each "step" line marks a real move of the
    // bar. The runner times the process's end against the last of them.
    connect(bar_, &QProgressBar::valueChanged, this,
            [this](int value) { reporter_.Line("step", "bar at " + std::to_string(value)); });
    // Gone with the dialog: nothing here may touch its controls after that.
    connect(dialog, &QObject::destroyed, this, [this] {
      main_ = nullptr;
      poll_.stop();
    });
    return true;
  }
  return false;
}

// Only watches: it returns false on every path, so each event goes on to its receiver. It sees the
// events of all objects, hence the cheap test of the type first.
bool CloseScenario::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::Close && type != QEvent::KeyPress) {
    return false;
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr) return false;
  // Cleared before the test for a window below, because the key arrives first at the widget with
  // the focus, which may be a child.
  if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return) enterInFlight_ = false;

  // FindWindow stands before the tests that read main_ and numbers_, as it may be what sets them.
  // A hidden last button shows that the draw is still at its beginning.
  if (type == QEvent::Show && plan_.state == State::AutomaticDraw && !stateReached_ && gamesAnswered_ == 0 &&
      widget->objectName() == ControlName(App::kIdNumber0) && FindWindow() && widget->window() == main_ &&
      main_->isVisible() && numbers_[6]->isHidden()) {
    // The draw has shown its first button and is about to show the others.
    StartRequests("automatic draw, first button shown: " + Situation());
    return false;
  }
  if (!widget->isWindow() || main_ == nullptr) return false;
  const std::string where = widget == main_ ? "main window" : "results dialog";
  if (type == QEvent::Close && event->spontaneous()) {  // from the window system, not the quit path
    reporter_.Line("delivered", "close button to the " + where + " " + Situation());
  } else if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    reporter_.Line("delivered", "Escape to the " + where + " " + Situation());
  } else if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return) {
    reporter_.Line("delivered", "Enter to the " + where + " " + Situation());
  } else if (type == QEvent::Hide && widget == main_) {
    reporter_.Line("hidden", "main window");
  }
  return false;
}

void CloseScenario::Poll() {
  if (!FindWindow()) return;
  if (!stateReached_) {
    if (sinceStart_.elapsed() > kStateLimitMs) {
      reporter_.Line("missed", "the state was not reached in time: " + Situation());
      // Ends the process at once, without unwinding the running application. The runner tries the
      // next seed only on this status, its kMissedStatus, together with a "missed" line, so the
      // two numbers must stay equal.
      std::_Exit(3);
    }
    // The input opens only when the draw is over; if the filter has started no requests by then,
    // the moment has passed.
    if (plan_.state == State::AutomaticDraw && expression_->isEnabled()) {
      reporter_.Line("missed", "the automatic draw ended unseen: " + Situation());
      std::_Exit(3);
    }
    if ((plan_.state == State::Countdown || plan_.state == State::Paused) &&
        cpuStatus_->text() == QStringLiteral("CPU status: Ready!")) {
      reporter_.Line("missed", "the search ended before the request: " + Situation());
      std::_Exit(3);
    }
    if (plan_.state != State::AutomaticDraw && StateReached()) StartRequests(Situation());
  } else if (requestsSent_ < plan_.requests.size() && sinceRequest_.elapsed() >= kRequestGapMs) {
    SendRequest();
  }
  // Tested again because the destroyed handler may have cleared it since FindWindow.
  if (main_ != nullptr) Play();
}

// Judges the state by what the controls show. Poll calls it before Play, so the timers and flags
// that Play keeps are those of the previous poll. For the paused state it also acts, by triggering
// the pause.
bool CloseScenario::StateReached() {
  switch (plan_.state) {
    case State::PlayerDraw:
      // The second game's draw with three numbers fixed and the fourth rolling: the third button
      // is disabled again while the fourth is enabled and has a text.
      return gamesAnswered_ == 1 && ShownResults() == nullptr && numbers_[3]->isVisible() &&
             numbers_[3]->isEnabled() && !numbers_[3]->text().isEmpty() && !numbers_[2]->isEnabled();
    case State::Countdown:
      return SearchingInTheFirstGame();
    case State::Paused: {
      if (!pauseSent_) {
        // Through the menu item: the window may not be the active one, which its
        // key needs, when no window manager runs.
        if (SearchingInTheFirstGame()) {
          if (auto* item = main_->findChild<QAction*>(QStringLiteral("pauseAction"))) item->trigger();
          // Set so that the item is triggered once only; triggering a checked item again would
          // uncheck it. The state counts as reached on a later poll, when the item is checked and
          // the panel is shown.
          pauseSent_ = true;
        }
        return false;
      }
      const auto* item = main_->findChild<QAction*>(QStringLiteral("pauseAction"));
      const auto* panel = main_->findChild<QWidget*>(QStringLiteral("pausedPanel"));
      return item != nullptr && item->isChecked() && panel != nullptr && !panel->isHidden();
    }
    case State::Practice: {
      const auto* hint = main_->findChild<QPushButton*>(QStringLiteral("hintButton"));
      return gamesAnswered_ == 1 && ShownResults() == nullptr && hint != nullptr && hint->isVisible() &&
             hint->isEnabled() && inputWasOpen_ && inputOpenSince_.elapsed() >= kPastTheFirstMomentMs;
    }
    case State::Results:
      // Once the dialog takes keys: a request during its key guard would be ignored.
      return ShownResults() != nullptr && !ShownResults()->KeyGuarded() && resultsSince_.isValid() &&
             resultsSince_.elapsed() >= 200;
    case State::AutomaticDraw:
      break;
  }
  return false;
}

// The status label reads one of these texts while the search runs. The input must also have been
// open for a while, so that the request falls well inside the countdown and not at its opening.
bool CloseScenario::SearchingInTheFirstGame() const {
  const QString status = cpuStatus_->text();
  const bool searching =
      status == QStringLiteral("CPU status: Solving!") || status.endsWith(QStringLiteral("generation(s)"));
  return gamesAnswered_ == 0 && inputWasOpen_ && inputOpenSince_.elapsed() >= kPastTheFirstMomentMs && searching;
}

void CloseScenario::StartRequests(const std::string& state) {
  // Set before sending, so that neither the filter nor Poll can start the requests a second time.
  stateReached_ = true;
  reporter_.Line("state", state);
  SendRequest();
}

void CloseScenario::SendRequest() {
  // The index moves on even if the request is then skipped, so Poll does not try it again.
  const Request request = plan_.requests[requestsSent_++];
  sinceRequest_.start();
  QWidget* target = main_;
  if (!request.toMainWindow && ShownResults() != nullptr) target = ShownResults();
  const char* kind = request.kind == Request::Kind::Escape  ? "Escape"
                     : request.kind == Request::Kind::Enter ? "Enter"
                                                            : "close button";
  std::string what = std::string(kind) + " to the " + (target == main_ ? "main window" : "results dialog");
  if (target == nullptr || !target->isVisible()) {
    // Reported as "skipped" and not as "request": the runner counts and times only the latter.
    reporter_.Line("skipped", what + ": the window has closed");
    return;
  }
  const uint64_t window = uint64_t(target->winId());
  switch (request.kind) {
    case Request::Kind::Escape:
      x_.EscapeKey(window);
      break;
    case Request::Kind::Enter:
      // Where no push button has the focus (and outside the two edits, where Enter
      // moves on towards Done): the check box, or in practice, which hides it, the
      // window itself.
      if (target == main_) {
        (solutionsCheck_->isHidden() ? static_cast<QWidget*>(main_) : solutionsCheck_)->setFocus(Qt::OtherFocusReason);
        // Until the filter sees the key arrive, Play clicks no number button, as a click could
        // move the focus set above and Enter would then press that button.
        enterInFlight_ = true;
      }
      x_.EnterKey(window);
      break;
    case Request::Kind::CloseButton:
      x_.CloseButton(window);
      break;
  }
  reporter_.Line("request", what);
}

// Makes at most one round of moves per poll: a shown results dialog comes first and ends the
// round, then the rolling number, then the expression and Done.
void CloseScenario::Play() {
  if (plan_.state == State::Practice && !practiceChosen_) {
    // Through the menu item, as for the pause: during the first game, for the next.
    if (auto* item = main_->findChild<QAction*>(QStringLiteral("practiceAction"))) item->trigger();
    practiceChosen_ = true;
  }
  if (App::GameResultsDialog* results = ShownResults()) {
    if (results != resultsSeen_) {
      resultsSeen_ = results;
      resultsSince_.start();
    }
    // The player's draw and the practice draw are looked for in the second game, so one Yes is
    // needed to get there. In the other states the dialog is left to the requests.
    const int yesNeeded = plan_.state == State::PlayerDraw || plan_.state == State::Practice ? 1 : 0;
    if (gamesAnswered_ < yesNeeded && !results->KeyGuarded() && resultsSince_.elapsed() >= 200) {
      // Counted before the click, which is handled before mouseClick returns, so that whatever it
      // sets off already sees the new game's number.
      ++gamesAnswered_;
      QTest::mouseClick(results->findChild<QPushButton*>(ControlName(App::kIdYes)), Qt::LeftButton);
    }
    return;
  }
  // Forgotten while no dialog is shown, so that a later one counts as new even if it has the same
  // address.
  resultsSeen_ = nullptr;

  // While numbers roll, the rolling button is the one number button shown and enabled.
  int rolling = -1;
  for (int i = 0; i < 7; ++i) {
    if (numbers_[i]->isVisible() && numbers_[i]->isEnabled()) rolling = i;
  }
  if (rolling != rollingIndex_) {
    rollingIndex_ = rolling;
    rollingSince_.start();
  }
  // A number is stopped 150 ms after its button became the rolling one, and the restart below
  // keeps repeated clicks on one button as far apart.
  if (rolling >= 0 && !enterInFlight_ && !numbers_[rolling]->text().isEmpty() && rollingSince_.elapsed() >= 150) {
    QTest::mouseClick(numbers_[rolling], Qt::LeftButton);
    rollingSince_.start();
  }

  const bool open = expression_->isEnabled() && done_->isEnabled();
  // Started only on the change from closed to open, so it measures how long the input has been
  // open without a break.
  if (open && !inputWasOpen_) inputOpenSince_.start();
  inputWasOpen_ = open;
  // Done ends a game early once the search has returned: at once in the games that
  // lead to the state, and after the requests in a game that a single request lets
  // play out (a draw's). The countdown's game is ended by its requests alone.
  const bool finishGame = plan_.state == State::Results || (plan_.state == State::Practice && gamesAnswered_ == 0) ||
                          (plan_.state == State::PlayerDraw && (gamesAnswered_ == 0 || requestsSent_ > 0)) ||
                          (plan_.state == State::AutomaticDraw && requestsSent_ > 0);
  if (open && finishGame && inputOpenSince_.elapsed() >= 100) {
    // The expression is typed once per game, while Done is clicked on every poll as long as the
    // input stays open. Buttons reading 4 and 9 give "4+9".
    if (typedInGame_ != gamesAnswered_) {
      typedInGame_ = gamesAnswered_;
      QTest::keyClicks(expression_, numbers_[0]->text() + QStringLiteral("+") + numbers_[1]->text());
    }
    QTest::mouseClick(done_, Qt::LeftButton);
  }
}

// Hidden dialogs are passed over, so null means that none is on screen, not that none exists.
App::GameResultsDialog* CloseScenario::ShownResults() const {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<App::GameResultsDialog*>(widget);
    if (dialog != nullptr && dialog->isVisible()) return dialog;
  }
  return nullptr;
}

std::string CloseScenario::Situation() const {
  if (main_ == nullptr) return "(window gone)";
  std::string text = "[game " + std::to_string(gamesAnswered_ + 1) + ", buttons ";
  std::string shown;
  for (QPushButton* button : numbers_) {
    // One letter for each button: '-' hidden, 'r' enabled, 's' shown but disabled. Three fixed
    // numbers, a fourth rolling and three hidden ones read "sssr---", and the texts of the shown
    // buttons follow.
    text += button->isHidden() ? '-' : (button->isEnabled() ? 'r' : 's');
    // Appended: GCC 12 at -O3 warns (-Wrestrict, falsely) about " " + a temporary string.
    if (!button->isHidden() && !button->text().isEmpty()) (shown += ' ') += button->text().toStdString();
  }
  text += shown;
  text += expression_->isEnabled() ? ", input open" : ", input closed";
  text += ", bar " + std::to_string(bar_->value());
  text += ", \"" + cpuStatus_->text().toStdString() + "\"";
  if (ShownResults() != nullptr) text += ", results shown";
  return text + "]";
}

}  // namespace CloseCheck
