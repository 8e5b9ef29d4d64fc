// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game logic needs of the window's controls. The window layer implements
// these with real widgets; tests implement them with recording fakes.
//
// The calls may come from any thread. An implementation carries each out on the
// window thread and returns when it is done, except after the dialog host's
// StopDelivery(), from which on every call returns at once without effect.

#include <array>
#include <string>
#include <vector>

#include "game/Message.h"

namespace Game {

struct Verdict;
struct RecordedGame;

class ButtonPort {
 public:
  virtual ~ButtonPort() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetFocus() = 0;
};

class EditPort {
 public:
  virtual ~EditPort() = default;
  // The text as UTF-16 code units, as the window holds it.
  virtual std::u16string GetText() const = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetFocus() = 0;
};

// A status line: the window formats the message in the player's language.
class LabelPort {
 public:
  virtual ~LabelPort() = default;
  virtual void Show(const Message& message) = 0;
};

class ProgressBarPort {
 public:
  virtual ~ProgressBarPort() = default;
  virtual void SetRange(int minimum, int maximum) = 0;
  virtual void SetPosition(int position) = 0;
  // A turn without a clock: no time to show (an empty bar, no seconds).
  virtual void ShowNoLimit() = 0;
};

// One row of the solutions list: the chromosome column and the fitness column (the
// window writes the fitness with two decimals, as EnglishFitness does in English).
struct ListRow {
  std::string chromosome;
  float fitness = 0.0f;

  bool operator==(const ListRow&) const = default;
};

// One snapshot of the population: a heading row (its fitness column empty), then the
// members from the best down.
struct ListBlock {
  Message heading;
  std::vector<ListRow> members;

  bool operator==(const ListBlock&) const = default;
};

class ListPort {
 public:
  virtual ~ListPort() = default;
  virtual void DeleteAllRows() = 0;
  // Inserts the block at the top of the list, the heading as its first row.
  virtual void InsertBlockAtTop(const ListBlock& block) = 0;
};

// The live plot of a search: the population's best and mean fitness by generation.
class PlotPort {
 public:
  virtual ~PlotPort() = default;
  virtual void Clear() = 0;
  virtual void AddPoint(int generation, double best, double mean) = 0;
};

// The marks on the six number buttons whose numbers the typed expression uses, one
// flag per button in button order (Game::MarkUsedNumbers decides them).
class UsedNumbersPort {
 public:
  virtual ~UsedNumbersPort() = default;
  virtual void ShowUsed(const std::array<bool, 6>& used) = 0;
};

enum class ResultsAnswer { Yes, No };

class DialogHostPort {
 public:
  virtual ~DialogHostPort() = default;
  // Game thread: has the window thread run the end-of-game handler and waits until it
  // has returned (or returns at once once delivery has stopped).
  virtual void DeliverGameEnded() = 0;
  // Window thread: shows the verdict in the results dialog modally and returns the
  // player's answer.
  virtual ResultsAnswer ShowResults(const Verdict& verdict) = 0;
  // Window thread: closes the main window by the quit path (not the close request).
  virtual void CloseWindow() = 0;
  // Window thread, at shutdown: every later port call returns at once without
  // effect, and calls waiting for the window thread are released.
  virtual void StopDelivery() = 0;
};

// The window's view of the match, told on the window thread when a game has been
// recorded (before its results show): the score, the statistics, a failure to save.
class MatchViewPort {
 public:
  virtual ~MatchViewPort() = default;
  virtual void GameRecorded(const RecordedGame& recorded) = 0;
};

}  // namespace Game
