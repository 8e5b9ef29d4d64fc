// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lasting storage of a few named values (the settings and the statistics). The
// window layer keeps them in the user's configuration; tests keep them in memory or
// in a temporary file. Window thread only.
//
// Reading never fails: a value that is missing, unreadable or of another type reads
// as nothing, and the caller takes its default. Writes are collected and made lasting
// by Commit(), which says whether that worked; nothing here throws.

#include <cstdint>
#include <optional>
#include <string>

namespace Game {

class SettingsStorePort {
 public:
  virtual ~SettingsStorePort() = default;
  virtual std::optional<int64_t> ReadNumber(const std::string& key) const = 0;
  virtual std::optional<std::string> ReadText(const std::string& key) const = 0;
  virtual void WriteNumber(const std::string& key, int64_t value) = 0;
  virtual void WriteText(const std::string& key, const std::string& value) = 0;
  // Makes the writes so far lasting; false when they could not be written.
  virtual bool Commit() = 0;
};

// A count kept in the store: one that is missing, unreadable or below zero reads as 0.
inline int64_t ReadCount(const SettingsStorePort& store, const std::string& key) {
  const int64_t count = store.ReadNumber(key).value_or(0);
  return count < 0 ? 0 : count;
}

}  // namespace Game
