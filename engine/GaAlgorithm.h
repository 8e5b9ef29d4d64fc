// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every algorithm offers its user, its stop criterion and its observers.

#include <cstdint>

class GaPopulation;
class GaObserversList;
class GaStopCriteria;
class GaStopCriteriaParams;

// Statistics of a run, as of the last completed generation.
struct GaStatistics {
  int32_t currentGeneration = 0;
  float bestFitness = 0.0f;  // the best fitness the population has reached in the run
};

// Codes of OnAlgorithmStateChanged and GetState. A run has ended when any bit of
// GAS_ENDED_MASK is set.
enum GaAlgorithmState : int32_t {
  GAS_NOT_STARTED = 0,
  GAS_CRITERIA_STOPPED = 1,  // the stop criterion ended the run
  GAS_USER_STOPPED = 2,      // StopSolving ended the run
  GAS_FAILED = 8,            // an operation or an observer threw; WaitForThreads rethrows it
  GAS_ENDED_MASK = 0x0F,
  GAS_RUNNING = 16,
};

class GaAlgorithm {
 public:
  virtual ~GaAlgorithm() = default;

  // Starts a run on the algorithm's own threads and returns at once; ignored while a
  // run is going on. continueSolving false starts counting generations and the best
  // fitness anew from the population as it is; true goes on from where the last run
  // ended.
  virtual void StartSolving(bool continueSolving) = 0;
  // Any thread, never waits: the run ends after the generation in progress. A request
  // made while no run is going on applies to the next run, which then ends right after
  // generation 0 is reported.
  virtual void StopSolving() = 0;
  // Any thread, never waits: drops a stop request that no run has ended with yet, such
  // as one made while no run was going on. Meant for between runs: during a run it
  // takes back a request that the run may not have acted on.
  virtual void ClearStopRequest() = 0;
  // Any thread, never waits: the run's workers stop between steps (each finishes the
  // step under way) and wait there until ResumeSolving() or a stop request. A pause made
  // while no run is going on holds the next run before its first step; it lasts across
  // runs until ResumeSolving(). A run that ends by itself releases its waiting workers.
  virtual void PauseSolving() = 0;
  // Any thread, never waits: ends the pause, if any; the waiting workers go on.
  virtual void ResumeSolving() = 0;
  // Whether a pause is requested (PauseSolving without a ResumeSolving since).
  virtual bool IsPauseRequested() const = 0;
  // Returns once the run has ended and all its notifications have completed, with every
  // thread of the run joined; true if there was a run to wait for. Rethrows the first
  // exception that ended the run. False at once when called from inside a notification.
  virtual bool WaitForThreads() = 0;
  // StartSolving, then WaitForThreads. An algorithm may take the calling thread into
  // the run as one of its workers meanwhile, instead of waking a thread of its own while
  // this one only waits. Returns what WaitForThreads returns.
  virtual bool RunSolving(bool continueSolving) {
    StartSolving(continueSolving);
    return WaitForThreads();
  }

  // A consistent snapshot; safe to call from any thread, takes no lock.
  virtual GaStatistics CurrentStatistics() const = 0;
  // GAS_NOT_STARTED, GAS_RUNNING or the state the last run ended with.
  virtual int32_t GetState() const = 0;

  // Observers read it from inside notifications, when it does not change.
  virtual const GaPopulation& GetPopulation() const = 0;
  virtual GaObserversList& GetObservers() = 0;

  // Keeps a Clone of the parameters, dropping those it held; null criterion: the run
  // ends only by StopSolving. std::logic_error while a run is going on.
  virtual void SetStopCriteria(const GaStopCriteria* criteria, const GaStopCriteriaParams& parameters) = 0;
};
