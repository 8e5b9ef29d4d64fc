// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MemoryStore.h"

#include <charconv>

namespace TestSupport {

// Keeps settings in two maps: writes gather in the pending one until Commit moves them to the
// stored one or, when told to fail, drops them. Reads look at pending values first, so a caller
// sees its own writes before they are committed.
std::optional<int64_t> MemoryStore::ReadNumber(const std::string& key) const {
  const std::optional<std::string> text = ReadText(key);
  if (!text) return std::nullopt;
  int64_t value = 0;
  const char* end = text->data() + text->size();
  const auto [last, error] = std::from_chars(text->data(), end, value);
  // The whole text must be a number that fits: "12x" stops at the x and gives nothing, not 12, and
  // so does an empty text.
  if (error != std::errc() || last != end) return std::nullopt;
  return value;
}

std::optional<std::string> MemoryStore::ReadText(const std::string& key) const {
  const auto pending = pending_.find(key);
  if (pending != pending_.end()) return pending->second;
  const auto stored = stored_.find(key);
  if (stored == stored_.end()) return std::nullopt;
  return stored->second;
}

void MemoryStore::WriteNumber(const std::string& key, int64_t value) { pending_[key] = std::to_string(value); }

void MemoryStore::WriteText(const std::string& key, const std::string& value) { pending_[key] = value; }

bool MemoryStore::Commit() {
  // Counted before the failure check, so failed commits are included.
  ++commits_;
  if (failCommits_) {
    pending_.clear();
    return false;
  }
  for (const auto& [key, value] : pending_) stored_[key] = value;
  pending_.clear();
  return true;
}

}  // namespace TestSupport
