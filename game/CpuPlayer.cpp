#include "game/CpuPlayer.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "chromosome/ExpressionTree.h"
#include "chromosome/RkaChromosome.h"
#include "engine/GaCatalogue.h"
#include "engine/GaSyncPoint.h"

namespace Game {

namespace {

constexpr int32_t kPopulationSize = 32;
constexpr int32_t kParents = 8;
constexpr int32_t kOffspring = 8;
constexpr int32_t kReplaced = 8;
constexpr int32_t kStatusEvery = 1000;

template <typename T>
T* LookUp(const char* name) {
  GaCatalogue<T>* catalogue = GaCatalogue<T>::Instance();
  if (!catalogue) throw std::logic_error("the computer player needs GaInitialize() first");
  return catalogue->GetEntryData(name);
}

GaPopulationConfiguration MakePopulationConfiguration(const GaPopulationParameters& parameters,
                                                      const GaFitnessComparator* comparator) {
  const GaCouplingParams couplingParams(kOffspring, true);
  const GaCouplingOperation* coupling = LookUp<GaCouplingOperation>("GaSimpleCoupling");
  const GaReplacementParams replacementParams(kReplaced);
  const GaReplacementOperation* replacement = LookUp<GaReplacementOperation>("GaReplaceWorst");
  const GaSelectDuplicatesParams selectionParams(kParents, false);
  const GaSelectionOperation* selection = LookUp<GaSelectionOperation>("GaSelectRouletteWheel");
  return GaPopulationConfiguration(parameters, comparator, selection, selectionParams, replacement,
                                   replacementParams, coupling, couplingParams);
}

const RKA::RkaChromosome& AsExpression(const GaChromosome& chromosome) {
  return static_cast<const RKA::RkaChromosome&>(chromosome);
}

std::string Format(const char* format, int32_t value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string FormatFitness(float fitness) {
  char text[64];
  std::snprintf(text, sizeof text, "%5.2f", static_cast<double>(fitness));
  return text;
}

}  // namespace

CpuPlayer::CpuPlayer(LabelPort& statusText, ListPort& solutionsList, const GaClock& clock,
                     const CpuPlayerSettings& settings)
    : statusText(&statusText),
      solutionsList(&solutionsList),
      stopCriteria(clock),
      clock(clock),
      timeLimitSeconds(settings.timeLimitSeconds),
      chromosomeParams(0.3f, 1, true, 0.8f, 1),
      fitnessComparator(LookUp<GaFitnessComparator>("GaMaxFitnessComparator")),
      populationParams(kPopulationSize, false, true, false, 0, 0),
      populationConfig(MakePopulationConfiguration(populationParams, fitnessComparator)),
      algorithmParams(settings.workers),
      level(settings.level) {
  if (settings.timeLimitSeconds == 0) throw std::invalid_argument("a search needs a time limit of at least 1 s");
  if (settings.workers < 1) throw std::invalid_argument("a search needs at least one worker");
  chromosomeConfig.chromosomeParams = &chromosomeParams;
  chromosomeConfig.fitnessOperation = &fitnessOperation;
  chromosomeConfig.fitnessComparator = fitnessComparator;
  chromosomeConfig.mutationOperation = &mutationOperation;
  chromosomeConfig.crossoverOperation = &crossoverOperation;
}

CpuPlayer::~CpuPlayer() {
  std::unique_lock<std::mutex> guard(lock);
  if (runningAlgorithm) runningAlgorithm->StopSolving();
  stopRequested = true;  // also ends a search that is being set up
  solveEnded.wait(guard, [this] { return !solving; });
}

void CpuPlayer::Solve(const DrawnNumbers& numbers) {
  Run(numbers, stopCriteria, [this] {
    // The criterion does not accept a start of 0. A clock that reads 0 now (a steady
    // clock made a moment ago) starts the search one millisecond earlier, as the
    // reading 2^32 - 1 (times are taken modulo 2^32): the limit may come 1 ms early,
    // never late and never at once.
    uint32_t start = clock.NowMs();
    if (start == 0) start = UINT32_MAX;
    return RKA::RkaStopCriteriaParams(start, timeLimitSeconds);
  });
}

void CpuPlayer::Solve(const DrawnNumbers& numbers, const GaStopCriteria& criteria,
                      const GaStopCriteriaParams& parameters) {
  Run(numbers, criteria, [&parameters]() -> const GaStopCriteriaParams& { return parameters; });
}

template <typename MakeParameters>
void CpuPlayer::Run(const DrawnNumbers& numbers, const GaStopCriteria& criteria,
                    const MakeParameters& makeParameters) {
  {
    std::lock_guard<std::mutex> guard(lock);
    if (solving) throw std::logic_error("the computer player runs one search at a time");
    solving = true;
  }
  // Whatever happens below, the player is idle again once Solve returns.
  struct Idle {
    CpuPlayer& player;
    ~Idle() {
      std::lock_guard<std::mutex> guard(player.lock);
      player.solving = false;
      player.solveEnded.notify_all();
    }
  } idle{*this};

  solutionsList->DeleteAllRows();
  for (int i = 0; i < 6; ++i) chromosomeConfig.numbers[i] = numbers[i];
  chromosomeConfig.target = numbers[kTargetIndex];

  // Destroyed in reverse order: the algorithm, then the population, then the prototype.
  RKA::RkaChromosome prototype(&chromosomeConfig);
  GaPopulation population(&prototype, populationConfig);
  GaIncrementalAlgorithm algorithm(&population, algorithmParams);
  algorithm.SetStopCriteria(&criteria, makeParameters());
  algorithm.GetObservers() += *this;
  {
    std::lock_guard<std::mutex> guard(lock);
    runningAlgorithm = &algorithm;
    // A request that came before the algorithm existed ends the run right away.
    if (stopRequested) algorithm.StopSolving();
  }
  // Unpublished before the algorithm is destroyed, so that no stop request reaches it then.
  struct Unpublish {
    CpuPlayer& player;
    ~Unpublish() {
      std::lock_guard<std::mutex> guard(player.lock);
      player.runningAlgorithm = nullptr;
    }
  } unpublish{*this};

  algorithm.StartSolving(false);
  algorithm.WaitForThreads();
}

void CpuPlayer::StopSolving() {
  std::lock_guard<std::mutex> guard(lock);
  stopRequested = true;
  GA_SYNC_POINT_ARG("CpuPlayer::StopSolving:Reaching", &lock);
  if (runningAlgorithm) runningAlgorithm->StopSolving();
}

void CpuPlayer::ClearStopRequest() {
  std::lock_guard<std::mutex> guard(lock);
  stopRequested = false;
}

void CpuPlayer::SetLevel(StrengthLevel newLevel) {
  std::lock_guard<std::mutex> guard(lock);
  level = newLevel;
}

StrengthLevel CpuPlayer::Level() const {
  std::lock_guard<std::mutex> guard(lock);
  return level;
}

SolveOutcome CpuPlayer::Best() const {
  std::lock_guard<std::mutex> guard(lock);
  return SolveOutcome{bestValue, bestExpression};
}

int32_t CpuPlayer::LastGenerations() const {
  std::lock_guard<std::mutex> guard(lock);
  return bestGenerations;
}

void CpuPlayer::OnStatisticsChanged(const GaStatistics& statistics, const GaAlgorithm&) {
  if (statistics.currentGeneration % kStatusEvery != 0) return;
  statusText->SetText(Format("CPU status: %d generation(s)", statistics.currentGeneration));
}

void CpuPlayer::OnBestChromosomeChanged(const GaChromosome&, const GaAlgorithm& algorithm) {
  ShowPopulation(algorithm.GetPopulation());
}

void CpuPlayer::OnAlgorithmStateChanged(int32_t newState, const GaAlgorithm& algorithm) {
  if (newState == GAS_RUNNING) {
    statusText->SetText(kSolvingStatus);
    return;
  }
  if ((newState & GAS_ENDED_MASK) == 0) return;

  const GaPopulation& population = algorithm.GetPopulation();
  const RKA::RkaChromosome& best = AsExpression(*population.GetAt(0).GetChromosome());
  const RKA::RkaChromosome& prototype = AsExpression(*population.GetPrototype());
  const int32_t value = RKA::EvaluateTree(best.root, prototype.Numbers());
  std::string expression = best.GetExpressionText();
  {
    std::lock_guard<std::mutex> guard(lock);
    runningAlgorithm = nullptr;
    bestValue = value;
    bestExpression = std::move(expression);
    bestGenerations = algorithm.CurrentStatistics().currentGeneration;
  }
  ShowPopulation(population);
  statusText->SetText(kReadyStatus);
}

void CpuPlayer::ShowPopulation(const GaPopulation& population) {
  std::vector<ListRow> rows;
  rows.reserve(std::size_t(population.GetCount()) + 1);
  rows.push_back({Format("---- Generation %d ----", population.GetCurrentGeneration()), ""});
  for (int32_t i = 0; i < population.GetCount(); ++i) {
    const GaScaledChromosome& entry = population.GetAt(i);
    rows.push_back({AsExpression(*entry.GetChromosome()).GetExpressionText(), FormatFitness(entry.GetFitnessForComparison())});
  }
  solutionsList->InsertRowsAtTop(rows);
}

}  // namespace Game
