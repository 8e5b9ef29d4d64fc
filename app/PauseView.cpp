// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PauseView.h"

#include <QAction>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>

#include "app/CMathEdit.h"
#include "app/EditShortcutKeys.h"
#include "app/MainDialogLayout.h"
#include "app/WindowInvoker.h"
#include "game/GameDriver.h"

namespace App {

// The cover is a child of the window outside any layout, so it has no useful place until Draw()
// passes Covered() to Place(). It starts hidden, which Draw() reads as "not covered yet".
PauseView::PauseView(QDialog& window, const MainDialogLayout& layout, QAction& action)
    : QObject(&window), window_(window), layout_(layout), action_(action) {
  panel_ = new QLabel(tr("Paused"), &window);
  panel_->setObjectName(QStringLiteral("pausedPanel"));
  panel_->setAccessibleName(tr("Paused"));
  panel_->setAlignment(Qt::AlignCenter);
  panel_->setFrameShape(QFrame::Panel);
  panel_->setAutoFillBackground(true);
  QFont font = panel_->font();
  font.setPointSizeF(font.pointSizeF() * 2);
  font.setBold(true);
  panel_->setFont(font);
  panel_->hide();
  // No edit takes a P: the edits let it through to the Pause item.
  auto* keys = new EditShortcutKeys(this, {Qt::Key_P});
  keys->Watch(*layout_.expressionEdit);
  keys->Watch(*layout_.reportedEdit);
}

PauseView::~PauseView() = default;

void PauseView::Toggle() {
  if (!driver_) return;
  // The player's own choice takes the pause over from the help windows: after this, closing the
  // last of them does not resume the game.
  pausedForHelp_ = false;
  if (driver_->Paused()) {
    Resume();
  } else {
    // Remembered before Pause(), because Draw() hides the input while paused and the focus would
    // already have moved.
    focusBeforePause_ = window_.focusWidget();
    driver_->Pause();
  }
}

void PauseView::KeepPausedWhileOpen(QWidget* help) {
  if (!driver_ || !help) return;
  // A window shown again while still listed is not added or connected twice.
  if (std::find(openHelp_.begin(), openHelp_.end(), help) == openHelp_.end()) {
    openHelp_.emplace_back(help);
    connect(help, &QObject::destroyed, this, [this](QObject* gone) { HelpClosed(gone); });
  }
  if (!driver_->Paused() && driver_->PauseOffered()) {
    focusBeforePause_ = window_.focusWidget();
    driver_->Pause();
    // Asked of the driver, not assumed: the help windows own the pause only if it took effect. A
    // game already paused skips this block, so the player's pause stays the player's.
    pausedForHelp_ = driver_->Paused();
  }
}

// Runs when a help window is destroyed; one that is merely hidden still counts as open. With
// Statistics and About both open, destroying one leaves an entry in openHelp_ and the game stays
// paused; destroying the second resumes it, if the pause was the help windows'.
void PauseView::HelpClosed(QObject* gone) {
  // A widget says it is destroyed before its QPointers are cleared.
  openHelp_.erase(std::remove_if(openHelp_.begin(), openHelp_.end(),
                                 [gone](const QPointer<QWidget>& help) { return help.isNull() || help == gone; }),
                  openHelp_.end());
  if (!openHelp_.empty() || !pausedForHelp_) return;
  pausedForHelp_ = false;
  if (driver_ && driver_->Paused()) Resume();
}

// Callers must have checked driver_. The QPointer turns null if the remembered control has been
// destroyed, and a disabled one is passed over.
void PauseView::Resume() {
  driver_->Resume();
  if (focusBeforePause_ && focusBeforePause_->isEnabled()) focusBeforePause_->setFocus(Qt::OtherFocusReason);
}

void PauseView::Draw(const Game::SessionState& state) {
  const bool paused = state.Paused();
  // The cover's state before this call serves as the memory of the last drawing, so it has to be
  // read before the panel is shown or hidden below.
  const bool covered = !panel_->isHidden();
  action_.setEnabled(state.PauseOffered());
  action_.setChecked(paused);
  // However the game came to run again, the help windows lose their claim, so a later pause by the
  // player is not ended by closing one.
  if (!paused) pausedForHelp_ = false;
  if (paused) {
    // Placed on each drawing while paused, not just the first, so the cover follows controls that
    // have moved.
    Place(Covered());
    panel_->show();
    panel_->raise();
  } else {
    panel_->hide();
  }
  // Only a change of state goes further; repeated drawings would otherwise keep pulling the focus
  // back to the remembered control.
  if (paused == covered) return;
  // Out of sight and out of the accessibility tree alike; the focus, which would fall
  // on the next control, is given back on resume.
  for (QPushButton* button : layout_.numberButtons) button->setVisible(!paused);
  for (QWidget* input : std::initializer_list<QWidget*>{layout_.expressionEdit, layout_.reportedEdit,
                                                        layout_.doneButton, layout_.inputStatus}) {
    input->setVisible(!paused);
  }
  // Covers a resume that did not come through Resume(). It follows the loops above because the
  // control has to be visible again to take the focus.
  if (!paused && focusBeforePause_ && focusBeforePause_->isEnabled()) {
    focusBeforePause_->setFocus(Qt::OtherFocusReason);
  }
}

// The union of the controls' rectangles, starting from an empty one, which adds nothing. Hidden
// widgets keep their geometry, so this also works while the pause hides them. The solutions list
// is the exception: it counts only when it is not hidden.
QRect PauseView::Covered() const {
  QRect covered;
  for (const QPushButton* button : layout_.numberButtons) covered |= button->geometry();
  covered |= layout_.expressionEdit->geometry();
  covered |= layout_.reportedEdit->geometry();
  covered |= layout_.doneButton->geometry();
  if (!layout_.solutionsList->isHidden()) covered |= layout_.solutionsList->geometry();
  return covered;
}

void PauseView::Place(const QRect& covered) { panel_->setGeometry(covered); }

// Asks isHidden(), not isVisible(), so the answer does not depend on whether the window itself is
// on screen.
bool PauseView::PanelShown() const { return !panel_->isHidden(); }

}  // namespace App
