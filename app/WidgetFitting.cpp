// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WidgetFitting.h"

#include <QColor>
#include <QFontMetrics>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QPalette>
#include <QWidget>
#include <algorithm>

namespace App {
namespace {

// Computes widths, palettes and fonts for single widgets. The functions keep no state between
// calls, but the two that recolour a widget meet in one entry: both set the disabled ButtonText,
// so on a button the later call decides it. Mix averages two colours channel by channel for the
// disabled text.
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
      // The right side takes the odd pixel: 5 extra pixels become 2 on the left and 3 on the
      // right.
      return rect.adjusted(-extra / 2, 0, extra - extra / 2, 0);
  }
  return rect;
}

int LineEditWidthFor(const QLineEdit& edit, const QString& text) {
  // As QLineEdit lays its text out when it paints: the text with the cursor's pixel
  // and the font's overhanging bearings, the line edit's own margin of 2 pixels a
  // side and its text margins; around that the frame that the style adds, as
  // QLineEdit::sizeHint() asks for it.
  constexpr int kLineEditMargin = 2;
  const QFontMetrics metrics = edit.fontMetrics();
  // A negative bearing means that a glyph reaches outside its advance; positive ones add nothing.
  const int bearings = std::max(0, -metrics.minLeftBearing()) + std::max(0, -metrics.minRightBearing());
  const QMargins margins = edit.textMargins() + edit.contentsMargins();
  const int contents = metrics.horizontalAdvance(text) + 1 + bearings + 2 * kLineEditMargin + margins.left() +
                       margins.right();
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  option.features = QStyleOptionFrame::None;
  // The style adds its frame to the contents. Only the width of the answer is used, so the present
  // height is good enough to pass in.
  return edit.style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(contents, edit.height()), &edit).width();
}

void KeepTextReadableWhenDisabled(QWidget& widget) {
  QPalette palette = widget.palette();
  const auto role = [&](QPalette::ColorRole text, QPalette::ColorRole background) {
    // Black active text on a disabled background of grey 240 becomes grey 120.
    palette.setColor(QPalette::Disabled, text,
                     Mix(palette.color(QPalette::Active, text), palette.color(QPalette::Disabled, background)));
  };
  role(QPalette::Text, QPalette::Base);
  role(QPalette::ButtonText, QPalette::Button);
  role(QPalette::WindowText, QPalette::Window);
  widget.setPalette(palette);
}

void ShowDrawnNumber(QPushButton& button, bool target) {
  QPalette palette = button.palette();
  QColor text = palette.color(QPalette::Active, QPalette::ButtonText);
  if (target) {
    text = palette.color(QPalette::Active, QPalette::Highlight);
    QFont font = button.font();
    font.setBold(true);
    // A font sized in pixels reports a point size of -1, so its pixel size is scaled instead: 12
    // points become 15, 16 pixels become 20. The scaling starts from the button's current font, so
    // a second call for the target would enlarge it again.
    if (font.pointSizeF() > 0) {
      font.setPointSizeF(font.pointSizeF() * 1.25);
    } else if (font.pixelSize() > 0) {
      font.setPixelSize(font.pixelSize() * 5 / 4);
    }
    button.setFont(font);
  }
  // The disabled group is set too, or the text would be dimmed whenever the button is disabled.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::ButtonText, text);
  }
  button.setPalette(palette);
}

}  // namespace App
