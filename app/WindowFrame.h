// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts a bar above a fixed-size window's controls and a line below them, as a main
// window has its menu bar and status bar: the two stay at the top and the bottom edge
// as the window changes its size. The window's owner of positions places the
// controls between them and makes the window as much taller (Top(), Bottom()).

#include <QObject>

class QWidget;

namespace App {

class WindowFrame : public QObject {
  Q_OBJECT

 public:
  // top and bottom are children of the window.
  WindowFrame(QWidget& window, QWidget& top, QWidget& bottom);

  // The heights the bar above the controls and the line below them take.
  int Top() const { return topHeight_; }
  int Bottom() const { return bottomHeight_; }
  bool IsFrame(const QWidget* widget) const { return widget == &top_ || widget == &bottom_; }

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
