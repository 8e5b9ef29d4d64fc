// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ChartLook.h"

#include <QChart>
#include <QFont>
#include <QGraphicsLayout>
#include <QLegend>
#include <QPalette>
#include <QValueAxis>

namespace App {

// Copies colours from a palette, and a font, into a chart or one of its axes. The values are taken
// once, so a later change of palette or font shows only after another call.
void ApplyWindowLook(QChart& chart, const QPalette& colours, const QFont& font) {
  chart.setBackgroundRoundness(0);
  chart.setLocalizeNumbers(true);
  chart.setMargins(QMargins(0, 0, 0, 0));
  // The graphics layout has margins of its own besides the chart's, so both are set to zero.
  chart.layout()->setContentsMargins(0, 0, 0, 0);
  chart.setBackgroundBrush(colours.color(QPalette::Base));
  chart.legend()->setFont(font);
  chart.legend()->setLabelColor(colours.color(QPalette::Text));
}

void ApplyWindowLook(QValueAxis& axis, const QPalette& colours, const QFont& font) {
  axis.setTitleFont(font);
  axis.setLabelsFont(font);
  axis.setLabelsColor(colours.color(QPalette::Text));
  axis.setTitleBrush(colours.color(QPalette::Text));
  axis.setGridLineColor(colours.color(QPalette::Midlight));
  axis.setLinePenColor(colours.color(QPalette::Mid));
}

}  // namespace App
