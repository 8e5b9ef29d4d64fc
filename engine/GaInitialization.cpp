#include "engine/GaInitialization.h"

#include <memory>

#include "engine/GaCatalogue.h"
#include "engine/GaGeneticOperations.h"

namespace {
bool initialized = false;
}

void GaInitialize() {
  if (initialized) return;
  initialized = true;

  GaCatalogue<GaFitnessComparator>::MakeInstance();
  auto* comparators = GaCatalogue<GaFitnessComparator>::Instance();
  comparators->Register("GaMaxFitnessComparator", std::make_unique<GaMaxFitnessComparator>());
  comparators->Register("GaMinFitnessComparator", std::make_unique<GaMinFitnessComparator>());
}

void GaFinalize() {
  if (!initialized) return;
  GaCatalogue<GaFitnessComparator>::FreeInstance();
  initialized = false;
}

bool GaIsInitialized() { return initialized; }
