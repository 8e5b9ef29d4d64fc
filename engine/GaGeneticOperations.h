// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The families of operations that chromosomes are made of.

#include <cstdint>

#include "engine/GaChromosome.h"
#include "engine/GaOperation.h"

class GaCrossoverOperation : public GaOperation {
 public:
  // A new offspring of the two parents; neither parent changes.
  virtual GaChromosomePtr Apply(const GaChromosome* firstParent, const GaChromosome* secondParent) const = 0;
};

class GaMutationOperation : public GaOperation {
 public:
  // Changes the chromosome's genes in place; the stored fitness is left alone.
  virtual void Apply(GaChromosome* chromosome) const = 0;
};

class GaFitnessOperation : public GaOperation {
 public:
  virtual float Apply(const GaChromosome* chromosome) const = 0;
};

class GaFitnessComparator : public GaOperation {
 public:
  // Positive when fitness a is better than b, negative when worse, 0 when equal.
  virtual int32_t Apply(float a, float b) const = 0;
};

// The larger fitness is the better ("GaMaxFitnessComparator").
class GaMaxFitnessComparator final : public GaFitnessComparator {
 public:
  std::unique_ptr<GaParameters> CreateDefaultParams() const override { return nullptr; }
  bool AcceptsParams(const GaParameters*) const override { return true; }
  int32_t Apply(float a, float b) const override { return a > b ? 1 : (a < b ? -1 : 0); }
};

// The smaller fitness is the better ("GaMinFitnessComparator").
class GaMinFitnessComparator : public GaFitnessComparator {
 public:
  std::unique_ptr<GaParameters> CreateDefaultParams() const override { return nullptr; }
  bool AcceptsParams(const GaParameters*) const override { return true; }
  int32_t Apply(float a, float b) const override { return a < b ? 1 : (a > b ? -1 : 0); }
};
