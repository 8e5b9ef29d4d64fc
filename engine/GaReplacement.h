// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacement: the offspring of one step take the place of members of the population.

#include <cstdint>

#include "engine/GaCoupling.h"
#include "engine/GaOperation.h"
#include "engine/GaParameters.h"

class GaPopulation;

class GaReplacementParams : public GaCloneableParameters<GaReplacementParams> {
 public:
  explicit GaReplacementParams(int32_t replacementSize) : replacementSize_(replacementSize) {}
  // How many members are replaced at most in one step.
  int32_t GetReplacementSize() const { return replacementSize_; }
  void SetReplacementSize(int32_t size) { replacementSize_ = size; }

 private:
  int32_t replacementSize_;
};

class GaReplacementOperation : public GaOperation {
 public:
  // Moves offspring into the population (the set is empty afterwards) and leaves the
  // population sorted.
  virtual void Apply(const GaReplacementParams& parameters, GaPopulation& population,
                     GaOffspringSet& offspring) const = 0;
  // How many members, from position 0 on, stay in the population whatever the
  // offspring of a step are.
  virtual int32_t CountStaying(const GaReplacementParams& parameters, const GaPopulation& population) const = 0;
};
