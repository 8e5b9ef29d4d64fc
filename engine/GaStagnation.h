// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stagnation: what an algorithm does with a population whose best fitness has stood
// still for a while. Applied after every generation, under the lock that guards the
// population.

#include <cstdint>

#include "engine/GaOperation.h"
#include "engine/GaParameters.h"

class GaPopulation;

class GaStagnationParams : public GaCloneableParameters<GaStagnationParams> {
 public:
  GaStagnationParams(int32_t generations, int32_t keptCount) : generations_(generations), keptCount_(keptCount) {}
  // Generations without a better best fitness after which the population counts as stuck.
  int32_t GetGenerations() const { return generations_; }
  // How many of the best members a way out keeps.
  int32_t GetKeptCount() const { return keptCount_; }

 private:
  int32_t generations_;
  int32_t keptCount_;
};

// What the operation remembers of one run; the algorithm keeps it, the operation stays
// stateless.
struct GaStagnationState {
  bool started = false;
  float bestFitness = 0.0f;    // the best fitness seen so far
  int32_t lastGeneration = 0;  // the generation of the last call
  int32_t since = 0;           // the generation of the last better best fitness or way out
  int32_t restarts = 0;        // ways out taken in the run
};

class GaStagnationOperation : public GaOperation {
 public:
  // Called after each generation. Returns true when it changed the population; new
  // members it puts in are marked as made by producer. A call whose generation is not
  // past that of the last call (a new run) starts the count afresh.
  virtual bool Apply(const GaStagnationParams& parameters, GaPopulation& population, GaStagnationState& state,
                     int32_t producer) const = 0;
};
