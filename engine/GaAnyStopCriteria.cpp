// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaAnyStopCriteria.h"

#include <stdexcept>

// Entries own their parameters through unique_ptr, so each set is cloned; the criteria themselves
// are shared by pointer.
GaAnyStopCriteriaParams::GaAnyStopCriteriaParams(const GaAnyStopCriteriaParams& other) : GaStopCriteriaParams(other) {
  for (const Entry& entry : other.entries_) entries_.push_back({entry.criteria, GaCloneStopCriteriaParams(*entry.parameters)});
}

// Copies first and moves afterwards, so a clone that throws leaves the present entries untouched.
GaAnyStopCriteriaParams& GaAnyStopCriteriaParams::operator=(const GaAnyStopCriteriaParams& other) {
  if (this != &other) {
    GaAnyStopCriteriaParams copy(other);
    entries_ = std::move(copy.entries_);
  }
  return *this;
}

// Stores the criterion's address, so it must outlive this object and its copies. The check comes
// before the entry is added, so Apply can hand each criterion its parameters without testing them
// again.
GaAnyStopCriteriaParams& GaAnyStopCriteriaParams::Add(const GaStopCriteria& criteria,
                                                      const GaStopCriteriaParams& parameters) {
  if (!criteria.AcceptsParams(&parameters)) throw std::invalid_argument("a stop criterion rejects its parameters");
  entries_.push_back({&criteria, GaCloneStopCriteriaParams(parameters)});
  return *this;
}

// Goes through the copy constructor, so a later Add on the original does not reach the clone.
std::unique_ptr<GaParameters> GaAnyStopCriteriaParams::Clone() const {
  return std::make_unique<GaAnyStopCriteriaParams>(*this);
}

std::unique_ptr<GaParameters> GaAnyStopCriteria::CreateDefaultParams() const {
  return std::make_unique<GaAnyStopCriteriaParams>();
}

bool GaAnyStopCriteria::AcceptsParams(const GaParameters* parameters) const {
  const auto* own = dynamic_cast<const GaAnyStopCriteriaParams*>(parameters);
  return own != nullptr && !own->GetEntries().empty();
}

// Stops at the first criterion that returns true; those added after it are not asked in that
// round.
bool GaAnyStopCriteria::Apply(const GaAlgorithm& algorithm, const GaStopCriteriaParams& parameters) const {
  for (const auto& entry : static_cast<const GaAnyStopCriteriaParams&>(parameters).GetEntries())
    if (entry.criteria->Apply(algorithm, *entry.parameters)) return true;
  return false;
}
