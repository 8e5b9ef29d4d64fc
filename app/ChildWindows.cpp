// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ChildWindows.h"

#include <QAbstractButton>
#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace App {

void CloseChildWindows(QWidget& window) {
  // findChildren lists a parent before its children: backwards, a question goes
  // before the window that asked it. Guarded, as closing one may delete another.
  const QList<QDialog*> found = window.findChildren<QDialog*>();
  QList<QPointer<QDialog>> dialogs(found.rbegin(), found.rend());
  for (const QPointer<QDialog>& dialog : dialogs) {
    if (dialog.isNull() || dialog->isHidden()) continue;
    if (auto* question = qobject_cast<QMessageBox*>(dialog.data())) {
      if (QAbstractButton* no = question->button(QMessageBox::No)) {
        no->click();
        continue;
      }
    }
    if (dialog->isModal()) {
      dialog->reject();
    } else {
      // Only hidden: closing could delete it (WA_DeleteOnClose) while a question it
      // asked is still on the stack. It goes with the window.
      dialog->hide();
    }
  }
}

}  // namespace App
