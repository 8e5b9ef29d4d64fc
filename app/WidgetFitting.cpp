#include "app/WidgetFitting.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace App {
namespace {

QColor Mix(const QColor& a, const QColor& b) {
  return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

}  // namespace

QRect WidenTo(const QRect& rect, int needed, Grow grow) {
  const int extra = needed - rect.width();
  if (extra <= 0) {
    return rect;
  }
  switch (grow) {
    case Grow::Left:
      return rect.adjusted(-extra, 0, 0, 0);
    case Grow::Right:
      return rect.adjusted(0, 0, extra, 0);
    case Grow::Both:
      return rect.adjusted(-extra / 2, 0, extra - extra / 2, 0);
  }
  return rect;
}

void KeepTextReadableWhenDisabled(QWidget& widget) {
  QPalette palette = widget.palette();
  const auto role = [&](QPalette::ColorRole text, QPalette::ColorRole background) {
    palette.setColor(QPalette::Disabled, text,
                     Mix(palette.color(QPalette::Active, text), palette.color(QPalette::Disabled, background)));
  };
  role(QPalette::Text, QPalette::Base);
  role(QPalette::ButtonText, QPalette::Button);
  role(QPalette::WindowText, QPalette::Window);
  widget.setPalette(palette);
}

}  // namespace App
