// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's time beside the vertical time bar: the seconds left as digits
// ("42 s") level with the top of the bar's fill, moving down with it, and the last
// ten seconds in a warning colour on both the bar and the digits. It takes the
// countdown's calls to the bar and passes them on, so the two always agree.

#include <QLabel>
#include <QPalette>

class QProgressBar;

namespace App {

class TimeDisplay : public QLabel {
  Q_OBJECT

 public:
  static constexpr int kWarningSeconds = 10;

  // The bar is a sibling in parent and outlives the display. Shows nothing until the
  // first range is set.
  TimeDisplay(QProgressBar& bar, QWidget* parent);

  // Window thread: the countdown's range and position of the bar.
  void SetRange(int minimum, int maximum);
  void SetPosition(int position);
  // A turn without a clock: the bar empty and a dash for the seconds, until the
  // next range.
  void ShowNoLimit();

  // The last ten seconds (and the end of the time) are shown.
  bool Warning() const { return warning_; }
  static QColor WarningColour();
  // The width of the column beside the bar that the digits need, with their gap.
  int ColumnWidth() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show();
  void SetWarning(bool warning);
  void Follow();

  QProgressBar& bar_;
  QPalette barPalette_;
  QPalette ownPalette_;
  const int gapPx_;  // between the bar and the digits
  bool ranged_ = false;
  bool noLimit_ = false;  // ShowNoLimit() until the next range
  bool warning_ = false;
};

}  // namespace App
