// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one owner of the main dialog's geometry after it is built and framed: every
// position and the dialog's size are computed from what is shown (the solutions list
// and plot, the band of a practice draw's steps), from the places the template gives
// the controls, never moved by offsets from one change to the next. The pause cover
// and the practice band are placed from the same computation.
//
// Window thread only.

#include <QRect>
#include <QSize>

class QDialog;

namespace App {

struct MainDialogLayout;
class PauseView;
class PracticeView;

class MainDialogGeometry {
 public:
  // Takes the controls' places as they are now: framed, the solutions list and the
  // plot shown, no band.
  MainDialogGeometry(QDialog& dialog, const MainDialogLayout& layout, PauseView& pause, PracticeView& practice);

  // Places everything for what is shown. A dialog that grows moves up (and left) as
  // far as it must to stay on the screen.
  void Arrange(bool solutionsShown, bool band);

 private:
  QDialog& dialog_;
  const MainDialogLayout& layout_;
  PauseView& pause_;
  PracticeView& practice_;
  QSize size_;
  QRect list_;
  QRect cpuStatus_;
  QRect check_;
  QRect bar_;
};

}  // namespace App
