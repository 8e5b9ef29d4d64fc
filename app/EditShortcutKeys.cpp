// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EditShortcutKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace App {

// Filters the events of the watched edits, so that an edit cannot claim a listed key as typed text
// before the window's shortcuts see it.
EditShortcutKeys::EditShortcutKeys(QObject* parent, std::initializer_list<int> keys) : QObject(parent), keys_(keys) {}

void EditShortcutKeys::Watch(QWidget& edit) { edit.installEventFilter(this); }

bool EditShortcutKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is disregarded; with any other modifier, Shift included, the edit decides as
    // usual.
    if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        std::find(keys_.begin(), keys_.end(), key->key()) != keys_.end()) {
      // Ignored leaves the key unclaimed; returning true keeps the edit from accepting it.
      event->ignore();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace App
