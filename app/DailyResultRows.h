// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results dialog's rows of the day's puzzle: whether the attempt counted, the
// daily record after it, and Copy result, which puts the core's line for sharing on
// the clipboard.

#include <QString>

#include "game/DailyOutcome.h"

class QDialog;
class QPushButton;

namespace App {

// Inserts the rows at topDlu (dialog units): every control from there down moves
// down and the dialog grows by their height. The Copy result button goes left of
// "Yes" (ControlIds' kIdYes), which must exist. Returns the button.
QPushButton* AddDailyResultRows(QDialog& dialog, const Game::DailyOutcome& daily, int topDlu);

// The rows' texts: "Daily puzzle 2026-12-25 — counted", or "... — already played
// today, not counted"; and the record.
QString DailyAttemptText(const Game::DailyOutcome& daily);
QString DailyRecordText(const Game::DailyFigures& record);

}  // namespace App
