#include "app/AccessibleNames.h"

#include <QCoreApplication>
#include <QPushButton>

namespace App {
namespace {

constexpr int kTargetIndex = 6;

QString Tr(const char* text) { return QCoreApplication::translate("App::AccessibleNames", text); }

}  // namespace

QString NumberButtonName(int index, const QString& text) {
  if (index == kTargetIndex) return Tr("Target: %1").arg(text);
  return Tr("Number %1: %2").arg(index + 1).arg(text);
}

void DescribeNumberButton(QPushButton& button, int index) {
  const QString name = NumberButtonName(index, button.text());
  if (button.accessibleName() != name) button.setAccessibleName(name);
  const bool rolling = button.isEnabled() && !button.isHidden();
  const QString description = rolling ? Tr("Rolling: press it to stop it")
                                      : (index == kTargetIndex ? Tr("The number to reach") : Tr("A drawn number"));
  if (button.accessibleDescription() != description) button.setAccessibleDescription(description);
}

}  // namespace App
