// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer player's ports as recorders, for tests of a search on its own: every
// status message, every block of the solutions list and every point of the plot, in
// order. Thread-safe, as the engine's notifications come on its own threads. (The
// window's controls in a whole game are the FakeControls.)

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "game/Ports.h"
#include "support/ShownRow.h"

namespace TestSupport {

// Keeps every message, and its English text.
class RecordingLabel : public Game::LabelPort {
 public:
  void Show(const Game::Message& message) override;
  std::vector<Game::Message> Messages() const;
  std::vector<std::string> Texts() const;
  bool Saw(const std::string& text) const;

 private:
  mutable std::mutex lock_;
  std::vector<Game::Message> messages_;
};

// Keeps the rows as the list shows them (each heading in English), and each block
// on its own as its rows.
class RecordingList : public Game::ListPort {
 public:
  void DeleteAllRows() override;
  void InsertBlockAtTop(const Game::ListBlock& block) override;
  std::vector<ShownRow> Rows() const;
  std::vector<std::vector<ShownRow>> Blocks() const;
  int Deletions() const;

  std::function<void()> onDeleteAll;  // runs at the start of each search

 private:
  mutable std::mutex lock_;
  std::vector<ShownRow> rows_;
  std::vector<std::vector<ShownRow>> blocks_;
  int deletions_ = 0;
};

struct PlotEvent {
  bool clear = false;
  int generation = 0;
  double best = 0;
  double mean = 0;
};

class RecordingPlot : public Game::PlotPort {
 public:
  void Clear() override;
  void AddPoint(int generation, double best, double mean) override;
  std::vector<PlotEvent> Events() const;

  std::function<void()> onClear;  // runs before the clear is recorded

 private:
  mutable std::mutex lock_;
  std::vector<PlotEvent> events_;
};

}  // namespace TestSupport
