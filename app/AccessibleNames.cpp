// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AccessibleNames.h"

#include <QCoreApplication>
#include <QPushButton>

namespace App {
namespace {

// Derives what a screen reader says about a number button from its index and its present text and
// state. Nothing is remembered between calls, so DescribeNumberButton has to run again whenever
// the button's text, enabled or hidden state changes.
constexpr int kTargetIndex = 6;

QString Description(int index, bool rolling) {
  if (rolling) return QCoreApplication::translate("App::AccessibleNames", "Rolling: press it to stop it");
  if (index == kTargetIndex) return QCoreApplication::translate("App::AccessibleNames", "The number to reach");
  return QCoreApplication::translate("App::AccessibleNames", "A drawn number");
}

}  // namespace

QString NumberButtonName(int index, const QString& text) {
  if (index == kTargetIndex) return QCoreApplication::translate("App::AccessibleNames", "Target: %1").arg(text);
  // Indexes count from zero but are spoken from one: index 2 with text "25" gives "Number 3: 25".
  return QCoreApplication::translate("App::AccessibleNames", "Number %1: %2").arg(index + 1).arg(text);
}

void DescribeNumberButton(QPushButton& button, int index) {
  const QString name = NumberButtonName(index, button.text());
  if (button.accessibleName() != name) button.setAccessibleName(name);
  // isHidden() rather than !isVisible(): a button in a window not yet shown still counts as shown.
  const QString description = Description(index, button.isEnabled() && !button.isHidden());
  if (button.accessibleDescription() != description) button.setAccessibleDescription(description);
}

}  // namespace App
