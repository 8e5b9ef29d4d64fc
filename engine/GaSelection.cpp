/*
 * Copies each member's fitness, in position order, into the result set's buffer, then runs the
 * operation's own selection on that copy alone.
 */
#include "engine/GaSelection.h"

#include "engine/GaPopulation.h"

void GaSelectionOperation::Apply(const GaPopulation& population, const GaSelectionParams& parameters,
                                 GaSelectionResultSet& result) const {
  result.fitness.clear();
  for (int32_t position = 0; position < population.GetCount(); ++position)
    result.fitness.push_back(population.GetFitnessAt(position));
  Apply(std::span<const float>(result.fitness), parameters, result);
}
