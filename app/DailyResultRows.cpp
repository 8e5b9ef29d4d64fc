// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DailyResultRows.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <algorithm>
#include <string>

#include "app/ControlIds.h"
#include "app/DialogUnits.h"

namespace App {
namespace {

// Must equal the context written out in each QT_TRANSLATE_NOOP below. The macro needs a literal
// for the catalogue tool, and the lookup uses this constant; if they differ, the texts stay
// untranslated.
constexpr const char* kContext = "App::GameResultsDialog";
// Must hold both lines: the second starts at 11 and is at least 8 high, so it ends at 19 and
// leaves 5 of the 24 free. Changing the line distance means checking this too.
constexpr int kRowsDlu = 24;       // two lines of text and the space before the question
constexpr int kLineDlu = 11;       // from one line to the next
constexpr int kLeftDlu = 19;       // where the labels of the dialog begin
constexpr int kMarginDlu = 7;
constexpr int kButtonGapDlu = 4;   // between Copy result and "Yes"
constexpr int kButtonWidthDlu = 50;

QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }

// The line runs to the right margin, or further if its text needs more room, so the label does not
// cut a long translation. At 400 pixels wide with 30 on the left and 10 as margin, it gets 360
// unless the size hint is larger. The dialog owns the label.
QLabel* AddLine(QDialog& dialog, const DialogUnits& units, const QString& text, int yDlu, const QString& name) {
  auto* label = new QLabel(text, &dialog);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const int left = units.ToPixelsX(kLeftDlu);
  const int width = std::max(dialog.width() - left - units.ToPixelsX(kMarginDlu), label->sizeHint().width());
  label->setGeometry(left, units.ToPixelsY(yDlu), width, std::max(units.ToPixelsY(8), label->sizeHint().height()));
  return label;
}

// The rows of either: the attempt's line, the record's, and Copy result.
QPushButton* AddResultRows(QDialog& dialog, const QString& attempt, const QString& record,
                           const std::string& shareLine, int topDlu);

}  // namespace

QString DailyAttemptText(const Game::DailyOutcome& daily) {
  const QString date = QString::fromStdString(Game::IsoDate(daily.date));
  // Watching is tested first, so its text is shown whatever the counted flag says.
  if (daily.watched) {
    return Translate(QT_TRANSLATE_NOOP("App::GameResultsDialog", "Daily puzzle %1 \u2014 solutions watched, not counted"))
        .arg(date);
  }
  return daily.counted ? Translate(QT_TRANSLATE_NOOP("App::GameResultsDialog", "Daily puzzle %1 \u2014 counted")).arg(date)
                       : Translate(QT_TRANSLATE_NOOP("App::GameResultsDialog",
                                                     "Daily puzzle %1 \u2014 already played today, not counted"))
                             .arg(date);
}

// Each arg() fills the lowest marker left, so the order of the calls must follow the numbering:
// 12, 3, 5 and 40 give "Days played: 12 · Streak: 3 (best 5) · Points: 40".
QString DailyRecordText(const Game::DailyFigures& record) {
  return Translate(QT_TRANSLATE_NOOP("App::GameResultsDialog",
                                     "Days played: %1 \u00b7 Streak: %2 (best %3) \u00b7 Points: %4"))
      .arg(record.daysPlayed)
      .arg(record.currentStreak)
      .arg(record.bestStreak)
      .arg(record.points);
}

// Unlike the daily text there are just two cases here, told apart by the counted flag.
QString ArchiveAttemptText(const Game::ArchiveOutcome& archive) {
  const QString date = QString::fromStdString(Game::IsoDate(archive.date));
  return archive.counted
             ? Translate(QT_TRANSLATE_NOOP("App::GameResultsDialog",
                                           "Daily puzzle %1 (archive) \u2014 counted in the archive"))
                   .arg(date)
             : Translate(QT_TRANSLATE_NOOP("App::GameResultsDialog",
                                           "Daily puzzle %1 (archive) \u2014 played before, not counted"))
                   .arg(date);
}

