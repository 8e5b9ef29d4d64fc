// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one owner of the main dialog's geometry once it is built: every position and
// the dialog's size are computed from what is shown (the solutions list and plot, the
// band of a practice draw's steps), from the places the template gives the controls
// and the frame's bars around them, never moved by offsets from one change to the
// next nor from elsewhere. The pause cover and the practice band are placed from the
// same computation; the time's digits follow the time bar themselves.
//
// Window thread only.

#include <QPointer>
#include <QRect>
#include <QSize>
#include <utility>
#include <vector>

class QDialog;
class QWidget;

namespace App {

struct MainDialogLayout;
class PauseView;
class PracticeView;
class WindowFrame;

class MainDialogGeometry {
 public:
  // Takes the controls' places as the template has them (the solutions list and the
  // plot shown, no band), to be placed between the frame's bars.
  MainDialogGeometry(QDialog& dialog, const MainDialogLayout& layout, const WindowFrame& frame, PauseView& pause,
                     PracticeView& practice);

  // Places everything for what is shown. A dialog that grows moves up (and left) as
  // far as it must to stay on the screen.
  void Arrange(bool solutionsShown, bool band);

 private:
  QDialog& dialog_;
  const MainDialogLayout& layout_;
  PauseView& pause_;
  PracticeView& practice_;
  const WindowFrame& frame_;
  QSize size_;
  // The controls that only the frame moves, at their template places.
  std::vector<std::pair<QPointer<QWidget>, QRect>> fixed_;
  QRect list_;
  QRect cpuStatus_;
  QRect check_;
  QRect bar_;
};

}  // namespace App
