// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ArchiveDialog.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include "app/DailyResultRows.h"
#include "app/SolutionDialog.h"
#include "game/DailyPuzzle.h"

namespace App {
namespace {

// How much of the highlight colour a played day's background takes; the rest is the
// base colour, so that the day's number keeps the text colour's contrast.
constexpr double kHighlightShare = 0.35;

// Mixes each colour channel on its own. Adding 0.5 before the cast, which cuts off the fraction,
// rounds to the nearest whole: a highlight channel of 0 over a base of 255 gives 165.75, so 166.
QColor Tint(const QColor& highlight, const QColor& base) {
  const auto mix = [](double a, double b) {
    return static_cast<int>(kHighlightShare * a + (1.0 - kHighlightShare) * b + 0.5);
  };
  return QColor(mix(highlight.red(), base.red()), mix(highlight.green(), base.green()),
                mix(highlight.blue(), base.blue()));
}

// Builds the sentence from the inside out: the points text goes in as %1 of the longer one. With 7
// points, 2 away and the computer 0 away it reads "played, 7 of 10 points. You were 2 away, the
// computer 0 away."
QString DayStateText(const Game::ArchiveDateState& state) {
  if (!state.played) return ArchiveDialog::tr("not played yet");
  const Game::ArchiveDay& day = *state.played;
  const QString points = ArchiveDialog::tr("played, %1 of 10 points").arg(day.points);
  // An empty `away` is an answer that did not count. It has to be ruled out here, as the last line
  // dereferences it.
  if (!day.away) {
    return ArchiveDialog::tr("%1. Your answer did not count; the computer was %2 away.").arg(points).arg(day.cpuAway);
  }
  return ArchiveDialog::tr("%1. You were %2 away, the computer %3 away.").arg(points).arg(*day.away).arg(day.cpuAway);
}

}  // namespace

// Month and day take two casts because the chrono types convert explicitly to unsigned, while
// QDate wants int.
QDate ArchiveDialog::ToQDate(const Game::Date& date) {
  return QDate(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
               static_cast<int>(static_cast<unsigned>(date.day())));
}

Game::Date ArchiveDialog::FromQDate(const QDate& date) {
  return Game::Date{std::chrono::year(date.year()), std::chrono::month(static_cast<unsigned>(date.month())),
                    std::chrono::day(static_cast<unsigned>(date.day()))};
}

ArchiveDialog::ArchiveDialog(const Game::ArchiveRecord& record, const Game::Date& today, QWidget* parent)
    : QDialog(parent),
      record_(record),
      today_(today),
      tally_(new QLabel(this)),
      calendar_(new QCalendarWidget(this)),
      day_(new QLabel(this)) {
  setWindowTitle(tr("Puzzle archive"));
  tally_->setObjectName(QStringLiteral("archiveTally"));
  tally_->setText(ArchiveTallyText(record.Tally()));

  calendar_->setObjectName(QStringLiteral("archiveCalendar"));
  calendar_->setAccessibleName(tr("Days of the archive"));
  calendar_->setGridVisible(true);
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  // False when today lies before the archive's first day. The range then shrinks to that one day,
  // so its end never precedes its start, and the disabled calendar is what ShowSelectedDay() and
  // accept() test for.
  const bool anyDay = Game::ArchiveRecord::Offered(Game::kFirstArchiveDate, today);
  calendar_->setDateRange(ToQDate(Game::kFirstArchiveDate), ToQDate(anyDay ? today : Game::kFirstArchiveDate));
  calendar_->setEnabled(anyDay);

  day_->setObjectName(QStringLiteral("archiveDay"));
  day_->setWordWrap(true);
  day_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // An ActionRole button sets off neither accepted nor rejected, so it needs the clicked
  // connection below and leaves the dialog open.
  solution_ = buttons->addButton(tr("Show the &solution"), QDialogButtonBox::ActionRole);
  play_ = buttons->addButton(tr("&Play this day"), QDialogButtonBox::AcceptRole);
  play_->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &ArchiveDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(solution_, &QPushButton::clicked, this, &ArchiveDialog::ShowSolution);
  connect(calendar_, &QCalendarWidget::selectionChanged, this, &ArchiveDialog::ShowSelectedDay);
  connect(calendar_, &QCalendarWidget::activated, this, &ArchiveDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tally_);
  layout->addWidget(calendar_);
  layout->addWidget(day_);
  layout->addWidget(buttons);

  MarkPlayedDays();
  if (anyDay) calendar_->setSelectedDate(ToQDate(today));
  // Called directly because selectionChanged comes only when the date really changes: a calendar
  // already on today, or one with no day to select, would leave the line and the buttons unset.
  ShowSelectedDay();
  calendar_->setFocus();
}

Game::Date ArchiveDialog::SelectedDate() const { return FromQDate(calendar_->selectedDate()); }

// A refused date leaves the selection as it was; an accepted one updates the day's line and
// buttons through selectionChanged.
void ArchiveDialog::SelectDate(const Game::Date& date) {
  if (!Game::ArchiveRecord::Offered(date, today_)) return;
  calendar_->setSelectedDate(ToQDate(date));
}

QString ArchiveDialog::SelectedDayText() const { return day_->text(); }

QString ArchiveDialog::TallyText() const { return tally_->text(); }

// Rebuilds every mark from the record and the present palette, so it can be run again at any time.
// Recorded days outside the offered range, such as one later than `today_`, get no mark.
void ArchiveDialog::MarkPlayedDays() {
  calendar_->setDateTextFormat(QDate(), QTextCharFormat());  // clears every day's format
  const QPalette& colours = palette();  // the calendar takes it on after this dialog
  QTextCharFormat played;
  played.setFontWeight(QFont::Bold);
  played.setFontUnderline(true);
  played.setForeground(colours.color(QPalette::Text));
  played.setBackground(Tint(colours.color(QPalette::Highlight), colours.color(QPalette::Base)));
  for (const auto& [date, day] : record_.Days()) {
    if (Game::ArchiveRecord::Offered(date, today_)) calendar_->setDateTextFormat(ToQDate(date), played);
  }
}

void ArchiveDialog::ShowSelectedDay() {
  if (!calendar_->isEnabled()) {
    day_->setText(tr("The archive begins on %1.").arg(QString::fromStdString(Game::IsoDate(Game::kFirstArchiveDate))));
    play_->setEnabled(false);
    solution_->setEnabled(false);
    return;
  }
  const Game::Date date = SelectedDate();
  const Game::ArchiveDateState state = record_.StateOf(date, today_);
  // The two-argument arg() fills both places in one pass, so nothing inside the state text is
  // taken for a place marker.
  const QString text = tr("%1: %2").arg(QString::fromStdString(Game::IsoDate(date)), DayStateText(state));
  day_->setText(text);
  calendar_->setAccessibleDescription(text);
  play_->setEnabled(state.offered);
  play_->setText(state.played ? tr("&Replay (not counted)") : tr("&Play this day"));
  solution_->setEnabled(state.offered && state.played.has_value());
}

void ArchiveDialog::ShowSolution() {
  const Game::Date date = SelectedDate();
  const Game::ArchiveDateState state = record_.StateOf(date, today_);
  if (!state.offered || !state.played) return;  // a day not played keeps its answer to itself
  // open() returns at once, so the dialog must live on the heap and delete itself when closed; the
  // signal below is sent while it is still showing.
  auto* dialog = new SolutionDialog(Game::DailyDraw(date), this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(tr("Solution of %1").arg(QString::fromStdString(Game::IsoDate(date))));
  dialog->open();
  emit solutionShown(ToQDate(date));
}

// Play, Enter and a double click all end here. A refused day leaves the dialog open. `chosen_` is
// set before the base call because the caller reads it as soon as exec() returns.
void ArchiveDialog::accept() {
  if (!calendar_->isEnabled()) return;
  const Game::Date date = SelectedDate();
  if (!Game::ArchiveRecord::Offered(date, today_)) return;
  chosen_ = date;
  QDialog::accept();
}

// The marks hold colours worked out when they were made, so a new palette, as on a switch to a
// dark theme, needs them made again.
void ArchiveDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) MarkPlayedDays();
}

}  // namespace App
