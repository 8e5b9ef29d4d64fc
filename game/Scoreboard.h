// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The match: everything that carries over from one game to the next. The match score
// since the program started, the statistics that survive a restart, and the
// computer's strength, chosen for the games to come and kept in the settings.
//
// Window thread only, but for ChosenLevel() and DailyNext(), which any thread may read.
// The game driver begins each game here and plays it at the level that BeginGame()
// returns, so a level chosen during a game takes effect from the next one; the driver
// keeps what the game is (its mode) and gives it back to RecordGame(), so that the
// game's figures go to the level it was played at.
//
// The day's puzzle is chosen the same way: for the next game, which is then the
// puzzle of the date it begins on. Its points go to the daily record and, when the
// attempt counts, to the match score; never to the statistics per strength, which
// compare games of the ordinary draw. A repeat of a day's puzzle, whose numbers the
// player has seen, changes nothing.
//
// A day's puzzle played from the archive goes to the archive's record alone, and the
// player's own numbers count nowhere.

#include <atomic>
#include <optional>

#include "game/ArchiveRecord.h"
#include "game/Calendar.h"
#include "game/DailyRecord.h"
#include "game/Points.h"
#include "game/SessionState.h"
#include "game/SettingsStore.h"
#include "game/Statistics.h"
#include "game/StrengthLevel.h"
#include "game/Verdict.h"

namespace Game {

// The settings key of the chosen strength; its value is the level's name.
inline constexpr const char* kStrengthKey = "settings/strength";

struct RecordedGame {
  GamePoints points;
  bool saved = false;  // the statistics (or the daily record) could be written
  std::optional<DailyOutcome> daily;  // a game of the day's puzzle: its outcome
  std::optional<ArchiveOutcome> archive;  // a day's puzzle played from the archive: its outcome
};

class Scoreboard {
 public:
  // Reads the chosen level (Standard when missing or unknown) and the statistics.
  // The day's puzzle takes its date from the system's calendar.
  explicit Scoreboard(SettingsStorePort& store);
  // The same with the day's date from the calendar given, which outlives this object.
  Scoreboard(SettingsStorePort& store, const CalendarPort& calendar);

  StrengthLevel ChosenLevel() const { return chosen_.load(); }
  // Keeps the level for the next games; false when the settings could not be written
  // (the choice holds for this run all the same).
  bool ChooseLevel(StrengthLevel level);
  // A game of the match starts: it is played at the level chosen now, and it is the
  // day's puzzle of today when that is chosen (the choice is taken).
  GameMode BeginGame();

  // Whether the next game of the match is the day's puzzle; BeginGame() takes the choice.
  void ChooseDailyNext(bool daily) { dailyNext_.store(daily); }
  bool DailyNext() const { return dailyNext_.load(); }
  // Today's local date.
  Date Today() const { return calendar_.Today(); }
  // Whether a daily game begun now would count: today's puzzle is neither counted
  // already nor the game under way, whose end will count it.
  bool TodaysPuzzleWouldCount(const GameMode& underWay) const;
  const DailyRecord& Daily() const { return daily_; }
  const ArchiveRecord& Archive() const { return archive_; }

  // A game whose results are shown: its points go to the match, its figures to the
  // statistics of the level it was played at; or, for the day's puzzle, to the daily
  // record (and its points to the match when the attempt counts); for an archive day,
  // to the archive's record only. The player's own numbers are recorded nowhere, and a
  // watched game (GameMode::watched) goes to none of them.
  RecordedGame RecordGame(const Verdict& verdict, const GameMode& game);

  const MatchScore& Match() const { return match_; }
  Statistics& Stats() { return statistics_; }
  const Statistics& Stats() const { return statistics_; }

 private:
  RecordedGame RecordDaily(const Date& date, const Verdict& verdict);
  // A watched game counts nowhere; a watched daily attempt uses the day's attempt.
  RecordedGame RecordWatched(const Verdict& verdict, const GameMode& game);

  SettingsStorePort& store_;
  const CalendarPort& calendar_;
  std::atomic<StrengthLevel> chosen_;
  MatchScore match_;
  Statistics statistics_;
  DailyRecord daily_;
  ArchiveRecord archive_;
  std::atomic<bool> dailyNext_{false};
};

}  // namespace Game
