// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A settings store in memory. Values are kept as text, as a settings file keeps
// them, so a test can plant one that is not a number. Commits can be made to fail:
// a failed commit keeps nothing of the writes since the last good one.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "game/SettingsStore.h"

namespace TestSupport {

class MemoryStore : public Game::SettingsStorePort {
 public:
  std::optional<int64_t> ReadNumber(const std::string& key) const override;
  std::optional<std::string> ReadText(const std::string& key) const override;
  void WriteNumber(const std::string& key, int64_t value) override;
  void WriteText(const std::string& key, const std::string& value) override;
  bool Commit() override;

  void FailCommits(bool fail) { failCommits_ = fail; }
  // The lasting values, as text.
  std::map<std::string, std::string>& Stored() { return stored_; }
  int Commits() const { return commits_; }

 private:
  std::map<std::string, std::string> stored_;
  std::map<std::string, std::string> pending_;
  bool failCommits_ = false;
  int commits_ = 0;
};

}  // namespace TestSupport
