// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/StatisticsOnlyAlgorithm.h"

#include <stdexcept>

namespace TestSupport {

namespace {

// A call to one of these overrides runs into a single helper that throws, so none returns a
// made-up value that a test could mistake for a real answer. Because the helper is marked
// [[noreturn]], the overrides with a result, two of them references, need no return statement and
// no object to refer to.
[[noreturn]] void Unused() { throw std::logic_error("a stop criterion asks only for the statistics"); }

}  // namespace

void StatisticsOnlyAlgorithm::StartSolving(bool) { Unused(); }
void StatisticsOnlyAlgorithm::StopSolving() { Unused(); }
void StatisticsOnlyAlgorithm::ClearStopRequest() { Unused(); }
void StatisticsOnlyAlgorithm::PauseSolving() { Unused(); }
void StatisticsOnlyAlgorithm::ResumeSolving() { Unused(); }
bool StatisticsOnlyAlgorithm::IsPauseRequested() const { Unused(); }
bool StatisticsOnlyAlgorithm::WaitForThreads() { Unused(); }
int32_t StatisticsOnlyAlgorithm::GetState() const { Unused(); }
const GaPopulation& StatisticsOnlyAlgorithm::GetPopulation() const { Unused(); }
GaObserversList& StatisticsOnlyAlgorithm::GetObservers() { Unused(); }
void StatisticsOnlyAlgorithm::SetStopCriteria(const GaStopCriteria*, const GaStopCriteriaParams&) { Unused(); }

}  // namespace TestSupport
