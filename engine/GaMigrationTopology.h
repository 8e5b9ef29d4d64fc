// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where an island's migrants go: the islands an island sends its migrants to.

#include <cstdint>
#include <vector>

class GaMigrationTopology {
 public:
  virtual ~GaMigrationTopology() = default;
  // Replaces out with the islands (0 to islands - 1, never `island` itself) that island
  // sends its migrants to. Called on the island's own thread; keeps no state.
  virtual void Destinations(int32_t island, int32_t islands, std::vector<int32_t>& out) const = 0;
};

// A ring: each island sends to the next one, the last to the first; a lone island to none.
class GaRingTopology : public GaMigrationTopology {
 public:
  void Destinations(int32_t island, int32_t islands, std::vector<int32_t>& out) const override;
};
