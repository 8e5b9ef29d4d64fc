// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Puzzle archive": a calendar of every day from 2026-01-01 up to today, the days
// already played marked (their points and misses shown when one is selected), and the
// archive's tally. Later days are not offered. Play (or Enter, or a double click on a
// day) chooses the selected day, whose puzzle the caller makes the next game; a day
// already played can be replayed, which counts nothing, and its worked solution shown
// (SolutionDialog). Read only: the caller records the plays (Game::ArchiveRecord).

#include <QDate>
#include <QDialog>
#include <QString>
#include <optional>

#include "game/ArchiveRecord.h"
#include "game/Date.h"

class QCalendarWidget;
class QLabel;
class QPushButton;

namespace App {

class ArchiveDialog final : public QDialog {
  Q_OBJECT

 public:
  // `today` is the local date the caller's calendar gives (Game::CalendarPort); the
  // record must outlive the dialog. Today is selected at first.
  ArchiveDialog(const Game::ArchiveRecord& record, const Game::Date& today, QWidget* parent = nullptr);

  // The day selected in the calendar, and selecting one (a day the archive does not
  // offer is not selected).
  Game::Date SelectedDate() const;
  void SelectDate(const Game::Date& date);
  // The day chosen with Play; nothing before that, or when the dialog was closed.
  std::optional<Game::Date> ChosenDate() const { return chosen_; }

  // The selected day's state ("2026-12-03: played, 7 points. …"), as the line under
  // the calendar shows it and a screen reader reads it.
  QString SelectedDayText() const;
  QString TallyText() const;

  QCalendarWidget& Calendar() const { return *calendar_; }
  QPushButton& PlayButton() const { return *play_; }
  QPushButton& SolutionButton() const { return *solution_; }

  static QDate ToQDate(const Game::Date& date);
  static Game::Date FromQDate(const QDate& date);

 public slots:
  void accept() override;

 signals:
  // The worked solution of a played day was opened.
  void solutionShown(const QDate& date);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void MarkPlayedDays();
  void ShowSelectedDay();
  void ShowSolution();

  const Game::ArchiveRecord& record_;
  Game::Date today_;
  QLabel* tally_;
  QCalendarWidget* calendar_;
  QLabel* day_;
  QPushButton* play_ = nullptr;
  QPushButton* solution_ = nullptr;
  std::optional<Game::Date> chosen_;
};

}  // namespace App
