// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/GaSelection.h"

// Roulette-wheel selection ("GaSelectRouletteWheel"): each parent is drawn with a
// probability proportional to its fitness for comparison (negative fitness counts as
// 0; when no member has a positive weight the draw is uniform). Without duplicates, no
// member is selected twice in one step: a draw that hits a member already taken is
// drawn again, which gives each remaining member its share of the remaining weight.
// The running-sum table is built once per step and each draw is a binary search.
// Takes GaSelectionParams (no duplicates) or GaSelectDuplicatesParams.
class GaSelectRouletteWheel : public GaSelectionOperation {
 public:
  std::unique_ptr<GaParameters> CreateDefaultParams() const override;
  bool AcceptsParams(const GaParameters* parameters) const override;
  void Apply(std::span<const float> fitness, const GaSelectionParams& parameters,
             GaSelectionResultSet& result) const override;
};
