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
#include <QTreeWidget>

#include "app/CMathEdit.h"
#include "app/ChildWindows.h"
#include "app/DailyView.h"
#include "app/MainDialogPorts.h"
#include "app/MainMenu.h"
#include "app/MatchView.h"
#include "app/PauseView.h"
#include "app/PracticeView.h"
#include "app/ScreenFitting.h"
#include "app/SearchPlot.h"
#include "app/WindowChrome.h"
#include "game/GameDriver.h"
#include "game/SystemCalendar.h"

namespace App {

CReckoraDlg::CReckoraDlg(Game::Clock& clock, const SolverFactory& makeSolver, QWidget* parent)
    : CReckoraDlg(clock, Game::SystemCalendar(), makeSolver, parent) {}

CReckoraDlg::CReckoraDlg(Game::Clock& clock, const Game::CalendarPort& calendar, const SolverFactory& makeSolver,
                         QWidget* parent)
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
  ports_ = std::make_unique<MainDialogPorts>(ui_, chrome_->GameStatus(), *this, invoker_);
  pauseView_ = new PauseView(*this, ui_, chrome_->Menu().PauseAction(), invoker_);
  practiceView_ = new PracticeView(*this, ui_, chrome_->Menu().PracticeAction(), chrome_->StatusLine(), invoker_);
  dailyView_ = new DailyView(*this, chrome_->Menu().DailyAction(), chrome_->StatusLine(), match_);

  solver_ = makeSolver(ports_->CpuStatus(), ports_->Solutions(), ports_->Plot());
  driver_ = std::make_unique<Game::GameDriver>(ports_->Controls(matchView_, pauseView_, practiceView_), *solver_,
                                               clock, match_);
  pauseView_->Attach(driver_.get());
  practiceView_->Attach(driver_.get());
  ports_->DialogHost().SetGameEndedHandler([this] { OnGameEnded(); });
  ports_->DialogHost().SetCloseHandler([this] { RequestFinish(); });
  ConnectControls();
  installEventFilter(this);
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);

  // The list starts visible in the template: hide it and close up the dialog.
  ToggleSolutionsPanel();
  ui_.solutionsList->hide();

  driver_->StartGame();
  dailyView_->GameBegun();
}

CReckoraDlg::~CReckoraDlg() { ShutdownGame(); }

void CReckoraDlg::ConnectControls() {
  for (QPushButton* button : ui_.numberButtons) {
    connect(button, &QPushButton::clicked, this, [this] { driver_->OnNumberClicked(); });
  }
  connect(ui_.expressionEdit, &QLineEdit::textChanged, this, [this] { driver_->OnExpressionChanged(); });
  connect(ui_.doneButton, &QPushButton::clicked, this, [this] { driver_->OnDone(); });
  connect(ui_.solutionsCheck, &QCheckBox::clicked, this, [this] { ToggleSolutionsPanel(); });
  connect(&chrome_->Menu(), &MainMenu::pauseRequested, pauseView_, &PauseView::Toggle);
  connect(chrome_, &WindowChrome::helpShown, pauseView_, &PauseView::KeepPausedWhileOpen);
  connect(matchView_, &MatchView::statisticsShown, pauseView_, &PauseView::KeepPausedWhileOpen);
}

void CReckoraDlg::ToggleSolutionsPanel() {
  solutionsShown_ = !solutionsShown_;
  ui_.solutionsList->setVisible(solutionsShown_);
  const int h = solutionsShown_ ? ui_.solutionsList->height() : -ui_.solutionsList->height();
  ui_.cpuStatus->move(ui_.cpuStatus->x(), ui_.cpuStatus->y() + h);
  ui_.solutionsCheck->move(ui_.solutionsCheck->x(), ui_.solutionsCheck->y() + h);
  ui_.progressBar->resize(ui_.progressBar->width(), ui_.progressBar->height() + h);
  setFixedSize(width() + (solutionsShown_ ? ui_.plotColumn : -ui_.plotColumn), height() + h);
  ui_.searchPlot->setGeometry(width() - ui_.plotColumn, ui_.solutionsList->y(), ui_.plotColumn - ui_.plotMargin,
                           ui_.solutionsList->height());
  ui_.searchPlot->setVisible(solutionsShown_);
  if (pauseView_) pauseView_->Place();
  if (solutionsShown_ && isVisible()) {
    KeepOnScreen(*this);
  }
}

void CReckoraDlg::ShutdownGame() {
  if (shutDown_) {
    return;
  }
  shutDown_ = true;
  ports_->DialogHost().StopDelivery();
  driver_->Shutdown();
  pauseView_->Attach(nullptr);
  practiceView_->Attach(nullptr);
}

void CReckoraDlg::reject() { RequestFinish(); }

void CReckoraDlg::closeEvent(QCloseEvent* event) {
  // The dialog goes away by its quit path (done()), never by accepting this event.
  event->ignore();
  RequestClose();
}

void CReckoraDlg::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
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
    RequestFinish();
  }
}

bool CReckoraDlg::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) && driver_ &&
      driver_->AnswerCommitted()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // After Done the focus moves on, and an Enter or Space typed out of habit would
    // close the window or toggle the list; Escape still closes, as it always does.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
      event->accept();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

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
  QMetaObject::invokeMethod(this, [this] { FinishIfRequested(); }, Qt::QueuedConnection);
}

void CReckoraDlg::FinishIfRequested() {
  // Never from inside the end-of-game handler: the game thread waits on it and the
  // game's shutdown joins that thread. OnGameEnded posts this again when it returns.
  if (!finishRequested_ || finished_ || ports_->DialogHost().Delivering()) {
    return;
  }
  finished_ = true;
  ShutdownGame();
  // An open question (Reset in the Statistics window) is answered No, so that its
  // modal loop neither keeps the program running nor acts on a later answer.
  CloseChildWindows(*this);
  done(QDialog::Rejected);
}

void CReckoraDlg::OnGameEnded() {
  driver_->OnGameEnded();
  dailyView_->GameBegun();  // the next game, if "Yes" began one
  if (finishRequested_) {
    QMetaObject::invokeMethod(this, [this] { FinishIfRequested(); }, Qt::QueuedConnection);
  }
}

}  // namespace App
