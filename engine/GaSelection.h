// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Selection: which members of the population become the parents of one step.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/GaOperation.h"
#include "engine/GaParameters.h"

class GaSelectionParams : public GaCloneableParameters<GaSelectionParams> {
 public:
  explicit GaSelectionParams(int32_t selectionSize) : selectionSize_(selectionSize) {}
  // How many parents are selected.
  int32_t GetSelectionSize() const { return selectionSize_; }
  void SetSelectionSize(int32_t size) { selectionSize_ = size; }

 private:
  int32_t selectionSize_;
};

// Selection parameters that also say whether one member may be selected more than once
// in the same step.
class GaSelectDuplicatesParams : public GaCloneableParameters<GaSelectDuplicatesParams, GaSelectionParams> {
 public:
  GaSelectDuplicatesParams(int32_t selectionSize, bool duplicates)
      : GaCloneableParameters(selectionSize), duplicates_(duplicates) {}
  bool GetDuplicates() const { return duplicates_; }
  void SetDuplicates(bool duplicates) { duplicates_ = duplicates; }

 private:
  bool duplicates_;
};

// The result of one selection, with the scratch space that produced it. Each worker
// keeps one and reuses it, so that a step allocates nothing here once warmed up.
struct GaSelectionResultSet {
  std::vector<int32_t> positions;  // positions in the population, in the order drawn
  std::vector<double> table;       // scratch: running sums of the weights
  std::vector<int32_t> members;    // scratch: the positions the table stands for
  std::vector<uint8_t> taken;      // scratch: one flag per position
};

class GaSelectionOperation : public GaOperation {
 public:
  // Fills result.positions (cleared first) with the selected members' positions, from
  // the members' fitness for comparison in population order (best first), copied
  // under the population's lock so that the draws need no lock.
  virtual void Apply(std::span<const float> fitness, const GaSelectionParams& parameters,
                     GaSelectionResultSet& result) const = 0;
};
