// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KeyGuardedDialog.h"

#include <QKeyEvent>
#include <QPushButton>
#include <utility>

namespace App {

KeyGuardedDialog::KeyGuardedDialog(QWidget* parent, std::unique_ptr<KeyRestTimer> restTimer)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      rest_(restTimer ? std::move(restTimer) : std::make_unique<QtKeyRestTimer>(kKeyRest)) {
  rest_->SetRested([this] { EndKeyGuard(); });
}

KeyGuardedDialog::~KeyGuardedDialog() { rest_->SetRested(nullptr); }

void KeyGuardedDialog::GuardButtons(std::vector<QPushButton*> buttons) {
  buttons_ = std::move(buttons);
  for (QPushButton* button : buttons_) button->setEnabled(!guarded_);
}

void KeyGuardedDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Every key reaches the dialog or one of its controls first: each is watched.
  installEventFilter(this);
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
  if (guarded_ && !rest_->Running()) rest_->Restart();
}

bool KeyGuardedDialog::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_Escape) return false;  // answers at once, held back never
  if (!guarded_ && !key->isAutoRepeat()) return false;
  // Held back: a press starts the rest again and goes nowhere. A shortcut (a button's
  // mnemonic) is overridden, so that its key comes here as a press too.
  if (type == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  if (guarded_) rest_->Restart();
  event->accept();
  return true;
}

void KeyGuardedDialog::EndKeyGuard() {
  if (!guarded_) return;
  guarded_ = false;
  rest_->Stop();
  for (QPushButton* button : buttons_) button->setEnabled(true);
  if (!buttons_.empty()) buttons_.front()->setFocus(Qt::OtherFocusReason);
}

}  // namespace App
