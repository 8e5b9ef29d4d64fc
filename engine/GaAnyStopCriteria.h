// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run ends as soon as any one of several stop criteria says so, each with its own
// parameters (a time limit and a generation budget, say).

#include <memory>
#include <vector>

#include "engine/GaStopCriteria.h"

class GaAnyStopCriteriaParams : public GaStopCriteriaParams {
 public:
  struct Entry {
    const GaStopCriteria* criteria;  // not owned
    std::unique_ptr<GaStopCriteriaParams> parameters;
  };

  GaAnyStopCriteriaParams() = default;
  GaAnyStopCriteriaParams(const GaAnyStopCriteriaParams& other);
  GaAnyStopCriteriaParams& operator=(const GaAnyStopCriteriaParams& other);

  // Adds a criterion with a Clone of its parameters. std::invalid_argument when the
  // criterion does not accept them.
  GaAnyStopCriteriaParams& Add(const GaStopCriteria& criteria, const GaStopCriteriaParams& parameters);
  const std::vector<Entry>& GetEntries() const { return entries_; }

  std::unique_ptr<GaParameters> Clone() const override;

 private:
  std::vector<Entry> entries_;
};

class GaAnyStopCriteria : public GaStopCriteria {
 public:
  // No criterion yet: rejected until one is added.
  std::unique_ptr<GaParameters> CreateDefaultParams() const override;
  // GaAnyStopCriteriaParams with at least one criterion.
  bool AcceptsParams(const GaParameters* parameters) const override;
  // True when one of the criteria is true with its parameters (checked in the order added).
  bool Apply(const GaAlgorithm& algorithm, const GaStopCriteriaParams& parameters) const override;
};
