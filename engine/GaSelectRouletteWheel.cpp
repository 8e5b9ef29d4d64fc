// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaSelectRouletteWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/GaRandom.h"

namespace {

// Builds the running sums over the members not yet taken; returns their total weight.
double BuildTable(std::span<const float> fitnessAt, GaSelectionResultSet& result) {
  result.table.clear();
  result.members.clear();
  double total = 0.0;
  int32_t count = int32_t(fitnessAt.size());
  for (int32_t position = 0; position < count; ++position) {
    if (result.taken[std::size_t(position)]) continue;
    float fitness = fitnessAt[std::size_t(position)];
    if (fitness > 0.0f && std::isfinite(fitness)) total += double(fitness);
    result.table.push_back(total);
    result.members.push_back(position);
  }
  return total;
}

// One draw from the table: the member whose share of the running sum holds the draw.
int32_t Draw(const GaSelectionResultSet& result, double total) {
  std::size_t index;
  if (total > 0.0) {
    double point = double(GaGlobalRandomBoolGenerator.GetGenerator().GenerateFloat()) * total;
    index = std::size_t(std::upper_bound(result.table.begin(), result.table.end(), point) - result.table.begin());
    if (index >= result.table.size()) index = result.table.size() - 1;
  } else {
    index = std::size_t(GaGlobalRandomIntegerGenerator.Generate(0, int32_t(result.members.size()) - 1));
  }
  return result.members[index];
}

}  // namespace

std::unique_ptr<GaParameters> GaSelectRouletteWheel::CreateDefaultParams() const {
  return std::make_unique<GaSelectDuplicatesParams>(2, false);
}

bool GaSelectRouletteWheel::AcceptsParams(const GaParameters* parameters) const {
  return dynamic_cast<const GaSelectionParams*>(parameters) != nullptr;
}

void GaSelectRouletteWheel::Apply(std::span<const float> fitnessAt, const GaSelectionParams& parameters,
                                  GaSelectionResultSet& result) const {
  result.positions.clear();
  int32_t count = int32_t(fitnessAt.size());
  if (count == 0) return;
  const auto* withFlag = dynamic_cast<const GaSelectDuplicatesParams*>(&parameters);
  bool duplicates = withFlag && withFlag->GetDuplicates();
  int32_t wanted = std::max(0, parameters.GetSelectionSize());
  if (!duplicates) wanted = std::min(wanted, count);

  result.taken.assign(std::size_t(count), 0);
  double total = BuildTable(fitnessAt, result);
  double takenWeight = 0.0;
  while (int32_t(result.positions.size()) < wanted) {
    int32_t position = Draw(result, total);
    if (duplicates) {
      result.positions.push_back(position);
      continue;
    }
    if (result.taken[std::size_t(position)]) continue;
    result.taken[std::size_t(position)] = 1;
    result.positions.push_back(position);
    float fitness = fitnessAt[std::size_t(position)];
    if (fitness > 0.0f && std::isfinite(fitness)) takenWeight += double(fitness);
    // Redraws become likely once the members taken hold much of the weight, or when
    // only unweighted members are left: then build the table anew over the rest.
    if (int32_t(result.positions.size()) < wanted && (takenWeight * 2.0 > total || total <= 0.0)) {
      total = BuildTable(fitnessAt, result);
      takenWeight = 0.0;
    }
  }
}
