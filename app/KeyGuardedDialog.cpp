// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KeyGuardedDialog.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <utility>

namespace App {

// Holds back a dialog's answers until a one-shot timer runs out. The timer starts when the dialog
// is shown, not when it is built; until EndKeyGuard clears guarded_, key presses are swallowed and
// the buttons passed to GuardButtons stay disabled.
KeyGuardedDialog::KeyGuardedDialog(QWidget* parent, std::chrono::milliseconds keyGuard)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  keyGuard_ = new QTimer(this);
  keyGuard_->setObjectName(QStringLiteral("keyGuard"));
  keyGuard_->setSingleShot(true);
  keyGuard_->setInterval(keyGuard);
  connect(keyGuard_, &QTimer::timeout, this, &KeyGuardedDialog::EndKeyGuard);
}

void KeyGuardedDialog::GuardButtons(std::vector<QPushButton*> buttons) {
  buttons_ = std::move(buttons);
  for (QPushButton* button : buttons_) button->setEnabled(!guarded_);
}

void KeyGuardedDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A repeated show event neither restarts a running guard nor brings back one that has ended.
  if (guarded_ && !keyGuard_->isActive()) keyGuard_->start();
}

void KeyGuardedDialog::keyPressEvent(QKeyEvent* event) {
  if (guarded_) {
    event->accept();  // neither Enter nor Escape, nor any other key, answers yet
    return;
  }
  QDialog::keyPressEvent(event);
}

void KeyGuardedDialog::EndKeyGuard() {
  if (!guarded_) return;
  guarded_ = false;
  keyGuard_->stop();
  for (QPushButton* button : buttons_) button->setEnabled(true);
  // Comes after the enabling, because a disabled button cannot take the focus.
  if (!buttons_.empty()) buttons_.front()->setFocus(Qt::OtherFocusReason);
}

}  // namespace App
