// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CMathEdit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace App {
namespace {

// Whether the line edit would insert the event's text: what it counts as typed
// characters. Everything else (arrows, Delete, Backspace, Enter, Escape, shortcuts
// such as paste and undo) is a command and passes unchanged.
bool InsertsText(const QKeyEvent& event) {
  const QString text = event.text();
  if (text.isEmpty()) {
    return false;
  }
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
    return false;
  }
  const QChar first = text.front();
  return first.isPrint() || first.category() == QChar::Other_Format || first.category() == QChar::Other_PrivateUse ||
         first.isHighSurrogate();
}

}  // namespace

CMathEdit::CMathEdit(QWidget* parent) : QLineEdit(parent) {}

bool CMathEdit::IsExpressionCharacter(char16_t c) {
  if (c >= u'0' && c <= u'9') {
    return true;
  }
  switch (c) {
    case u'(':
    case u')':
    case u'+':
    case u'-':
    case u'*':
    case u'/':
    case u' ':
      return true;
    default:
      return false;
  }
}

void CMathEdit::keyPressEvent(QKeyEvent* event) {
  if (InsertsText(*event)) {
    for (const QChar c : event->text()) {
      if (!IsExpressionCharacter(c.unicode())) {
        event->accept();  // dropped: nothing inserted, no sound, not passed on
        return;
      }
    }
  }
  QLineEdit::keyPressEvent(event);
}

void CMathEdit::inputMethodEvent(QInputMethodEvent* event) {
  const QString committed = event->commitString();
  QString kept;
  for (const QChar c : committed) {
    if (IsExpressionCharacter(c.unicode())) {
      kept.append(c);
    }
  }
  if (kept == committed) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent filtered(event->preeditString(), event->attributes());
  filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&filtered);
  event->accept();
}

}  // namespace App
