// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CReckoraDlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <optional>
#include <utility>

#include "app/ArchiveDialog.h"
#include "app/CMathEdit.h"
#include "app/ChildWindows.h"
#include "app/CoreTexts.h"
#include "app/DailyView.h"
#include "app/MainDialogGeometry.h"
#include "app/MainDialogPorts.h"
#include "app/MainMenu.h"
#include "app/MatchView.h"
#include "app/NextGameView.h"
#include "app/OwnNumbersDialog.h"
#include "app/PauseView.h"
#include "app/PracticeView.h"
#include "app/SessionView.h"
#include "app/WaitingLine.h"
#include "app/StatusNotice.h"
#include "app/WindowChrome.h"
#include "game/GameDriver.h"
#include "game/KeyTable.h"
#include "game/SystemCalendar.h"

namespace App {

// Joins the window to the game in both directions. Clicks, edits and keys go to the driver, and
// each session state comes back through the session view to Draw(), which hands it to the views
// and then arranges the window. Closing runs in steps: a request sets a flag and posts
// FinishIfRequested(), which shuts the game down and only then ends the dialog. The flags for
// finish requested, finished and shut down keep repeated or late events from running a step twice.
CReckoraDlg::CReckoraDlg(Game::Clock& clock, const SolverFactory& makeSolver, QWidget* parent)
    : CReckoraDlg(clock, Game::SystemCalendar(), makeSolver, parent) {}

CReckoraDlg::CReckoraDlg(Game::Clock& clock, const Game::CalendarPort& calendar, const SolverFactory& makeSolver,
                         QWidget* parent)
    : CReckoraDlg(clock, calendar, makeSolver, Game::FirstGame{}, parent) {}

// The order of the body matters: the controls come first, then the menu and status line that the
// views draw on, then the ports and views that the solver and driver are built from.
CReckoraDlg::CReckoraDlg(Game::Clock& clock, const Game::CalendarPort& calendar, const SolverFactory& makeSolver,
                         const Game::FirstGame& firstGame, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      invoker_(*this),
      match_(store_, calendar) {
  setWindowTitle(tr("Reckora"));
  setWindowIcon(QIcon(QStringLiteral(":/reckora/reckora.svg")));
  ui_.Build(*this);
  chrome_ = new WindowChrome(*this, match_.ChosenLevel(), [this] { RequestFinish(); });
  matchView_ = new MatchView(*this, chrome_->Menu(), chrome_->StatusLine(), match_, store_.FileName());
  chrome_->FrameControls();
  ports_ = std::make_unique<MainDialogPorts>(ui_, *this, invoker_);
  pauseView_ = new PauseView(*this, ui_, chrome_->Menu().PauseAction());
  practiceView_ = new PracticeView(*this, ui_, chrome_->Menu().PracticeAction(), chrome_->StatusLine(), invoker_);
  dailyView_ = new DailyView(*this, chrome_->Menu().DailyAction(), chrome_->StatusLine());
  geometry_ = std::make_unique<MainDialogGeometry>(*this, ui_, chrome_->Frame(), *pauseView_, *practiceView_);
  sessionView_ = std::make_unique<SessionView>(invoker_);
  sessionView_->AddDrawer([this](const Game::SessionState& state) { Draw(state); });

  solver_ = makeSolver(ports_->CpuStatus(), ports_->Solutions(), ports_->Plot());
  driver_ = std::make_unique<Game::GameDriver>(ports_->Controls(matchView_, sessionView_.get(), practiceView_),
                                               *solver_, clock, match_);
  // The views are made before the driver, which takes some of them as ports, so they get their
  // pointer to it only now. ShutdownGame() takes it away again.
  pauseView_->Attach(driver_.get());
  practiceView_->Attach(driver_.get());
  dailyView_->Attach(driver_.get());
  matchView_->SetLevelChooser([this](Game::StrengthLevel level) { return driver_->ChooseLevel(level); });
  ports_->DialogHost().SetGameEndedHandler([this] { OnGameEnded(); });
  ports_->DialogHost().SetCloseHandler([this] { RequestFinish(); });
  ConnectControls();
  installEventFilter(this);
  // Qt sends a key to the focused widget first, so a filter on the dialog alone would come too
  // late. Only children that exist by now are covered; a widget added later needs its own call.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);

  // The list starts visible in the template: hide it and close up the dialog.
  ToggleSolutionsPanel();

  driver_->PublishSession();
  // The request must be in place before StartGame(), or the first game would start without it.
  driver_->ChooseNextGame(firstGame);
  driver_->StartGame();
}

// This body runs before the members and the child widgets are destroyed, so the game's threads end
// while the controls they use still exist. After an ordinary close it does nothing.
CReckoraDlg::~CReckoraDlg() { ShutdownGame(); }

void CReckoraDlg::ConnectControls() {
  // One handler serves all the number buttons; the driver is not told which of them was clicked.
  for (QPushButton* button : ui_.numberButtons) {
    connect(button, &QPushButton::clicked, this, [this] { driver_->OnNumberClicked(); });
  }
  connect(ui_.expressionEdit, &QLineEdit::textChanged, this, [this] { driver_->OnExpressionChanged(); });
  connect(ui_.doneButton, &QPushButton::clicked, this, [this] { driver_->OnDone(); });
  // clicked, unlike toggled, is not sent when the program sets the box, so only the player's own
  // click flips the panel.
  connect(ui_.solutionsCheck, &QCheckBox::clicked, this, [this] { ToggleSolutionsPanel(); });
  connect(&chrome_->Menu(), &MainMenu::pauseRequested, pauseView_, &PauseView::Toggle);
  connect(chrome_, &WindowChrome::helpShown, pauseView_, &PauseView::KeepPausedWhileOpen);
  connect(&chrome_->Menu(), &MainMenu::archiveRequested, this, &CReckoraDlg::ChooseArchiveDay);
  connect(&chrome_->Menu(), &MainMenu::ownNumbersRequested, this, &CReckoraDlg::ChooseOwnNumbers);
  connect(matchView_, &MatchView::statisticsShown, pauseView_, &PauseView::KeepPausedWhileOpen);
}

// Flips the flag rather than reading the check box. The constructor's call turns the initial true
// into false, and since the driver exists by then, it hears of the hidden list before the first
// game starts.
void CReckoraDlg::ToggleSolutionsPanel() {
  solutionsShown_ = !solutionsShown_;
  Arrange();
  // The game decides what the solutions in view mean for it (a watched game).
  if (driver_ && !shutDown_) driver_->OnSolutionsShown(solutionsShown_);
}

// isHidden() is used because isVisible() is false for every child until the window itself is
// shown, and the constructor arranges the window before that.
void CReckoraDlg::Arrange() {
  // The band of steps is there while the practice buttons are (as the session drew them).
  geometry_->Arrange(solutionsShown_, !practiceView_->HintButton().isHidden());
}

void CReckoraDlg::Draw(const Game::SessionState& state) {
  pauseView_->Draw(state);
  practiceView_->Draw(state);
  dailyView_->Draw(state);
  matchView_->Draw(state);
  DrawWaitingLine(chrome_->GameStatus(), state);
  DrawWatched(state);
  // Must come after the practice view has drawn, since the layout depends on whether that view hid
  // its hint button.
  Arrange();
}

void CReckoraDlg::DrawWatched(const Game::SessionState& state) {
  // A watched game says so in the status line for as long as it is under way.
  const QString watched = MessageText({Game::MessageKind::WatchedNotCounted, 0});
  QStatusBar& line = chrome_->StatusLine();
  const bool underWay = state.phase == Game::Phase::CountingDown || state.phase == Game::Phase::Paused ||
                        state.phase == Game::Phase::AnswerCommitted;
  // The text is compared first so that repeated draws do not set it again. Once the game is no
  // longer under way, only this message is cleared; another notice in the line stays.
  if (state.game.watched && underWay) {
    if (line.currentMessage() != watched) line.showMessage(watched);
  } else if (line.currentMessage() == watched) {
    line.clearMessage();
  }
}

void CReckoraDlg::SetKeyRestTimers(std::function<std::unique_ptr<KeyRestTimer>()> make) {
  ports_->DialogHost().SetKeyRestTimers(std::move(make));
}

void CReckoraDlg::ShutdownGame() {
  if (shutDown_) {
    return;
  }
  // Set first, so that anything arriving during the shutdown finds it and keeps away from the
  // driver.
  shutDown_ = true;
  // Delivery stops before the driver joins the game thread. That thread waits for the window's
  // end-of-game handler, which this thread cannot run while it is joining.
  ports_->DialogHost().StopDelivery();
  driver_->Shutdown();
  // The views let go of the driver, but the object itself lives until the dialog is destroyed,
  // because the connected handlers still refer to it.
  pauseView_->Attach(nullptr);
  practiceView_->Attach(nullptr);
  dailyView_->Attach(nullptr);
  matchView_->SetLevelChooser(nullptr);
}

void CReckoraDlg::ChooseArchiveDay() {
  if (shutDown_) return;
  ArchiveDialog dialog(match_.Archive(), match_.Today(), this);
  // Has to come before exec(), which does not return until the dialog has closed.
  pauseView_->KeepPausedWhileOpen(&dialog);
  // The window may have closed while the dialog was open.
  if (dialog.exec() != QDialog::Accepted || !dialog.ChosenDate() || shutDown_) return;
  Game::FirstGame game;
  game.kind = Game::FirstGame::Kind::Archive;
  game.date = *dialog.ChosenDate();
  NextGameView::Show(chrome_->StatusLine(), driver_->ChooseNextGame(game));
}

void CReckoraDlg::ChooseOwnNumbers() {
  if (shutDown_) return;
  // The draw of a game on the player's own numbers is offered again, to change.
  OwnNumbersDialog dialog(this, driver_->Session().game.own);
  pauseView_->KeepPausedWhileOpen(&dialog);
  if (dialog.exec() != QDialog::Accepted || shutDown_) return;
  // An accepted dialog may still give no request; the next game then stays as it was.
  if (const std::optional<Game::FirstGame> game = dialog.Request()) {
    NextGameView::Show(chrome_->StatusLine(), driver_->ChooseNextGame(*game));
  }
}

// The base version would end the dialog straight away, with the game's threads still running.
void CReckoraDlg::reject() { RequestFinish(); }

void CReckoraDlg::closeEvent(QCloseEvent* event) {
  // The dialog goes away by its quit path (done()), never by accepting this event.
  event->ignore();
  RequestClose();
}

void CReckoraDlg::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Plain Enter is kept from QDialog, which would press the default button. The keypad's Enter
  // carries KeypadModifier, so that one is allowed; Enter with Shift or Ctrl goes to the base
  // class.
  if (!enter || event->modifiers() & ~(Qt::KeypadModifier)) {
    QDialog::keyPressEvent(event);  // Escape comes back as reject()
    return;
  }
  event->accept();
  QWidget* focus = focusWidget();
  if (focus == ui_.expressionEdit) {
    ui_.reportedEdit->setFocus(Qt::TabFocusReason);
  } else if (focus == ui_.reportedEdit) {
    if (ui_.doneButton->isEnabled()) {
      ui_.doneButton->click();
    }
  } else if (qobject_cast<QPushButton*>(focus) == nullptr) {
    // No focus at all also ends here, since casting a null pointer gives null. On a push button
    // the key is accepted and does nothing more.
    RequestFinish();
  }
}

namespace {

// The key of the table that the event is, if it is one.
std::optional<Game::Key> TableKey(const QKeyEvent& event) {
  // Dropping the keypad flag lets the keypad's Enter match as KeypadEnter, while Shift+Space gives
  // no key. Escape and Pause are not tested for modifiers, so Shift+Escape still counts as Escape.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  switch (event.key()) {
    case Qt::Key_Return:
      return modifiers == Qt::NoModifier ? std::optional(Game::Key::Enter) : std::nullopt;
    case Qt::Key_Enter:
      return modifiers == Qt::NoModifier ? std::optional(Game::Key::KeypadEnter) : std::nullopt;
    case Qt::Key_Space:
      return modifiers == Qt::NoModifier ? std::optional(Game::Key::Space) : std::nullopt;
    case Qt::Key_Escape:
      return Game::Key::Escape;
    case Qt::Key_P:
      return modifiers == Qt::NoModifier ? std::optional(Game::Key::P) : std::nullopt;
    case Qt::Key_Pause:
      return Game::Key::PauseKey;
    case Qt::Key_H:
      return modifiers == Qt::NoModifier ? std::optional(Game::Key::H) : std::nullopt;
    case Qt::Key_D:
      return modifiers == Qt::ControlModifier ? std::optional(Game::Key::CtrlD) : std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace

// One keystroke can arrive as ShortcutOverride, KeyPress and KeyRelease. All three are swallowed
// for a key the table claims: accepting the override keeps a menu shortcut from firing, and eating
// the release keeps Space from clicking a button. The action itself runs on KeyPress only, so it
// happens once. accept() is needed besides returning true, as Qt offers an ignored key to the
// parent widget next.
bool CReckoraDlg::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) && driver_ &&
      !shutDown_) {
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (const std::optional<Game::Key> key = TableKey(*keyEvent)) {
      const Game::KeyAction action = Game::KeyActionIn(driver_->Session().phase, *key, driver_->KeysMoment());
      switch (action) {
        case Game::KeyAction::Pass:
          break;
        case Game::KeyAction::NeedsAnswer:
          // Enter would press Done with nothing typed: the line says what it needs.
          if (focusWidget() != ui_.reportedEdit) break;
          event->accept();
          if (type == QEvent::KeyPress) {
            if (const std::optional<Game::Message> notice = Game::KeyNotice(action)) {
              ShowNotice(chrome_->StatusLine(), MessageText(*notice));
            }
          }
          return true;
        case Game::KeyAction::Hold:
          event->accept();
          return true;
        case Game::KeyAction::Close:
          event->accept();
          if (type == QEvent::KeyPress) RequestFinish();
          return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

// When the driver answers false the window stays open for now, and the end comes later through the
// close handler set in the constructor. Once a finish is requested, further close requests add
// nothing.
void CReckoraDlg::RequestClose() {
  if (finishRequested_) {
    return;
  }
  if (driver_->OnCloseRequest()) {
    RequestFinish();
  }
}

void CReckoraDlg::RequestFinish() {
  finishRequested_ = true;
  // A game whose end is on its way shows no results: the window goes at once.
  if (!shutDown_) driver_->OnFinishRequested();
  // Queued so that the dialog never ends inside the key, close or game handler that asked for it.
  // Several requests may post several calls; `finished_` lets only one through.
  QMetaObject::invokeMethod(this, [this] { FinishIfRequested(); }, Qt::QueuedConnection);
}

void CReckoraDlg::FinishIfRequested() {
  // Never from inside the end-of-game handler: the game thread waits on it and the
  // game's shutdown joins that thread. OnGameEnded posts this again when it returns.
  if (!finishRequested_ || finished_ || ports_->DialogHost().Delivering()) {
    return;
  }
  // Set before the shutdown and the closing of child windows, so that a second posted call
  // arriving meanwhile returns at once.
  finished_ = true;
  ShutdownGame();
  // An open question (Reset in the Statistics window) is answered No, so that its
  // modal loop neither keeps the program running nor acts on a later answer.
  CloseChildWindows(*this);
  done(QDialog::Rejected);
}

// A finish requested while the driver handles the end, say from its results dialog, is turned away
// by FinishIfRequested() because delivery is still going on. It is therefore posted again here,
// and runs after this handler has returned.
void CReckoraDlg::OnGameEnded() {
  driver_->OnGameEnded();
  if (finishRequested_) {
    QMetaObject::invokeMethod(this, [this] { FinishIfRequested(); }, Qt::QueuedConnection);
  }
}

}  // namespace App
