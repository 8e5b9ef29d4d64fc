// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The waiting line drawn from the session's state: only a committed answer with the
// seconds of a wait shows it; every other state leaves it empty.
#include <gtest/gtest.h>

#include <QLabel>
#include <string>

#include "app/WaitingLine.h"

namespace {

using Game::Phase;

struct WaitCase {
  const char* name;
  Phase phase;
  int32_t waitLeft;
  const char* shown;
};

class WaitingLine : public testing::TestWithParam<WaitCase> {};

TEST_P(WaitingLine, DrawsTheWaitOfACommittedAnswerOnly) {
  const WaitCase& c = GetParam();
  QLabel line(QStringLiteral("Waiting for the computer\u2026 9 s"));
  Game::SessionState state;
  state.phase = c.phase;
  state.waitLeft = c.waitLeft;
  App::DrawWaitingLine(line, state);
  EXPECT_EQ(line.text(), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    States, WaitingLine,
    testing::Values(WaitCase{"Committed", Phase::AnswerCommitted, 34, "Waiting for the computer\u2026 34 s"},
                    WaitCase{"CommittedAtZero", Phase::AnswerCommitted, 0, "Waiting for the computer\u2026 0 s"},
                    WaitCase{"CommittedNoWait", Phase::AnswerCommitted, -1, ""},
                    WaitCase{"ClosingDuringTheWait", Phase::Closing, 12, "Waiting for the computer\u2026 12 s"},
                    WaitCase{"ResultsShowing", Phase::ResultsShowing, 12, ""},
                    WaitCase{"CountingDown", Phase::CountingDown, 12, ""},
                    WaitCase{"BetweenGames", Phase::BetweenGames, -1, ""}),
    [](const testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

}  // namespace
