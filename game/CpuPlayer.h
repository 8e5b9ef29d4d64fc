// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer player: one search per game at the game's level, reporting its progress
// to the CPU status label, the solutions list and, if it has one, the plot of the
// population's fitness. It is made of three parts: the builder of the search, the
// requests that other threads make of it, and the reporter that observes it.

#include <cstdint>
#include <memory>
#include <optional>

#include "game/DrawnNumbers.h"
#include "game/LevelSearch.h"
#include "game/Ports.h"
#include "game/Solver.h"
#include "game/StrengthLevel.h"

class GaClock;
class GaStopCriteria;
class GaStopCriteriaParams;

namespace Game {

struct SearchEnd;
class SearchBuilder;
class SearchReporter;
class SearchRequests;

// What the game fixes and the command line may change.
struct CpuPlayerSettings {
  uint32_t timeLimitSeconds = 58;  // longest search, in whole seconds (at least 1)
  int32_t workers = 2;             // worker threads of the engine (at least 1)
};

class CpuPlayer : public Solver {
 public:
  // Builds the whole configuration and looks the engine's operations up once;
  // GaInitialize() must have run. The ports and the clock must outlive the player;
  // without a plot (null) the fitness is not plotted. std::invalid_argument for a time
  // limit of 0 or fewer than one worker.
  CpuPlayer(LabelPort& statusText, ListPort& solutionsList, const GaClock& clock,
            const CpuPlayerSettings& settings = {}, PlotPort* plot = nullptr);
  // Asks a search in progress to stop, waits until Solve has returned, and joins the
  // engine's workers. Its ports must not block by then (the window stops delivering
  // before it destroys the player).
  ~CpuPlayer() override;
  CpuPlayer(const CpuPlayer&) = delete;
  CpuPlayer& operator=(const CpuPlayer&) = delete;

  // The game's search at the level's settings (SearchOfLevel): ends after the time
  // limit, on an exact hit, at the level's budget, once its best is as close as the
  // best possible answer (when its distance is given), or on StopSolving. One search
  // at a time (std::logic_error otherwise).
  void Solve(const DrawnNumbers& numbers, StrengthLevel level, std::optional<int64_t> bestPossibleDistance) override;
  // The full search: only the time limit, an exact hit or the budget end it.
  void Solve(const DrawnNumbers& numbers, StrengthLevel level) { Solve(numbers, level, std::nullopt); }
  // The same search with the given settings of a level.
  void Solve(const DrawnNumbers& numbers, const LevelSearch& levelSearch,
             std::optional<int64_t> bestPossibleDistance = std::nullopt);
  // The same search with another stop criterion and its parameters (cloned by the
  // algorithm) in place of the time limit; the benchmark stops at a known optimum
  // this way.
  void Solve(const DrawnNumbers& numbers, StrengthLevel level, const GaStopCriteria& criteria,
             const GaStopCriteriaParams& parameters);
  void StopSolving() override;
  void ClearStopRequest() override;
  // The engine's workers wait between steps, and the time limit's clock stands still.
  void PauseSolving() override;
  void ResumeSolving() override;
  SolveOutcome Best() const override;
  // Generations of the last search that ended (0 before the first).
  int32_t LastGenerations() const;

 private:
  void Run(const DrawnNumbers& numbers, const LevelSearch& levelSearch, const SearchEnd& end);

  // Declared in the order they are built: the reporter and the requests outlive the
  // builder, whose algorithm observes the one and is reached through the other.
  std::unique_ptr<SearchReporter> reporter;
  std::unique_ptr<SearchRequests> requests;
  std::unique_ptr<SearchBuilder> builder;
};

}  // namespace Game
