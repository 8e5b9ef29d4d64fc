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
// To add a mode (an archive day, the player's own numbers), add its GameKind and the
// data it needs to GameMode; a mark on this game (such as "watched") goes into
// GameMode too. A phase added to Phase needs its row in the key table (KeyTable.h).

#include <cstdint>
#include <optional>

#include "game/DailyPuzzle.h"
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
  Ordinary,  // the usual draw, against the computer
  Daily,     // the day's puzzle of a date
  Practice,  // drawn at once, no clock, no computer, nothing recorded
};

// This game: what it is and the computer's level in it.
struct GameMode {
  GameKind kind = GameKind::Ordinary;
  Date day{};  // the puzzle's date: only for a daily game
  StrengthLevel level = StrengthLevel::Standard;  // the computer's: not for a practice draw
  // The computer's solutions were shown while the countdown ran, before Done: the game
  // counts nowhere (statistics, match score, daily record), as a helped game does not.
  bool watched = false;

  std::optional<Date> Daily() const { return kind == GameKind::Daily ? std::optional<Date>(day) : std::nullopt; }
  bool Practice() const { return kind == GameKind::Practice; }
  bool operator==(const GameMode&) const = default;
};

// What the player has chosen for the games to come.
struct NextGame {
  StrengthLevel level = StrengthLevel::Standard;
  bool daily = false;     // the day's puzzle (after practice, when that is chosen too)
  bool practice = false;  // practice draws, from the next game on

  // The kind of the next game: practice first, then the daily puzzle.
  GameKind Kind() const { return practice ? GameKind::Practice : daily ? GameKind::Daily : GameKind::Ordinary; }
  bool operator==(const NextGame&) const = default;
};

struct SessionState {
  Phase phase = Phase::BetweenGames;
  GameMode game;  // the game under way, or whose results show
  NextGame next;
  // Whether today's puzzle, chosen now, would count: neither counted already nor the
  // game under way (from the match's daily record).
  bool todayWouldCount = true;
  // A practice draw: the steps of its best answer shown so far.
  PracticeHint hint;

  bool Paused() const { return phase == Phase::Paused; }
  // Pause (or Resume) would be taken now: the Pause item.
  bool PauseOffered() const {
    return (phase == Phase::CountingDown && !game.Practice()) || phase == Phase::Paused;
  }
  // Hint and Reveal would be taken now.
  bool HintsOffered() const {
    return game.Practice() && phase == Phase::CountingDown && hint.ready && !hint.complete;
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
