// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results dialog's rows of the day's puzzle: whether the attempt counted, the
// daily record after it, and Copy result, which puts the core's line for sharing on
// the clipboard.

#include <QString>

#include "game/ArchiveOutcome.h"
#include "game/DailyOutcome.h"

class QDialog;
class QPushButton;

namespace App {

// Inserts the rows at topDlu (dialog units): every control from there down moves
// down and the dialog grows by their height. The Copy result button goes left of
// "Yes" (ControlIds' kIdYes), which must exist. Returns the button.
QPushButton* AddDailyResultRows(QDialog& dialog, const Game::DailyOutcome& daily, int topDlu);

// The same rows for a day played from the puzzle archive: whether the play counted in
// the archive, the archive's tally after it, and Copy result (its line marked
// "(archive)").
QPushButton* AddArchiveResultRows(QDialog& dialog, const Game::ArchiveOutcome& archive, int topDlu);

// The rows' texts: "Daily puzzle 2026-12-25 — counted", or "... — already played
// today, not counted"; and the record.
QString DailyAttemptText(const Game::DailyOutcome& daily);
QString DailyRecordText(const Game::DailyFigures& record);
// "Daily puzzle 2026-12-03 (archive) — counted in the archive", or "... — played
// before, not counted"; and the archive's tally.
QString ArchiveAttemptText(const Game::ArchiveOutcome& archive);
QString ArchiveTallyText(const Game::ArchiveTally& tally);

}  // namespace App
