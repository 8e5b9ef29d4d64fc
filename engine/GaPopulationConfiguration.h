// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a population is built and evolved: its size and flags, the fitness comparator,
// and the selection, coupling and replacement operations, each with its parameters.

#include <cstdint>
#include <memory>

#include "engine/GaCoupling.h"
#include "engine/GaGeneticOperations.h"
#include "engine/GaParameters.h"
#include "engine/GaReplacement.h"
#include "engine/GaSelection.h"

class GaPopulationParameters : public GaCloneableParameters<GaPopulationParameters> {
 public:
  // populationSize chromosomes; resizable (not supported: the size stays fixed);
  // sorted (the population is always kept sorted, best first); scaled fitness (not
  // supported: the fitness for comparison is the raw fitness); how many of the best and
  // worst members to track apart (unused: the sorted order gives them).
  GaPopulationParameters(int32_t populationSize, bool resizable, bool sorted, bool useScaledFitness,
                         int32_t bestTrackCount, int32_t worstTrackCount)
      : populationSize_(populationSize),
        resizable_(resizable),
        sorted_(sorted),
        useScaledFitness_(useScaledFitness),
        bestTrackCount_(bestTrackCount),
        worstTrackCount_(worstTrackCount) {}

  int32_t GetPopulationSize() const { return populationSize_; }
  bool GetResizable() const { return resizable_; }
  bool GetSorted() const { return sorted_; }
  bool GetUseScaledFitness() const { return useScaledFitness_; }
  int32_t GetBestTrackCount() const { return bestTrackCount_; }
  int32_t GetWorstTrackCount() const { return worstTrackCount_; }

 private:
  int32_t populationSize_;
  bool resizable_;
  bool sorted_;
  bool useScaledFitness_;
  int32_t bestTrackCount_;
  int32_t worstTrackCount_;
};

// Keeps its own copies of every parameter object; the operations and the comparator are
// stateless catalogue entries and are referred to, not owned. A missing operation or
// parameters that an operation does not accept are rejected with
// std::invalid_argument when given. Copies are deep.
class GaPopulationConfiguration {
 public:
  GaPopulationConfiguration(const GaPopulationParameters& parameters, const GaFitnessComparator* comparator,
                            const GaSelectionOperation* selection, const GaSelectionParams& selectionParams,
                            const GaReplacementOperation* replacement, const GaReplacementParams& replacementParams,
                            const GaCouplingOperation* coupling, const GaCouplingParams& couplingParams);
  GaPopulationConfiguration(const GaPopulationConfiguration& other);
  GaPopulationConfiguration& operator=(const GaPopulationConfiguration& other);
  GaPopulationConfiguration(GaPopulationConfiguration&&) noexcept = default;
  GaPopulationConfiguration& operator=(GaPopulationConfiguration&&) noexcept = default;
  ~GaPopulationConfiguration() = default;

  const GaPopulationParameters& GetParameters() const { return *parameters_; }
  void SetParameters(const GaPopulationParameters& parameters);

  const GaFitnessComparator& GetComparator() const { return *comparator_; }
  void SetComparator(const GaFitnessComparator* comparator);

  const GaSelectionOperation& GetSelection() const { return *selection_; }
  const GaSelectionParams& GetSelectionParams() const { return *selectionParams_; }
  void SetSelection(const GaSelectionOperation* selection, const GaSelectionParams& parameters);

  const GaReplacementOperation& GetReplacement() const { return *replacement_; }
  const GaReplacementParams& GetReplacementParams() const { return *replacementParams_; }
  void SetReplacement(const GaReplacementOperation* replacement, const GaReplacementParams& parameters);

  const GaCouplingOperation& GetCoupling() const { return *coupling_; }
  const GaCouplingParams& GetCouplingParams() const { return *couplingParams_; }
  void SetCoupling(const GaCouplingOperation* coupling, const GaCouplingParams& parameters);

 private:
  std::unique_ptr<GaPopulationParameters> parameters_;
  const GaFitnessComparator* comparator_ = nullptr;
  const GaSelectionOperation* selection_ = nullptr;
  std::unique_ptr<GaSelectionParams> selectionParams_;
  const GaReplacementOperation* replacement_ = nullptr;
  std::unique_ptr<GaReplacementParams> replacementParams_;
  const GaCouplingOperation* coupling_ = nullptr;
  std::unique_ptr<GaCouplingParams> couplingParams_;
};
