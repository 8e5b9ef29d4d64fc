// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StatisticsWindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/MainMenu.h"
#include "app/PointsPlot.h"

namespace App {
namespace {

// Shows a table of figures per strength level over a plot of one level's history, both read from
// statistics that the caller owns. Game::kStrengthLevels gives the order of the table's rows and
// of the combo box's entries, so an index in either is also an index into that array. Refresh
// fills the table and then redraws the plot, while a new choice in the combo box redraws the plot
// alone. Reset runs the confirmation, the caller's reset function and Refresh, in that order.
enum Column { kPlayed, kWon, kDrawn, kLost, kExact, kPoints, kBestStreak, kAnswered, kAverage, kColumns };

// Plain digits without group separators in every locale; only the average distance is written the
// locale's way.
QString Count(int64_t value) { return QString::number(value); }

}  // namespace

// The statistics are kept by reference and must outlive the window. Both functions are called
// without a check, so neither may be empty: an empty std::function throws when called.
StatisticsWindow::StatisticsWindow(const Game::Statistics& statistics, std::function<void()> reset, QWidget* parent,
                                   Confirm confirm)
    : QDialog(parent), statistics_(statistics), reset_(std::move(reset)), confirm_(std::move(confirm)) {
  setObjectName(QStringLiteral("statisticsWindow"));
  setWindowTitle(tr("Statistics"));
  setAccessibleName(tr("Statistics"));

  auto* heading = new QLabel(tr("Your games against the computer, by its &strength:"), this);
  table_ = new QTableWidget(int(Game::kStrengthLevels.size()), kColumns, this);
  table_->setObjectName(QStringLiteral("statisticsTable"));
  table_->setAccessibleName(tr("Statistics by strength"));
  heading->setBuddy(table_);
  table_->setHorizontalHeaderLabels({tr("Played"), tr("Won"), tr("Drawn"), tr("Lost"), tr("Exact"), tr("Points"),
                                     tr("Best streak"), tr("Answered"), tr("Average distance")});
  table_->horizontalHeaderItem(kDrawn)->setToolTip(tr("Both answers as near to the target"));
  table_->horizontalHeaderItem(kAnswered)->setToolTip(
      tr("Games with a valid answer, over which the average distance is taken"));
  QStringList levels;
  for (const Game::StrengthLevel level : Game::kStrengthLevels) levels << StrengthTitle(level);
  table_->setVerticalHeaderLabels(levels);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setFocusPolicy(Qt::StrongFocus);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The size hint now covers every row and column, with no scroll bars. FitTheScreen measures the
  // table by this hint.
  table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  auto* plotHeading = new QLabel(tr("&Points per game at:"), this);
  plotted_ = new QComboBox(this);
  plotted_->setObjectName(QStringLiteral("plottedLevel"));
  plotted_->setAccessibleName(tr("Strength whose points per game are plotted"));
  plotted_->addItems(levels);
  plotHeading->setBuddy(plotted_);
  plot_ = new PointsPlot(this);
  // Chosen before the signal is connected, so the plot is not drawn here; Refresh at the end of
  // the constructor draws it once.
  PlotLevel(Game::StrengthLevel::Standard);
  connect(plotted_, &QComboBox::currentIndexChanged, this, &StatisticsWindow::ShowPlot);

  resetButton_ = new QPushButton(tr("&Reset..."), this);
  resetButton_->setObjectName(QStringLiteral("resetButton"));
  resetButton_->setAccessibleName(tr("Reset statistics"));
  // Keeps Enter from pressing Reset when it has the focus; Enter goes to Close, the default
  // button.
  resetButton_->setAutoDefault(false);
  auto* close = new QPushButton(tr("&Close"), this);
  close->setObjectName(QStringLiteral("closeButton"));
  close->setAccessibleName(tr("Close statistics"));
  close->setDefault(true);
  connect(resetButton_, &QPushButton::clicked, this, &StatisticsWindow::OnReset);
  connect(close, &QPushButton::clicked, this, &QDialog::close);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(resetButton_);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(table_);
  auto* plotChoice = new QHBoxLayout;
  plotChoice->addWidget(plotHeading);
  plotChoice->addWidget(plotted_);
  plotChoice->addStretch();
  layout->addLayout(plotChoice);
  layout->addWidget(plot_);
  layout->addLayout(buttons);
  // The window always takes its layout's size hint, so it cannot be resized by hand and shrinks
  // when FitTheScreen narrows the table or the plot.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  Refresh();
}

void StatisticsWindow::showEvent(QShowEvent* event) {
  // Done before the base class handles the event, so that the sizes are settled first.
  FitTheScreen();
  QDialog::showEvent(event);
}

void StatisticsWindow::FitTheScreen() {
  // The parent's screen is preferred, since the window is expected to open there.
  const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : this->screen();
  if (screen == nullptr) return;
  const QMargins margins = layout()->contentsMargins();
  const int frame = 2 * style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
  // The width left for the contents. With an available width of 1280, a frame of 4 on each side
  // and margins of 9, it is 1280 - 8 - 18 = 1254.
  const int room = screen->availableGeometry().width() - frame - margins.left() - margins.right();
  if (table_->sizeHint().width() > room) {
    // The table keeps its height, with room for the scroll bar under its rows.
    const int tableHeight = table_->sizeHint().height();
    // The height had to be read before these changes: with AdjustIgnored the size hint no longer
    // follows the rows, and the fixed size takes its place.
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    table_->setFixedSize(room, tableHeight + table_->horizontalScrollBar()->sizeHint().height());
  }
  if (plot_->sizeHint().width() > room) plot_->setFixedWidth(room);
  // Applies the new sizes at once instead of waiting for a posted layout request.
  layout()->activate();
}

void StatisticsWindow::Refresh() {
  for (std::size_t row = 0; row < Game::kStrengthLevels.size(); ++row) {
    const Game::LevelStatistics& figures = statistics_.Of(Game::kStrengthLevels[row]);
    const std::optional<double> average = figures.AverageDistance();
    // The cells must stand in the order of Column, which the header labels follow too. A level
    // without an average distance shows a dash.
    const QString cells[kColumns] = {Count(figures.played),     Count(figures.won),      Count(figures.drawn),
                                     Count(figures.lost),       Count(figures.exact),    Count(figures.points),
                                     Count(figures.bestStreak), Count(figures.answered),
                                     average ? QLocale().toString(*average, 'f', 1) : QStringLiteral("-")};
    for (int column = 0; column < kColumns; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The table owns its items and deletes the one it replaces, so Refresh can run any number of
      // times.
      table_->setItem(int(row), column, item);
    }
  }
  ShowPlot();
}

void StatisticsWindow::ShowPlot() {
  // An empty choice has index -1, which is taken as the first level.
  const auto plotted = std::size_t(std::max(0, plotted_->currentIndex()));
  plot_->Show(statistics_.Of(Game::kStrengthLevels[plotted]).history);
}

// Only moves the combo box; once the signal is connected, a change of index leads to ShowPlot.
// Choosing the level already shown redraws nothing.
void StatisticsWindow::PlotLevel(Game::StrengthLevel level) {
  const auto found = std::find(Game::kStrengthLevels.begin(), Game::kStrengthLevels.end(), level);
  plotted_->setCurrentIndex(int(found - Game::kStrengthLevels.begin()));
}

bool StatisticsWindow::AskToReset(QWidget& parent) {
  // No is the default button, so pressing Enter straight away keeps the figures. Any result other
  // than Yes counts as a refusal.
  return QMessageBox::question(&parent, tr("Reset statistics"),
                               tr("Reset the statistics of every strength level to zero? This cannot be undone."),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void StatisticsWindow::OnReset() {
  if (!confirm_(*this)) return;
  // Must have changed the figures behind statistics_ by the time it returns, because Refresh reads
  // them straight afterwards.
  reset_();
  Refresh();
}

}  // namespace App