// The archive's days and points are a tally of their own, shown without a streak.
QString ArchiveTallyText(const Game::ArchiveTally& tally) {
  return Translate(QT_TRANSLATE_NOOP("App::GameResultsDialog", "Days played from the archive: %1 \u00b7 Points: %2"))
      .arg(tally.daysPlayed)
      .arg(tally.points);
}

// The dialog must already be laid out, with its "Yes" button in place, and not yet be visible,
// since Qt keeps children added to a visible parent hidden until they are shown. Call one of the
// two functions once per dialog, as each call makes room again.
QPushButton* AddDailyResultRows(QDialog& dialog, const Game::DailyOutcome& daily, int topDlu) {
  return AddResultRows(dialog, DailyAttemptText(daily), DailyRecordText(daily.record), daily.shareLine, topDlu);
}

QPushButton* AddArchiveResultRows(QDialog& dialog, const Game::ArchiveOutcome& archive, int topDlu) {
  return AddResultRows(dialog, ArchiveAttemptText(archive), ArchiveTallyText(archive.tally), archive.shareLine,
                       topDlu);
}

namespace {

QPushButton* AddResultRows(QDialog& dialog, const QString& attempt, const QString& record,
                           const std::string& shareLine, int topDlu) {
  const DialogUnits units(dialog.font());
  const int top = units.ToPixelsY(topDlu);
  // Taken as the difference of two converted positions rather than by converting 24 alone, so that
  // rounding cannot put the moved controls a pixel off the end of the new rows.
  const int shift = units.ToPixelsY(topDlu + kRowsDlu) - top;
  // Only direct children: anything deeper moves with its parent and would otherwise be shifted
  // twice. The loop must run before the new rows are added, or it would push them down as well.
  for (QWidget* child : dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    // Decided by the top edge; a control that begins above the gap stays where it is.
    if (child->geometry().top() >= top) child->move(child->x(), child->y() + shift);
  }
  // The dialog grows by exactly what its lower controls moved, which keeps the space at the
  // bottom.
  dialog.setFixedSize(dialog.width(), dialog.height() + shift);

  AddLine(dialog, units, attempt, topDlu, QStringLiteral("dailyAttempt"));
  AddLine(dialog, units, record, topDlu + kLineDlu, QStringLiteral("dailyRecord"));

  // Looked up by object name. Its position is read after the shift above, so Copy result lands on
  // the same line.
  const QPushButton* yes = dialog.findChild<QPushButton*>(ControlName(kIdYes));
  auto* copy = new QPushButton(Translate(QT_TRANSLATE_NOOP("App::GameResultsDialog", "&Copy result")), &dialog);
  copy->setObjectName(QStringLiteral("copyResult"));
  copy->setAccessibleName(Translate(QT_TRANSLATE_NOOP("App::GameResultsDialog", "Copy result")));
  copy->setAccessibleDescription(Translate(QT_TRANSLATE_NOOP(
      "App::GameResultsDialog", "Puts a line for sharing on the clipboard, without the numbers or the expressions")));
  copy->setAutoDefault(false);  // Enter still answers "Yes"
  const int width = std::max(units.ToPixelsX(kButtonWidthDlu), copy->sizeHint().width());
  // Placed from right to left: with "Yes" starting at 200, a gap of 8 and a width of 100, Copy
  // result covers 92 to 192.
  const int right = yes->geometry().left() - units.ToPixelsX(kButtonGapDlu);
  copy->setGeometry(right - width, yes->y(), width, yes->height());
  // The click comes after this function has returned, so the handler keeps its own copy of the
  // line instead of a reference to the caller's string.
  const QString line = QString::fromStdString(shareLine);
  // With the button as context object the connection ends when the button is destroyed, so the
  // captured pointer is valid whenever the handler runs.
  QObject::connect(copy, &QPushButton::clicked, copy, [copy, line] {
    QGuiApplication::clipboard()->setText(line);
    // The button keeps the geometry set above, and its accessible name stays "Copy result".
    copy->setText(Translate(QT_TRANSLATE_NOOP("App::GameResultsDialog", "Copied")));
  });
  // The dialog owns the button; the caller may use the pointer as long as the dialog lives, but
  // must not delete the dialog's child twice.
  return copy;
}

}  // namespace

}  // namespace App
