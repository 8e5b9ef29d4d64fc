// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Named operations of one family, registered once and looked up by name under the
// catalogue's lock. Each family has one catalogue, which exists between
// GaInitialize() and GaFinalize().

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

template <typename T>
class GaCatalogue {
 public:
  // The family's catalogue; null outside GaInitialize() ... GaFinalize().
  static GaCatalogue* Instance() { return _instance.get(); }
  static void MakeInstance() {
    if (!_instance) _instance.reset(new GaCatalogue());
  }
  static void FreeInstance() { _instance.reset(); }

  // False (and the operation is discarded) when the name is taken or empty.
  bool Register(const std::string& name, std::unique_ptr<T> operation) {
    if (name.empty() || !operation) return false;
    std::lock_guard<std::mutex> lock(lock_);
    return entries_.emplace(name, std::move(operation)).second;
  }

  bool Unregister(const std::string& name) {
    std::lock_guard<std::mutex> lock(lock_);
    return entries_.erase(name) > 0;
  }

  // The operation registered under the name, or null.
  T* GetEntryData(const std::string& name) const {
    std::lock_guard<std::mutex> lock(lock_);
    auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : found->second.get();
  }

  bool IsRegistered(const std::string& name) const { return GetEntryData(name) != nullptr; }

  std::vector<std::string> GetNames() const {
    std::lock_guard<std::mutex> lock(lock_);
    std::vector<std::string> names;
    for (const auto& entry : entries_) names.push_back(entry.first);
    return names;
  }

 private:
  GaCatalogue() = default;

  mutable std::mutex lock_;
  std::map<std::string, std::unique_ptr<T>> entries_;
  static inline std::unique_ptr<GaCatalogue> _instance;
};
