// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main dialog's controls, laid out as the dialog template has them: positions in
// dialog units scaled by the font, created in template order (the tab order), with
// their names and accessible texts. Built onto the dialog once, as a form class that
// Qt Designer generates is; what the controls do is the dialog's.

#include <QCoreApplication>
#include <array>

class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace App {

class CMathEdit;
class SearchPlot;
class TimeDisplay;

struct MainDialogLayout {
  Q_DECLARE_TR_FUNCTIONS(App::MainDialogLayout)

 public:
  // Creates the controls as children of the dialog and fixes the dialog's size, with
  // the solutions list and the search plot shown, as the template has them.
  void Build(QDialog& dialog);

  std::array<QPushButton*, 7> numberButtons{};
  QProgressBar* progressBar = nullptr;
  CMathEdit* expressionEdit = nullptr;
  QLineEdit* reportedEdit = nullptr;
  QPushButton* doneButton = nullptr;
  QTreeWidget* solutionsList = nullptr;
  QLabel* inputStatus = nullptr;
  QLabel* cpuStatus = nullptr;
  QCheckBox* solutionsCheck = nullptr;
  TimeDisplay* timeDisplay = nullptr;
  SearchPlot* searchPlot = nullptr;
  int plotColumn = 0;  // the width the plot's column adds to the dialog
  int plotMargin = 0;  // between the plot and the dialog's right edge
};

}  // namespace App
