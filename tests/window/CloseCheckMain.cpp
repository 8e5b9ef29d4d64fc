// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// reckora-close-check STATE REQUESTS [SEED]
//
// Starts the real application (CReckoraApp with its real clock and computer player)
// in a process of its own, which a CloseScenario drives to STATE and closes with
// REQUESTS through the X server in DISPLAY (see CloseScenario.h for both), and times
// the process's end against the requests. The end must come within a second of the
// request that ends the game at once: Escape or Enter to the main window, a second
// request, the only one in the results dialog, or any in a practice draw. A single close button during a draw lets
// the game play out, and one during the countdown ends it when the countdown's step
// under way is over (at most a second later); there the end must come within a
// second of the countdown's last step. Under a sanitizer the bound applies to the
// return from main, and the time of the sanitizer's own checks at exit is reported.
// A run that missed its state (the search ended before the countdown was caught with
// it running, say) is tried again with the next seed.
//
// Exit status: 0 within bounds and the application ended cleanly (exit status 0, so
// no leak reported under LeakSanitizer), 1 otherwise, 2 usage error.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CReckoraApp.h"
#include "engine/GaRandom.h"
#include "window/CloseScenario.h"
#include "window/Reporter.h"
#include "window/XRequests.h"

namespace {

using CloseCheck::MonotonicNs;

constexpr int64_t kBoundMs = 1000;
constexpr int64_t kCountdownStepMs = 1000;
constexpr int kRunLimitSeconds = 240;
constexpr int kTries = 5;
constexpr int kMissedStatus = 3;
// The first seed of a run. Under seed 284 the first game draws 1 4 9 9 15 100 and the
// target 772, which the search takes many seconds to reach (a search ends early once
// it holds the best possible answer, so a draw without an exact answer no longer keeps
// it running), and the countdown is caught with it running; under seed 1 the first
// game's search hits its target within a second or so, which ends the games that
// lead to the other states early. Another seed is tried when a state is missed.
constexpr uint64_t kSearchRunsItsTimeSeed = 284;
constexpr uint64_t kQuickGameSeed = 1;

int RunApplication(int reportFd, const std::string& state, const std::string& requests, uint64_t seed,
                   char* program) {
  CloseCheck::Plan plan;
  if (!CloseCheck::ParseState(state, plan.state) || !CloseCheck::ParseRequests(requests, plan.requests)) return 2;
  const CloseCheck::Reporter reporter(reportFd);
  CloseCheck::XRequests x;
  if (!x.Ok()) {
    std::fprintf(stderr, "reckora-close-check: no X display (DISPLAY=%s)\n", std::getenv("DISPLAY"));
    return 2;
  }
  GaGlobalRandomGenerator.Seed(seed);  // the first game's numbers
  int argc = 1;
  char* argv[] = {program, nullptr};
  {
    App::CReckoraApp application(argc, argv);
    CloseCheck::CloseScenario scenario(plan, const_cast<CloseCheck::Reporter&>(reporter), x);
    application.Run();
    reporter.Line("run-returned");
  }
  reporter.Line("finalised");
  return 0;
}

struct Event {
  std::string what;
  int64_t ns = 0;
  std::string detail;
};

struct Run {
  std::vector<Event> events;
  int64_t exitNs = 0;
  int status = 0;  // waitpid's
  bool timedOut = false;
};

Run Launch(const std::string& state, const std::string& requests, uint64_t seed) {
  Run run;
  int fds[2];
  if (pipe(fds) != 0) {
    std::perror("pipe");
    std::exit(1);
  }
  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    std::exit(1);
  }
  if (child == 0) {
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    const std::string seedText = std::to_string(seed);
    execl("/proc/self/exe", "reckora-close-check", "--application", fd.c_str(), state.c_str(), requests.c_str(),
          seedText.c_str(), static_cast<char*>(nullptr));
    std::perror("exec");
    _exit(127);
  }
  close(fds[1]);

  std::string pending;
  const int64_t giveUp = MonotonicNs() + int64_t(kRunLimitSeconds) * 1'000'000'000;
  for (;;) {
    const int64_t left = giveUp - MonotonicNs();
    if (left <= 0) {
      run.timedOut = true;
      kill(child, SIGKILL);
      break;
    }
    pollfd in{fds[0], POLLIN, 0};
    if (poll(&in, 1, int(left / 1'000'000) + 1) <= 0) continue;
    char buffer[4096];
    const ssize_t got = read(fds[0], buffer, sizeof buffer);
    if (got <= 0) break;  // the application has ended: its end of the pipe is closed
    pending.append(buffer, std::size_t(got));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
      std::istringstream line(pending.substr(0, end));
      pending.erase(0, end + 1);
      Event event;
      line >> event.what >> event.ns;
      std::getline(line >> std::ws, event.detail);
      run.events.push_back(event);
    }
  }
  waitpid(child, &run.status, 0);
  run.exitNs = MonotonicNs();
  close(fds[0]);
  return run;
}

std::optional<int64_t> Last(const Run& run, const std::string& what, int64_t after = 0) {
  std::optional<int64_t> ns;
  for (const Event& event : run.events)
    if (event.what == what && event.ns >= after) ns = event.ns;
  return ns;
}

int64_t Ms(int64_t ns) { return ns / 1'000'000; }

// Under a sanitizer the process's last part, after main has returned, is the
// sanitizer's own (LeakSanitizer's check of the heap takes longer the more the run
// allocated): there the bound applies to main's return, everything of the program.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

std::string After(int64_t fromNs, std::optional<int64_t> toNs) {
  return toNs ? std::to_string(Ms(*toNs - fromNs)) + " ms" : "never";
}

