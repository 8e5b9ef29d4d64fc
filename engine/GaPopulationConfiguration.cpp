// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaPopulationConfiguration.h"

#include <stdexcept>
#include <string>

namespace {

// A typed heap copy of parameters through their virtual Clone.
template <typename T>
std::unique_ptr<T> CloneAs(const T& parameters) {
  // Clone is virtual, so a GaSelectDuplicatesParams passed as GaSelectionParams keeps its
  // duplicates flag, which copying a plain T would slice off.
  std::unique_ptr<GaParameters> copy = parameters.Clone();
  T* typed = dynamic_cast<T*>(copy.get());
  if (!typed) throw std::invalid_argument("parameters whose Clone gives another type");
  // Ownership moves after the cast has succeeded; until then copy still owns the object and frees
  // it if the throw above is taken.
  copy.release();
  return std::unique_ptr<T>(typed);
}

// Shared by the three operation setters and run before they store anything, so a refused pair
// leaves the configuration as it was.
void CheckOperation(const GaOperation* operation, const GaParameters& parameters, const char* what) {
  if (!operation) throw std::invalid_argument(std::string("population configuration without a ") + what);
  if (!operation->AcceptsParams(&parameters))
    throw std::invalid_argument(std::string("the ") + what + " does not accept its parameters");
}

}  // namespace

GaPopulationConfiguration::GaPopulationConfiguration(
    const GaPopulationParameters& parameters, const GaFitnessComparator* comparator,
    const GaSelectionOperation* selection, const GaSelectionParams& selectionParams,
    const GaReplacementOperation* replacement, const GaReplacementParams& replacementParams,
    const GaCouplingOperation* coupling, const GaCouplingParams& couplingParams) {
  // Going through the setters gives construction the same checks as later changes; a throw from
  // one of them abandons the whole object.
  SetParameters(parameters);
  SetComparator(comparator);
  SetSelection(selection, selectionParams);
  SetReplacement(replacement, replacementParams);
  SetCoupling(coupling, couplingParams);
}

// The checks are not repeated, since other's values passed them in its setters. other must still
// hold its parameters: a moved-from configuration has null ones.
GaPopulationConfiguration::GaPopulationConfiguration(const GaPopulationConfiguration& other)
    : parameters_(CloneAs(*other.parameters_)),
      comparator_(other.comparator_),
      selection_(other.selection_),
      selectionParams_(CloneAs(*other.selectionParams_)),
      replacement_(other.replacement_),
      replacementParams_(CloneAs(*other.replacementParams_)),
      coupling_(other.coupling_),
      couplingParams_(CloneAs(*other.couplingParams_)) {}

GaPopulationConfiguration& GaPopulationConfiguration::operator=(const GaPopulationConfiguration& other) {
  // The copy is finished before move assignment takes it over, so a clone that throws leaves this
  // object unchanged.
  if (this != &other) *this = GaPopulationConfiguration(other);
  return *this;
}

void GaPopulationConfiguration::SetParameters(const GaPopulationParameters& parameters) {
  // Zero is accepted; a negative size throws before the old parameters are touched.
  if (parameters.GetPopulationSize() < 0) throw std::invalid_argument("negative population size");
  parameters_ = CloneAs(parameters);
}

void GaPopulationConfiguration::SetComparator(const GaFitnessComparator* comparator) {
  if (!comparator) throw std::invalid_argument("population configuration without a fitness comparator");
  comparator_ = comparator;
}

void GaPopulationConfiguration::SetSelection(const GaSelectionOperation* selection,
                                             const GaSelectionParams& parameters) {
  CheckOperation(selection, parameters, "selection");
  if (parameters.GetSelectionSize() < 0) throw std::invalid_argument("negative selection size");
  // Cloning can throw, so it comes before the pointer changes and the old operation keeps its
  // matching parameters. The clone is also complete before the old object is freed, so passing
  // this configuration's own GetSelectionParams() works.
  selectionParams_ = CloneAs(parameters);
  selection_ = selection;
}

void GaPopulationConfiguration::SetReplacement(const GaReplacementOperation* replacement,
                                               const GaReplacementParams& parameters) {
  CheckOperation(replacement, parameters, "replacement");
  if (parameters.GetReplacementSize() < 0) throw std::invalid_argument("negative replacement size");
  replacementParams_ = CloneAs(parameters);
  replacement_ = replacement;
}

void GaPopulationConfiguration::SetCoupling(const GaCouplingOperation* coupling, const GaCouplingParams& parameters) {
  CheckOperation(coupling, parameters, "coupling");
  if (parameters.GetNumberOfOffspring() < 0) throw std::invalid_argument("negative number of offspring");
  couplingParams_ = CloneAs(parameters);
  coupling_ = coupling;
}
