// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UsedNumberMark.h"

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QPalette>
#include <QPushButton>

#include "app/AccessibleNames.h"

namespace App {
namespace {

// How much of the button text's colour the dimmed text keeps; the rest is the
// button's own colour. Enough for a contrast of about 3:1 on the usual palettes.
constexpr double kTextShare = 0.6;

QColor Blend(const QColor& text, const QColor& background) {
  const auto mix = [](double a, double b) { return static_cast<int>(kTextShare * a + (1.0 - kTextShare) * b + 0.5); };
  return QColor(mix(text.red(), background.red()), mix(text.green(), background.green()),
                mix(text.blue(), background.blue()));
}

constexpr const char* kMarkName = "reckora-used-number-mark";

// Lives on a marked button as its child: keeps the button's own palette and font to
// give back, and draws the mark again when the palette around it changes.
class UsedMark final : public QObject {
 public:
  explicit UsedMark(QPushButton& button) : QObject(&button), button_(button) {
    setObjectName(QLatin1String(kMarkName));
    ownPalette_ = button.palette();
    ownFont_ = button.font();
    Apply();
    button.installEventFilter(this);
  }

  // Gives the button back its palette and font; deletes the mark.
  void Remove() {
    button_.removeEventFilter(this);
    applying_ = true;
    button_.setPalette(ownPalette_);
    button_.setFont(ownFont_);
    applying_ = false;
    delete this;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &button_ && event->type() == QEvent::PaletteChange && !applying_) {
      applying_ = true;
      button_.setPalette(ownPalette_);  // resolved against the new palette around it
      applying_ = false;
      Apply();
    }
    return false;
  }

 private:
  void Apply() {
    applying_ = true;
    QPalette palette = button_.palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, QPalette::ButtonText,
                       Blend(palette.color(group, QPalette::ButtonText), palette.color(group, QPalette::Button)));
    }
    button_.setPalette(palette);
    QFont font = button_.font();
    font.setStrikeOut(true);
    button_.setFont(font);
    applying_ = false;
  }

  QPushButton& button_;
  QPalette ownPalette_;
  QFont ownFont_;
  bool applying_ = false;
};

UsedMark* MarkOf(const QPushButton& button) {
  return dynamic_cast<UsedMark*>(button.findChild<QObject*>(QLatin1String(kMarkName), Qt::FindDirectChildrenOnly));
}

}  // namespace

QString UsedNumberButtonName(int index, const QString& text, bool used) {
  const QString name = NumberButtonName(index, text);
  if (!used) return name;
  //: A number button's name for a screen reader when the typed expression uses its
  //: number; %1 is its plain name, "Number 3: 75".
  return QCoreApplication::translate("App::UsedNumberMark", "%1, used").arg(name);
}

void ShowNumberUsed(QPushButton& button, int index, bool used) {
  UsedMark* mark = MarkOf(button);
  if (used && mark == nullptr) {
    new UsedMark(button);
  } else if (!used && mark != nullptr) {
    mark->Remove();
  }
  const QString name = UsedNumberButtonName(index, button.text(), used);
  if (button.accessibleName() != name) button.setAccessibleName(name);
}

bool ShownUsed(const QPushButton& button) { return MarkOf(button) != nullptr; }

}  // namespace App
