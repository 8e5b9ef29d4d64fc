// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaMigrationTopology.h"

void GaRingTopology::Destinations(int32_t island, int32_t islands, std::vector<int32_t>& out) const {
  out.clear();
  if (islands > 1) out.push_back((island + 1) % islands);
}
