// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SearchReporter.h"

#include <utility>

#include "chromosome/ExpressionTree.h"
#include "chromosome/RkaChromosome.h"
#include "game/PopulationFitness.h"

namespace Game {

namespace {

// Turns the engine's notifications into what the player sees, and keeps the result of the last
// search that ended. Begin resets the display; while the search runs, statistics give status text
// and plot points, and a new best gives a list block, with repeats thinned out. At an ended state
// the best expression is evaluated and stored under the lock, where Best and LastGenerations read
// it.
constexpr int32_t kStatusEvery = 1000;

// The cast is unchecked: it holds only while the population is made of RkaChromosome objects.
const RKA::RkaChromosome& AsExpression(const GaChromosome& chromosome) {
  return static_cast<const RKA::RkaChromosome&>(chromosome);
}

}  // namespace

SearchReporter::SearchReporter(LabelPort& statusText, ListPort& solutionsList, PlotPort* plot)
    : statusText(&statusText), solutionsList(&solutionsList), plot(plot) {}

// The stored result is left alone, so Best still answers with the previous search until this one
// ends.
void SearchReporter::Begin(int32_t restartBlockEvery) {
  solutionsList->DeleteAllRows();
  if (plot) plot->Clear();
  shownBest = 0.0f;
  lastRestartBlock = -1;
  this->restartBlockEvery = restartBlockEvery;
}

SolveOutcome SearchReporter::Best() const {
  std::lock_guard<std::mutex> guard(lock);
  return SolveOutcome{bestValue, bestExpression};
}

int32_t SearchReporter::LastGenerations() const {
  std::lock_guard<std::mutex> guard(lock);
  return bestGenerations;
}

void SearchReporter::OnStatisticsChanged(const GaStatistics& statistics, const GaAlgorithm& algorithm) {
  // Generation 0 passes this test too, then 1000, 2000 and so on.
  if (statistics.currentGeneration % kStatusEvery != 0) return;
  statusText->Show({MessageKind::CpuGenerations, statistics.currentGeneration});
  PlotGeneration(statistics.currentGeneration, algorithm.GetPopulation());
}

void SearchReporter::OnBestChromosomeChanged(const GaChromosome&, const GaAlgorithm& algorithm) {
  const GaPopulation& population = algorithm.GetPopulation();
  const float best = population.GetFitnessAt(0);
  // The search's generations, those of every island together.
  const int32_t generation = algorithm.CurrentStatistics().currentGeneration;
  // With restartBlockEvery at 500 and a restart block at generation 1200, one at 1500 is dropped
  // (300 apart) and one at 1700 is shown. The -1 from Begin lets the first through at once. A
  // better best skips the limit and leaves lastRestartBlock as it is.
  if (population.CompareFitness(best, shownBest) <= 0) {
    // Not better than the last block: a restart around the same best.
    if (lastRestartBlock >= 0 && generation - lastRestartBlock < restartBlockEvery) return;
    lastRestartBlock = generation;
  }
  shownBest = best;
  ShowPopulation(population, generation);
}

void SearchReporter::OnAlgorithmStateChanged(int32_t newState, const GaAlgorithm& algorithm) {
  if (newState == GAS_RUNNING) {
    statusText->Show({MessageKind::CpuSolving, 0});
    return;
  }
  if ((newState & GAS_ENDED_MASK) == 0) return;

  const GaPopulation& population = algorithm.GetPopulation();
  const RKA::RkaChromosome& best = AsExpression(*population.GetAt(0).GetChromosome());
  const RKA::RkaChromosome& prototype = AsExpression(*population.GetPrototype());
  const int32_t value = RKA::EvaluateTree(best.root, prototype.Numbers());
  std::string expression = best.GetExpressionText();
  const int32_t generations = algorithm.CurrentStatistics().currentGeneration;
  {
    // The value and text are worked out before locking, and the three fields change together, so
    // Best never pairs one search's value with another's expression.
    std::lock_guard<std::mutex> guard(lock);
    bestValue = value;
    bestExpression = std::move(expression);
    bestGenerations = generations;
  }
  // The last generation, unless its statistics notification has just plotted it.
  if (generations % kStatusEvery != 0) PlotGeneration(generations, population);
  // The restart limit does not apply here: the final population is listed even if its best was
  // shown before.
  ShowPopulation(population, generations);
  // Ready comes after the result is stored, so Best can already return this search's answer when
  // it shows.
  statusText->Show({MessageKind::CpuReady, 0});
}

void SearchReporter::PlotGeneration(int32_t generation, const GaPopulation& population) {
  if (!plot) return;
  const FitnessSummary fitness = SummariseFitness(population);
  plot->AddPoint(generation, fitness.best, fitness.mean);
}

void SearchReporter::ShowPopulation(const GaPopulation& population, int32_t generation) {
  ListBlock block;
  block.heading = {MessageKind::GenerationHeading, generation};
  block.members.reserve(std::size_t(population.GetCount()));
  for (int32_t i = 0; i < population.GetCount(); ++i) {
    const GaScaledChromosome& entry = population.GetAt(i);
    block.members.push_back(
        {AsExpression(*entry.GetChromosome()).GetExpressionText(), entry.GetFitnessForComparison()});
  }
  solutionsList->InsertBlockAtTop(block);
}

}  // namespace Game
