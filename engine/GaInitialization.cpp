#include "engine/GaInitialization.h"

#include <memory>

#include "engine/GaCatalogue.h"
#include "engine/GaCoupling.h"
#include "engine/GaGeneticOperations.h"
#include "engine/GaReplaceWorst.h"
#include "engine/GaReplacement.h"
#include "engine/GaSelectRouletteWheel.h"
#include "engine/GaSelection.h"
#include "engine/GaSimpleCoupling.h"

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

  GaCatalogue<GaSelectionOperation>::MakeInstance();
  GaCatalogue<GaSelectionOperation>::Instance()->Register("GaSelectRouletteWheel",
                                                          std::make_unique<GaSelectRouletteWheel>());

  GaCatalogue<GaCouplingOperation>::MakeInstance();
  GaCatalogue<GaCouplingOperation>::Instance()->Register("GaSimpleCoupling", std::make_unique<GaSimpleCoupling>());

  GaCatalogue<GaReplacementOperation>::MakeInstance();
  GaCatalogue<GaReplacementOperation>::Instance()->Register("GaReplaceWorst", std::make_unique<GaReplaceWorst>());
}

void GaFinalize() {
  if (!initialized) return;
  GaCatalogue<GaReplacementOperation>::FreeInstance();
  GaCatalogue<GaCouplingOperation>::FreeInstance();
  GaCatalogue<GaSelectionOperation>::FreeInstance();
  GaCatalogue<GaFitnessComparator>::FreeInstance();
  initialized = false;
}

bool GaIsInitialized() { return initialized; }
