// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainDialogLayout.h"

#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <algorithm>
#include <initializer_list>

#include "app/AccessibleNames.h"
#include "app/CMathEdit.h"
#include "app/ControlIds.h"
#include "app/CoreTexts.h"
#include "app/DialogUnits.h"
#include "app/SearchPlot.h"
#include "app/TimeDisplay.h"
#include "app/WidgetFitting.h"

namespace App {
namespace {

constexpr int kWidthDlu = 233;
constexpr int kHeightDlu = 249;

struct NumberButton {
  const char* placeholder;
  DluRect rect;
};

constexpr NumberButton kNumberButtons[7] = {
    {"X", {7, 7, 20, 20}},    {"X", {27, 7, 20, 20}},    {"X", {47, 7, 20, 20}},   {"X", {67, 7, 20, 20}},
    {"XX", {90, 7, 30, 20}},  {"XXX", {123, 7, 40, 20}}, {"XXX", {173, 7, 40, 20}},
};

constexpr DluRect kExpressionEditRect{7, 29, 165, 14};
constexpr DluRect kReportedEditRect{188, 29, 25, 14};
constexpr DluRect kDoneButtonRect{86, 56, 47, 22};
constexpr DluRect kSolutionsListRect{7, 83, 206, 148};
constexpr DluRect kProgressBarRect{220, 7, 6, 226};
constexpr DluRect kInputStatusRect{7, 46, 206, 8};
constexpr DluRect kEqualsLabelRect{178, 31, 8, 8};
constexpr DluRect kCpuStatusRect{110, 233, 103, 8};
constexpr DluRect kSolutionsCheckRect{7, 232, 83, 10};

// The search plot's column, right of the time bar's digits: the plot and its margin
// to the dialog's right edge.
constexpr int kPlotWidthDlu = 100;
constexpr int kPlotMarginDlu = 7;

constexpr int kChromosomeColumnPx = 240;
constexpr int kFitnessColumnPx = 47;

}  // namespace

void MainDialogLayout::Build(QDialog& dialog) {
  const DialogUnits units(dialog.font());
  dialog.setFixedSize(units.ToPixels(kWidthDlu, kHeightDlu));

  // Created in template order, which is the tab order.
  for (int i = 0; i < 7; ++i) {
    auto* button = new QPushButton(QString::fromUtf8(kNumberButtons[i].placeholder), &dialog);
    button->setObjectName(ControlName(kIdNumber0 + i));
    button->setGeometry(units.ToPixels(kNumberButtons[i].rect));
    ShowDrawnNumber(*button, i == 6);
    DescribeNumberButton(*button, i);
    numberButtons[i] = button;
  }

  expressionEdit = new CMathEdit(&dialog);
  expressionEdit->setObjectName(ControlName(kIdExpressionEdit));
  expressionEdit->setGeometry(units.ToPixels(kExpressionEditRect));
  expressionEdit->setEnabled(false);
  KeepTextReadableWhenDisabled(*expressionEdit);
  expressionEdit->setAccessibleName(tr("Expression"));
  expressionEdit->setAccessibleDescription(
      tr("An expression over the six numbers with + - * / and parentheses, each number used at most once"));

  reportedEdit = new QLineEdit(&dialog);
  reportedEdit->setObjectName(ControlName(kIdReportedEdit));
  reportedEdit->setGeometry(units.ToPixels(kReportedEditRect));
  reportedEdit->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), reportedEdit));
  reportedEdit->setEnabled(false);
  KeepTextReadableWhenDisabled(*reportedEdit);
  reportedEdit->setAccessibleName(tr("Reported value"));
  reportedEdit->setAccessibleDescription(tr("The value you believe your expression has"));

  doneButton = new QPushButton(tr("&Done"), &dialog);
  doneButton->setAccessibleDescription(tr("Ends your turn; the game ends when the computer has finished too"));
  doneButton->setObjectName(ControlName(kIdDoneButton));
  doneButton->setGeometry(units.ToPixels(kDoneButtonRect));

  solutionsList = new QTreeWidget(&dialog);
  solutionsList->setObjectName(ControlName(kIdSolutionsList));
  solutionsList->setGeometry(units.ToPixels(kSolutionsListRect));
  solutionsList->setColumnCount(2);
  solutionsList->setHeaderLabels({tr("Chromosome"), tr("Fitness")});
  solutionsList->setAccessibleName(tr("CPU's solutions"));
  solutionsList->setAccessibleDescription(tr("Snapshots of the computer player's population, newest first"));
  solutionsList->setColumnWidth(0, kChromosomeColumnPx);
  solutionsList->setColumnWidth(1, kFitnessColumnPx);
  solutionsList->header()->setStretchLastSection(false);
  solutionsList->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  solutionsList->setRootIsDecorated(false);
  solutionsList->setItemsExpandable(false);
  solutionsList->setUniformRowHeights(true);

  progressBar = new QProgressBar(&dialog);
  progressBar->setObjectName(ControlName(kIdProgressBar));
  progressBar->setGeometry(units.ToPixels(kProgressBarRect));
  progressBar->setOrientation(Qt::Vertical);
  progressBar->setTextVisible(false);
  progressBar->setRange(0, 100);
  progressBar->setValue(0);
  progressBar->setAccessibleName(tr("Time left"));
  progressBar->setAccessibleDescription(tr("Seconds left in this game"));
  // The seconds left, in a column of their own beside the bar.
  timeDisplay = new TimeDisplay(*progressBar, &dialog);
  dialog.setFixedSize(dialog.width() + timeDisplay->ColumnWidth(), dialog.height());

  // The status lines are named by their texts, so each change is announced.
  inputStatus = new QLabel(tr("Input:"), &dialog);
  inputStatus->setAccessibleDescription(tr("Whether the expression is well formed"));
  inputStatus->setObjectName(ControlName(kIdInputStatus));
  inputStatus->setGeometry(units.ToPixels(kInputStatusRect));
  inputStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A status too long for its line breaks between words and shows its first line.
  inputStatus->setWordWrap(true);

  auto* equals = new QLabel(tr("="), &dialog);
  equals->setGeometry(units.ToPixels(kEqualsLabelRect));
  equals->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  cpuStatus = new QLabel(tr("CPU Status:"), &dialog);
  cpuStatus->setAccessibleDescription(tr("What the computer player is doing"));
  cpuStatus->setObjectName(ControlName(kIdCpuStatus));
  cpuStatus->setGeometry(units.ToPixels(kCpuStatusRect));
  cpuStatus->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  cpuStatus->setWordWrap(true);

  solutionsCheck = new QCheckBox(tr("&Show CPU's solutions"), &dialog);
  solutionsCheck->setAccessibleDescription(tr("Shows or hides the list of the computer player's solutions"));
  solutionsCheck->setObjectName(ControlName(kIdSolutionsCheck));
  // The template's width is cut to the text of its own font; with ours the label
  // may need more. Widen it into the free space up to the CPU status line.
  QRect checkRect = units.ToPixels(kSolutionsCheckRect);
  const int room = cpuStatus->x() - checkRect.x() - units.ToPixelsX(2);
  checkRect.setWidth(std::max(checkRect.width(), std::min(solutionsCheck->sizeHint().width(), room)));
  solutionsCheck->setGeometry(checkRect);

  // Likewise the CPU status line: its longest text ("CPU status: 1234567
  // generation(s)") would otherwise wrap and lose its last word. It widens to the
  // left into the free space after the check box and, if that is not enough, to the
  // right up to the time bar.
  const int statusNeeded =
      cpuStatus->fontMetrics().horizontalAdvance(MessageText({Game::MessageKind::CpuGenerations, 9999999})) +
      units.ToPixelsX(2);
  QRect statusRect = WidenTo(cpuStatus->geometry(), statusNeeded, Grow::Left);
  statusRect.setLeft(std::max(statusRect.left(), checkRect.right() + units.ToPixelsX(2)));
  if (statusRect.width() < statusNeeded) {
    statusRect.setRight(std::min(statusRect.left() + statusNeeded - 1, progressBar->x() - units.ToPixelsX(1)));
  }
  cpuStatus->setGeometry(statusRect);

  searchPlot = new SearchPlot(&dialog);
  searchPlot->hide();
  plotColumn = units.ToPixelsX(kPlotWidthDlu + kPlotMarginDlu);
  plotMargin = units.ToPixelsX(kPlotMarginDlu);
  dialog.setFixedSize(dialog.width() + plotColumn, dialog.height());  // shown with the list, as the template has it

  QWidget* previous = numberButtons[0];
  for (QWidget* next : std::initializer_list<QWidget*>{numberButtons[1], numberButtons[2], numberButtons[3],
                                                       numberButtons[4], numberButtons[5], numberButtons[6],
                                                       expressionEdit, reportedEdit, doneButton, solutionsList,
                                                       solutionsCheck}) {
    QWidget::setTabOrder(previous, next);
    previous = next;
  }
}

}  // namespace App
