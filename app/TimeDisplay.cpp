// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TimeDisplay.h"

#include <QAccessible>

#include <QEvent>
#include <QProgressBar>
#include <algorithm>

#include "app/DialogUnits.h"

namespace App {
namespace {

// Mirrors a countdown bar as a text label. SetRange and SetPosition write to the bar first, then
// Show reads the value back for the text, the accessible name and the warning, and Follow places
// the label beside the fill. Positions change the label only between a SetRange and the next
// ShowNoLimit.
constexpr int kGapDlu = 2;

}  // namespace

TimeDisplay::TimeDisplay(QProgressBar& bar, QWidget* parent)
    : QLabel(parent),
      bar_(bar),
      barPalette_(bar.palette()),
      ownPalette_(palette()),
      gapPx_(DialogUnits(font()).ToPixelsX(kGapDlu)) {
  setAccessibleName(tr("Time left"));
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Follow() works from the bar's geometry, so a move or resize of the bar has to place the digits
  // again.
  bar_.installEventFilter(this);
  resize(ColumnWidth() - gapPx_, fontMetrics().height());
  Follow();
}

QColor TimeDisplay::WarningColour() { return QColor(0xcc, 0x00, 0x00); }

int TimeDisplay::ColumnWidth() const {
  QFont bold = font();
  // Measured in bold, as the warning draws the digits, so the column need not widen when they
  // switch.
  bold.setBold(true);
  return QFontMetrics(bold).horizontalAdvance(tr("%1 s").arg(88)) + gapPx_;
}

void TimeDisplay::SetRange(int minimum, int maximum) {
  bar_.setRange(minimum, maximum);
  ranged_ = true;
  noLimit_ = false;
  Show();
}

void TimeDisplay::SetPosition(int position) {
  bar_.setValue(position);
  Show();
}

void TimeDisplay::Show() {
  if (!ranged_) {
    return;
  }
  const int seconds = bar_.value();
  setText(tr("%1 s").arg(seconds));
  // A screen reader hears the seconds themselves, and each change of them.
  setAccessibleName(seconds == 1 ? tr("1 second left") : tr("%1 seconds left").arg(seconds));
  QAccessibleEvent changed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
  SetWarning(seconds <= kWarningSeconds);
  Follow();
}

void TimeDisplay::ShowNoLimit() {
  ranged_ = false;
  noLimit_ = true;
  // A range of 0 to 0 would make QProgressBar show its busy animation instead of an empty bar.
  bar_.setRange(0, 1);
  bar_.setValue(0);
  SetWarning(false);
  setText(QString(QChar(0x2013)));  // an en dash: no seconds to count
  setAccessibleName(tr("No time limit"));
  QAccessibleEvent changed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
  Follow();
}

void TimeDisplay::SetWarning(bool warning) {
  if (warning == warning_) return;
  warning_ = warning;
  // Both start from the palettes kept at construction, so leaving the warning brings the first
  // colours back.
  QPalette barPalette = barPalette_;
  QPalette ownPalette = ownPalette_;
  QFont digits = font();
  digits.setBold(warning);
  if (warning) {
    barPalette.setColor(QPalette::Highlight, WarningColour());
    ownPalette.setColor(QPalette::WindowText, WarningColour());
  }
  bar_.setPalette(barPalette);
  setPalette(ownPalette);
  setFont(digits);
}

void TimeDisplay::Follow() {
  // The digits' middle at the top of the fill, kept within the bar's height.
  const QRect bar = bar_.geometry();
  if (noLimit_) {
    // Level with the middle of the bar, where no fill can be mistaken for it.
    move(bar.right() + 1 + gapPx_, bar.center().y() - height() / 2);
    return;
  }
  // At least 1, since the span is a divisor below.
  const int span = std::max(1, bar_.maximum() - bar_.minimum());
  const int filled = std::clamp(bar_.value() - bar_.minimum(), 0, span);
  // With the bar's top at 10, height 200, range 0 to 60 and value 45, the fill starts at 10 + 200
  // * 15 / 60 = 60.
  const int fillTop = bar.top() + int(qint64(bar.height()) * (span - filled) / span);
  // The inner max keeps the upper bound from falling below the lower one when the label is taller
  // than the bar, which std::clamp does not allow.
  const int top = std::clamp(fillTop - height() / 2, bar.top(), std::max(bar.top(), bar.bottom() + 1 - height()));
  move(bar.right() + 1 + gapPx_, top);
}

bool TimeDisplay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &bar_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
    Follow();
  }
  return QLabel::eventFilter(watched, event);
}

}  // namespace App
