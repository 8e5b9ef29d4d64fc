// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The expression edit: typed characters other than digits, "()+-*/", space and
// backspace are dropped without a sound. Text that arrives another way (pasted,
// dropped, set by the program) is not filtered; the evaluator reports what is wrong
// with it.

#include <QLineEdit>

class QInputMethodEvent;
class QKeyEvent;

namespace App {

class CMathEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit CMathEdit(QWidget* parent = nullptr);

  // The characters a player may type into an expression (backspace aside).
  static bool IsExpressionCharacter(char16_t c);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
};

}  // namespace App
