// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plain letter keys that no edit of the window takes, let through the edits to the
// window's shortcuts. To Qt a plain letter in an edit is typed text, which keeps a
// one-key shortcut from firing while the edit has the focus; neither the expression
// edit nor the reported-value edit takes a letter, so the shortcut may have it.

#include <QObject>
#include <initializer_list>
#include <vector>

class QWidget;

namespace App {

class EditShortcutKeys : public QObject {
  Q_OBJECT

 public:
  EditShortcutKeys(QObject* parent, std::initializer_list<int> keys);

  // Lets the keys through this edit from now on.
  void Watch(QWidget& edit);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<int> keys_;
};

}  // namespace App
