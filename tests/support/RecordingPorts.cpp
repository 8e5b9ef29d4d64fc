// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RecordingPorts.h"

namespace TestSupport {

// Records what a search reports, each recorder under its own mutex, and hands out copies, so a
// test can read while other threads still report. The callbacks run with the mutex free, so they
// may call the recorder's own readers.
void RecordingLabel::Show(const Game::Message& message) {
  std::lock_guard<std::mutex> guard(lock_);
  messages_.push_back(message);
}

std::vector<Game::Message> RecordingLabel::Messages() const {
  std::lock_guard<std::mutex> guard(lock_);
  return messages_;
}

std::vector<std::string> RecordingLabel::Texts() const {
  std::vector<std::string> texts;
  // Messages() takes the lock itself and returns a copy; holding the lock here as well would
  // deadlock.
  for (const Game::Message& message : Messages()) texts.push_back(Game::EnglishText(message));
  return texts;
}

bool RecordingLabel::Saw(const std::string& text) const {
  for (const std::string& each : Texts())
    if (each == text) return true;
  return false;
}

void RecordingList::DeleteAllRows() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    // Only the visible rows go; blocks_ keeps those of earlier searches.
    rows_.clear();
    ++deletions_;
  }
  if (onDeleteAll) onDeleteAll();
}

void RecordingList::InsertBlockAtTop(const Game::ListBlock& block) {
  std::vector<ShownRow> rows = RowsOf(block);
  std::lock_guard<std::mutex> guard(lock_);
  // Rows A, B followed by a block C, D read C, D, A, B, while blocks_ stays in order of arrival.
  // The copy must come before the move below empties rows.
  rows_.insert(rows_.begin(), rows.begin(), rows.end());
  blocks_.push_back(std::move(rows));
}

std::vector<ShownRow> RecordingList::Rows() const {
  std::lock_guard<std::mutex> guard(lock_);
  return rows_;
}

std::vector<std::vector<ShownRow>> RecordingList::Blocks() const {
  std::lock_guard<std::mutex> guard(lock_);
  return blocks_;
}

int RecordingList::Deletions() const {
  std::lock_guard<std::mutex> guard(lock_);
  return deletions_;
}

void RecordingPlot::Clear() {
  if (onClear) onClear();
  std::lock_guard<std::mutex> guard(lock_);
  // Only the clear flag is set; the numbers stay at their zero defaults.
  events_.push_back({true});
}

void RecordingPlot::AddPoint(int generation, double best, double mean) {
  std::lock_guard<std::mutex> guard(lock_);
  events_.push_back({false, generation, best, mean});
}

std::vector<PlotEvent> RecordingPlot::Events() const {
  std::lock_guard<std::mutex> guard(lock_);
  return events_;
}

}  // namespace TestSupport
