// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaInitialization.h"

#include <memory>
#include <mutex>

#include "engine/GaCatalogue.h"
#include "engine/GaCoupling.h"
#include "engine/GaGeneticOperations.h"
#include "engine/GaLocalSearch.h"
#include "engine/GaRandomRestart.h"
#include "engine/GaReplaceWorst.h"
#include "engine/GaReplacement.h"
#include "engine/GaSelectRouletteWheel.h"
#include "engine/GaSelection.h"
#include "engine/GaSimpleCoupling.h"

namespace {
// Initialisation and finalisation may be called from any thread; they take turns.
std::mutex initializationLock;
// Whether the catalogues are set up; read and written only under initializationLock.
bool initialized = false;
}  // namespace

// Makes one catalogue for each operation family and registers the built-in operations by name.
// Repeated calls return early and are not counted, so one GaFinalize undoes however many came
// before it.
void GaInitialize() {
  std::lock_guard<std::mutex> lock(initializationLock);
  if (initialized) return;
  initialized = true;

  // In each family MakeInstance comes first, because Instance() is then used to reach the
  // catalogue for registering.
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

  GaCatalogue<GaStagnationOperation>::MakeInstance();
  GaCatalogue<GaStagnationOperation>::Instance()->Register("GaRandomRestart", std::make_unique<GaRandomRestart>());

  GaCatalogue<GaLocalSearchOperation>::MakeInstance();
  GaCatalogue<GaLocalSearchOperation>::Instance()->Register("GaHillClimbing", std::make_unique<GaHillClimbing>());
}

// Frees the catalogues in the reverse of the order in which GaInitialize made them; without a
// preceding GaInitialize it does nothing.
void GaFinalize() {
  std::lock_guard<std::mutex> lock(initializationLock);
  if (!initialized) return;
  GaCatalogue<GaLocalSearchOperation>::FreeInstance();
  GaCatalogue<GaStagnationOperation>::FreeInstance();
  GaCatalogue<GaReplacementOperation>::FreeInstance();
  GaCatalogue<GaCouplingOperation>::FreeInstance();
  GaCatalogue<GaSelectionOperation>::FreeInstance();
  GaCatalogue<GaFitnessComparator>::FreeInstance();
  // Cleared under the same lock as the freeing, so a later GaInitialize builds everything again.
  initialized = false;
}

// Waits for a GaInitialize or GaFinalize running on another thread, so it does not report a
// half-finished state. The answer can be outdated once the lock is released. The mutex is not
// recursive, so code that runs inside either of those calls must not call this.
bool GaIsInitialized() {
  std::lock_guard<std::mutex> lock(initializationLock);
  return initialized;
}
