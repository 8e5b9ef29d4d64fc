// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/CpuPlayer.h"

#include "engine/GaSyncPoint.h"
#include "game/SearchBuilder.h"
#include "game/SearchReporter.h"
#include "game/SearchRequests.h"

namespace Game {

CpuPlayer::CpuPlayer(LabelPort& statusText, ListPort& solutionsList, const GaClock& clock,
                     const CpuPlayerSettings& settings, PlotPort* plot)
    : reporter(std::make_unique<SearchReporter>(statusText, solutionsList, plot)),
      requests(std::make_unique<SearchRequests>(clock)),
      builder(std::make_unique<SearchBuilder>(requests->SearchClock(), settings.workers, settings.timeLimitSeconds)) {}

CpuPlayer::~CpuPlayer() {
  requests->StopAndWaitForEnd();
  builder.reset();  // joins the workers, before the requests and the reporter go
}

void CpuPlayer::Solve(const DrawnNumbers& numbers, StrengthLevel level, std::optional<int64_t> bestPossibleDistance) {
  Solve(numbers, SearchOfLevel(level), bestPossibleDistance);
}

void CpuPlayer::Solve(const DrawnNumbers& numbers, const LevelSearch& levelSearch,
                      std::optional<int64_t> bestPossibleDistance) {
  SearchEnd end;
  end.bestPossibleDistance = bestPossibleDistance;
  Run(numbers, levelSearch, end);
}

void CpuPlayer::Solve(const DrawnNumbers& numbers, StrengthLevel level, const GaStopCriteria& criteria,
                      const GaStopCriteriaParams& parameters) {
  SearchEnd end;
  end.criteria = &criteria;
  end.parameters = &parameters;
  Run(numbers, SearchOfLevel(level), end);
}

void CpuPlayer::Run(const DrawnNumbers& numbers, const LevelSearch& levelSearch, const SearchEnd& end) {
  requests->BeginSearch();
  // Whatever happens below, the player is idle again once Solve returns.
  struct Idle {
    SearchRequests& requests;
    ~Idle() { requests.EndSearch(); }
  } idle{*requests};

  reporter->Begin(levelSearch.restartBlockEvery);
  GaAlgorithm& algorithm = builder->Prepare(numbers, levelSearch, end, *reporter);
  requests->Publish(algorithm);
  // Unpublished before the algorithm can be rebuilt or destroyed, so that no request
  // reaches it then.
  struct Unpublish {
    SearchRequests& requests;
    ~Unpublish() { requests.Unpublish(); }
  } unpublish{*requests};

  // This thread only waits for the search, so it does the first worker's part of it.
  algorithm.RunSolving(false);
  GA_SYNC_POINT("CpuPlayer::Run:Ended");
}

void CpuPlayer::StopSolving() { requests->Stop(); }

void CpuPlayer::ClearStopRequest() { requests->ClearStop(); }

void CpuPlayer::PauseSolving() { requests->Pause(); }

void CpuPlayer::ResumeSolving() { requests->Resume(); }

SolveOutcome CpuPlayer::Best() const { return reporter->Best(); }

int32_t CpuPlayer::LastGenerations() const { return reporter->LastGenerations(); }

}  // namespace Game
