// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts a bar above a fixed-size window's controls and a line below them, as a main
// window has its menu bar and status bar: the controls move down by the bar's
// height, keeping their layout, the window grows by both, and the two stay at the
// top and the bottom edge as the window changes its height.

#include <QObject>

class QWidget;

namespace App {

class WindowFrame : public QObject {
  Q_OBJECT

 public:
  // top and bottom are children of the window; every other child moves down.
  WindowFrame(QWidget& window, QWidget& top, QWidget& bottom);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place();

  QWidget& window_;
  QWidget& top_;
  QWidget& bottom_;
  int topHeight_;
  int bottomHeight_;
};

}  // namespace App