// Prints the run's timeline and figures and judges them. Returns whether it passed.
bool Judge(const std::string& state, const std::string& requests, uint64_t seed, const Run& run) {
  std::vector<int64_t> sent;
  for (const Event& event : run.events) {
    std::printf("    %-12s %+9.1f ms  %s\n", event.what.c_str(), double(event.ns - run.events.front().ns) / 1e6,
                event.detail.c_str());
    if (event.what == "request") sent.push_back(event.ns);
  }
  std::string verdict;
  if (run.timedOut) {
    verdict = "did not end within " + std::to_string(kRunLimitSeconds) + " s";
  } else if (!WIFEXITED(run.status)) {
    verdict = "ended by signal " + std::to_string(WTERMSIG(run.status));
  } else if (WEXITSTATUS(run.status) != 0) {
    verdict = "exit status " + std::to_string(WEXITSTATUS(run.status));
  } else if (sent.empty()) {
    verdict = "no request was sent";
  }
  bool passed = verdict.empty();

  std::string figures;
  if (!sent.empty()) {
    const int64_t first = sent.front();
    const std::optional<int64_t> finalised = Last(run, "finalised");
    const std::optional<int64_t> step = Last(run, "step", first);
    figures = "after the first request: window hidden " + After(first, Last(run, "hidden")) + ", main returned " +
              After(first, finalised) + ", process gone " + After(first, run.exitNs);
    if (sent.size() > 1) figures += "; process gone " + After(sent.back(), run.exitNs) + " after the second";
    if (step) figures += "; " + After(*step, run.exitNs) + " after the countdown's last step";

    // The moment the end is due within a second of: the request that closes at once.
    // In the results dialog that is the last one sent (its close button and Escape
    // answer "No"); in the main window the first key (Escape or Enter), or else the
    // second request.
    std::optional<std::size_t> closing;
    if (state == "results") {
      closing = sent.size() - 1;
    } else if (state == "practice") {
      closing = 0;  // a practice draw has nothing to play out: every request closes at once
    } else {
      std::vector<CloseCheck::Request> planned;
      CloseCheck::ParseRequests(requests, planned);
      for (std::size_t i = 0; i < planned.size() && !closing; ++i) {
        if (planned[i].ClosesAtOnce() || i == 1) closing = i;
      }
    }
    std::optional<int64_t> anchor;
    std::string bound;
    int64_t allowedMs = kBoundMs;
    if (closing && *closing < sent.size()) {
      anchor = sent[*closing];
      bound = "the request that closes at once";
    } else if (state == "paused") {
      // The paused countdown shows no step: the game ends once the second that was
      // under way at the pause would have been over, at most a second after the
      // request, and the process within a second more.
      anchor = first;
      allowedMs = kCountdownStepMs + kBoundMs;
      bound = "the close request (the paused second under way ends it)";
      if (step) {
        passed = false;
        figures += "; a step was shown while paused";
      }
    } else if (state == "countdown") {
      anchor = step;
      bound = "the countdown's last step (the step under way ends it)";
      if (passed && step) passed = Ms(*step - first) <= kCountdownStepMs;
    } else {
      anchor = step;
      bound = "the countdown's last step (the game is played out)";
    }
    const std::optional<int64_t> end = kSanitized ? finalised : std::optional<int64_t>(run.exitNs);
    const bool inTime = anchor && end && Ms(*end - *anchor) <= allowedMs;
    passed = passed && inTime;
    figures += ". Due: the " + std::string(kSanitized ? "return from main" : "process's end") + " within " +
               std::to_string(allowedMs) + " ms of " + bound + ": " + (anchor ? After(*anchor, end) : "no such moment");
  }
  std::printf("%s %s %s (seed %llu): %s%s%s\n", passed ? "PASS" : "FAIL", state.c_str(), requests.c_str(),
              static_cast<unsigned long long>(seed), figures.c_str(), verdict.empty() ? "" : "; ", verdict.c_str());
  std::fflush(stdout);
  return passed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 6 && std::string(argv[1]) == "--application") {
    return RunApplication(std::atoi(argv[2]), argv[3], argv[4], std::strtoull(argv[5], nullptr, 10), argv[0]);
  }
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr,
                 "usage: %s STATE REQUESTS [SEED]\n"
                 "  STATE: automatic-draw, player-draw, countdown, paused, results or practice\n"
                 "  REQUESTS: close, escape or enter, each also with @main, separated by commas\n",
                 argv[0]);
    return 2;
  }
  CloseCheck::Plan plan;
  if (!CloseCheck::ParseState(argv[1], plan.state) || !CloseCheck::ParseRequests(argv[2], plan.requests)) {
    std::fprintf(stderr, "%s: unknown state or requests\n", argv[0]);
    return 2;
  }
  const bool searchMustRun = plan.state == CloseCheck::State::Countdown || plan.state == CloseCheck::State::Paused;
  uint64_t seed = searchMustRun ? kSearchRunsItsTimeSeed : kQuickGameSeed;
  if (argc == 4) seed = std::strtoull(argv[3], nullptr, 10);
  for (int attempt = 1;; ++attempt, ++seed) {
    const Run run = Launch(argv[1], argv[2], seed);
    const bool missed = WIFEXITED(run.status) && WEXITSTATUS(run.status) == kMissedStatus && Last(run, "missed");
    if (missed && attempt < kTries) {
      std::printf("    (seed %llu missed the state: %s)\n", static_cast<unsigned long long>(seed),
                  run.events.back().detail.c_str());
      continue;
    }
    return Judge(argv[1], argv[2], seed, run) ? 0 : 1;
  }
}
