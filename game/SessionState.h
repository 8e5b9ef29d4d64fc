// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of the session as the window shows it, in one value: where the game
// stands (its phase), what this game is (its mode and level), and what is chosen for
// the next one. The driver keeps it (Session) and pushes every change to the window
// through one port (SessionPort); each view draws itself from the value it is given
// and keeps no copy.
//
// Each fact is stated once; what follows from it is derived by the functions below
// (whether a pause is offered, whether the game is paused, a daily game's date, which
// game comes next), never stored beside it.
//
// A mode is added as the archive day and the player's own numbers were: its GameKind
// or flag and the data it needs in GameMode; a mark on this game (such as "watched")
// goes into GameMode too. A phase added to Phase needs its row in the key table (KeyTable.h).

#include <cstdint>
#include <optional>

#include "game/DailyPuzzle.h"
#include "game/FirstGame.h"
#include "game/PracticePort.h"
#include "game/StrengthLevel.h"

namespace Game {

// Where the game stands. Only one at a time; the order is a game's.
enum class Phase {
  BetweenGames,     // no game under way (before the first, after the last)
  Drawing,          // the numbers are drawn (rolling, or about to be shown)
  CountingDown,     // the player answers (a practice draw has no clock, but answers here too)
  Paused,           // the countdown, the time shown and the search stand still
  AnswerCommitted,  // Done pressed or the time is up: the answer is taken, the results not yet shown
  ResultsShowing,   // the results dialog of this game is open
  Closing,          // a close request came: the game ends (or is played out) and the window goes
};
inline constexpr int kPhaseCount = 7;

enum class GameKind {
  Ordinary,    // the usual draw, against the computer
  Daily,       // the day's puzzle of a date (today's, or an archive day's)
  Practice,    // drawn at once, no clock, no computer, nothing recorded
  OwnNumbers,  // the player's own draw, timed against the computer, counted nowhere
};

// This game: what it is and the computer's level in it.
struct GameMode {
  GameKind kind = GameKind::Ordinary;
  Date day{};  // the puzzle's date: only for a daily game
  // A daily game played from the puzzle archive: it counts in the archive's tally
  // only, never in the daily record, the statistics or the match score.
  bool archive = false;
  // The player's own draw, in button order: an OwnNumbers game, or a Practice draw
  // on these numbers.
  std::optional<DrawnNumbers> own;
  StrengthLevel level = StrengthLevel::Standard;  // the computer's: not for a practice draw
  // The computer's solutions were shown while the countdown ran, before Done: the game
  // counts nowhere (statistics, match score, daily record), as a helped game does not.
  bool watched = false;

  // The puzzle's date of a daily game, today's or an archive day's.
  std::optional<Date> Daily() const { return kind == GameKind::Daily ? std::optional<Date>(day) : std::nullopt; }
  // The date of a daily game played from the archive.
  std::optional<Date> Archive() const { return archive ? Daily() : std::nullopt; }
  bool Practice() const { return kind == GameKind::Practice; }
  // The player's own numbers, timed or as practice.
  bool OwnDraw() const { return own.has_value(); }
  bool operator==(const GameMode&) const = default;
};

// What the player has chosen for the games to come.
struct NextGame {
  StrengthLevel level = StrengthLevel::Standard;
  bool daily = false;     // the day's puzzle (after practice, when that is chosen too)
  bool practice = false;  // practice draws, from the next game on
  // A puzzle picked for the next game only: an archive day (kind Archive) or the
  // player's own numbers (kind OwnNumbers). It comes before practice and the daily
  // puzzle, which wait for the game after it.
  std::optional<FirstGame> picked;

  // The game that the picked puzzle makes, if one is picked.
  std::optional<GameMode> Picked() const {
    if (!picked) return std::nullopt;
    GameMode game;
    game.level = level;
    switch (picked->kind) {
      case FirstGame::Kind::Archive:
        game.kind = GameKind::Daily;
        game.day = picked->date;
        game.archive = true;
        return game;
      case FirstGame::Kind::OwnNumbers:
        game.kind = picked->practice ? GameKind::Practice : GameKind::OwnNumbers;
        game.own = picked->numbers;
        return game;
      case FirstGame::Kind::Ordinary:
      case FirstGame::Kind::Daily:
        break;
    }
    return std::nullopt;
  }
  // The kind of the next game: a picked puzzle first, then practice, then the daily puzzle.
  GameKind Kind() const {
    if (const std::optional<GameMode> game = Picked()) return game->kind;
    return practice ? GameKind::Practice : daily ? GameKind::Daily : GameKind::Ordinary;
  }
  bool operator==(const NextGame&) const = default;
};

struct SessionState {
  Phase phase = Phase::BetweenGames;
  GameMode game;  // the game under way, or whose results show
  NextGame next;
  // A practice draw: the steps of its best answer shown so far.
  PracticeHint hint;
  // After Done, while the search still runs: the countdown's seconds left, which is
  // the longest the game may still wait for the computer; -1 when it waits for nothing.
  int32_t waitLeft = -1;

  bool Paused() const { return phase == Phase::Paused; }
  // Pause (or Resume) would be taken now: the Pause item.
  bool PauseOffered() const {
    return (phase == Phase::CountingDown && !game.Practice()) || phase == Phase::Paused;
  }
  // Hint and Reveal would be taken now.
  bool HintsOffered() const {
    return game.Practice() && phase == Phase::CountingDown && hint.ready && !hint.complete;
  }
  // The seconds the game may still wait for the computer, while the answer is
  // committed (a close request does not end the wait by itself); none otherwise.
  std::optional<int32_t> WaitingFor() const {
    const bool committed = phase == Phase::AnswerCommitted || phase == Phase::Closing;
    return committed && waitLeft >= 0 ? std::optional<int32_t>(waitLeft) : std::nullopt;
  }
  // A game is under way (from its draw to its end-of-game handler).
  bool GameUnderWay() const { return phase != Phase::BetweenGames; }
  bool operator==(const SessionState&) const = default;
};

// The window's views of the session, told of every change. Any thread may call it;
// the window draws the value on its own thread. version grows with every change, so
// that a value overtaken on its way by a later one is not drawn over it.
class SessionPort {
 public:
  virtual ~SessionPort() = default;
  virtual void SessionChanged(const SessionState& state, uint64_t version) = 0;
};

}  // namespace Game
