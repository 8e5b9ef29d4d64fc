// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The verdict of one game, decided once when it ends: the game's result with what the
// judgement adds to it (the misses, "Winner is", both sides' points). The results
// dialog shows it and the match records it; neither judges.

#include <cstdint>
#include <optional>

#include "game/ArchiveOutcome.h"
#include "game/DailyOutcome.h"
#include "game/GameResult.h"
#include "game/Message.h"
#include "game/Points.h"

namespace Game {

enum class Winner { Cpu, Player };  // "CPU", "YOU"

// "You missed by": the distance, or why there is none.
struct PlayerMiss {
  enum class Kind { Distance, Error, Mismatch };  // a number, "Error!", "Mismatch!"
  Kind kind = Kind::Error;
  int32_t distance = 0;  // for Distance

  bool operator==(const PlayerMiss&) const = default;
};

struct Verdict {
  // What was judged, as the game thread collected it: the target and the drawn numbers,
  // the reported value, the player's expression (as typed, trimmed) and its value, the
  // computer's expression and result, the best possible answer, the time taken.
  GameResult game;

  // The judged values of the results dialog, beside those it shows from `game`.
  PlayerMiss playerMiss;
  int32_t cpuMiss = 0;
  Winner winner = Winner::Cpu;
  GamePoints points;
  // Why the result is what it is where its figures do not say it: the input status line
  // of an expression that is "Error!", or the rule that names the winner of a tie.
  std::optional<Message> explanation;
  // The day's puzzle: how the attempt went into the daily record. Added when the match
  // records the game; none for an ordinary game.
  std::optional<DailyOutcome> daily;
  // A day's puzzle played from the archive: how the play went into the archive's record.
  std::optional<ArchiveOutcome> archive;
  // The computer's solutions were shown during the countdown: the game counts nowhere.
  // Added when the match records the game.
  bool watched = false;

  // The player's answer counts: the expression evaluated and the report matches it.
  // An empty expression evaluates to 0 and counts too, for "Winner is" and the points.
  bool AnswerCounts() const { return playerMiss.kind == PlayerMiss::Kind::Distance; }
  // Both answers count and are equally far from the target.
  bool EquallyNear() const { return AnswerCounts() && playerMiss.distance == cpuMiss; }

  bool operator==(const Verdict&) const = default;
};

// "You missed by" for the player's answer of `result`: an Error when it does not
// evaluate, a Mismatch when the reported value is not its value, its distance otherwise.
PlayerMiss MissOf(const GameResult& result);

// "Winner is" goes to the player with a counting answer nearer than the computer's,
// or as near in a game whose numbers the player stopped. Points: 10 for the target,
// 7 for 1 to 5 away, 5 for 6 to 10 away; only the nearer counting answer scores, both
// when equally near (the computer's answer always counts).
Verdict Judge(const GameResult& result);

}  // namespace Game
