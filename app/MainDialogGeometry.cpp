// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainDialogGeometry.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <iterator>

#include "app/CMathEdit.h"
#include "app/MainDialogLayout.h"
#include "app/PauseView.h"
#include "app/PracticeView.h"
#include "app/ScreenFitting.h"
#include "app/SearchPlot.h"
#include "app/TimeDisplay.h"
#include "app/WindowFrame.h"

namespace App {

MainDialogGeometry::MainDialogGeometry(QDialog& dialog, const MainDialogLayout& layout, const WindowFrame& frame,
                                       PauseView& pause, PracticeView& practice)
    : dialog_(dialog),
      layout_(layout),
      pause_(pause),
      practice_(practice),
      frame_(frame),
      size_(dialog.size()),
      list_(layout.solutionsList->geometry()),
      cpuStatus_(layout.cpuStatus->geometry()),
      check_(layout.solutionsCheck->geometry()),
      bar_(layout.progressBar->geometry()) {
  // What Arrange() places by a rule of its own, and the frame's bars, are left out.
  const QWidget* ruled[] = {layout.solutionsList, layout.searchPlot, layout.progressBar, layout.solutionsCheck,
                            layout.cpuStatus, layout.timeDisplay};
  for (QWidget* child : dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    const bool isRuled = std::find(std::begin(ruled), std::end(ruled), child) != std::end(ruled);
    if (!child->isWindow() && !frame.IsFrame(child) && !isRuled) fixed_.emplace_back(child, child->geometry());
  }
}

void MainDialogGeometry::Arrange(bool solutionsShown, bool band) {
  const QSize before = dialog_.size();
  // Everything under the Done row moves down by the band; what is under the list
  // moves up by it when the list is hidden. The time bar and the dialog grow alike.
  const int bandHeight = band ? practice_.BandHeight() : 0;
  const int listHeight = solutionsShown ? 0 : -list_.height();
  const int below = bandHeight + listHeight;
  const int width = size_.width() - (solutionsShown ? 0 : layout_.plotColumn);
  const int top = frame_.Top();
  dialog_.setFixedSize(width, size_.height() + top + frame_.Bottom() + below);
  for (const auto& [control, place] : fixed_) {
    if (control) control->setGeometry(place.translated(0, top));
  }

  const QRect list = list_.translated(0, top + bandHeight);
  layout_.solutionsList->setGeometry(list);
  layout_.solutionsList->setVisible(solutionsShown);
  layout_.searchPlot->setGeometry(size_.width() - layout_.plotColumn, list.y(),
                                  layout_.plotColumn - layout_.plotMargin, list.height());
  layout_.searchPlot->setVisible(solutionsShown);
  layout_.progressBar->setGeometry(bar_.translated(0, top).adjusted(0, 0, 0, below));
  const QRect check = check_.translated(0, top + below);
  layout_.solutionsCheck->setGeometry(check);
  // In a practice draw the computer has no solutions to show: its check box makes way
  // for the longer status line.
  layout_.solutionsCheck->setVisible(!band);
  QRect status = cpuStatus_.translated(0, top + below);
  if (band) status.setLeft(check.left());
  layout_.cpuStatus->setGeometry(status);

  const QRect done = layout_.doneButton->geometry();
  const int left = layout_.expressionEdit->x();
  practice_.Place(QRect(left, done.bottom() + 1, layout_.reportedEdit->geometry().right() + 1 - left,
                        practice_.BandHeight()));
  pause_.Place(pause_.Covered());

  const QSize after = dialog_.size();
  if ((after.height() > before.height() || after.width() > before.width()) && dialog_.isVisible()) {
    KeepOnScreen(dialog_);
  }
}

}  // namespace App
