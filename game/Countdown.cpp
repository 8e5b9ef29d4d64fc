#include "game/Countdown.h"

namespace Game {

Countdown::Countdown(ProgressBarPort& bar, Clock& clock, int32_t limit) : bar_(bar), clock_(clock), limit_(limit) {}

void Countdown::Reset() {
  remaining_.store(limit_);
  bar_.SetRange(0, limit_);
  bar_.SetPosition(limit_);
}

void Countdown::Run() {
  if (remaining_.load() <= 0) return;
  do {
    if (!running_.load()) return;
    clock_.SleepMs(kStepMs);
    int32_t remaining = remaining_.load() - 1;
    remaining_.store(remaining);
    bar_.SetPosition(remaining);
  } while (remaining_.load() > 0);
}

}  // namespace Game
