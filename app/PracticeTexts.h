// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of practice in the player's language: a step of the best answer, the
// steps shown so far, and the verdict of a practice draw.

#include <QString>
#include <QStringList>
#include <vector>

#include "game/PracticePort.h"
#include "game/PracticeVerdict.h"
#include "game/SolutionSteps.h"

namespace App {

// "9 − 7 = 2", "3 × 25 = 75", "10 / 2 = 5".
QString StepText(const Game::SolutionStep& step);
// One line per step shown; before the first, what Hint and Reveal do; once all are
// shown, the value they reach. A lone number is named as the answer on its own.
QStringList HintLines(const Game::PracticeHint& hint);
// The accessible name of the band of steps: what it is and the lines it shows, so
// that each step is announced as it appears.
QString StepsName(const QStringList& lines);
// The verdict's headline ("Exact — 10/(9-7) reaches 5") and what the best possible
// answer does beside it ("The best possible is 2 away").
QString PracticeHeadline(const Game::PracticeVerdict& verdict);
QString PracticeBestLine(const Game::PracticeVerdict& verdict);
// The best answer as steps, one per line, or the lone number on its own.
QStringList BestAnswerLines(const Game::PracticeVerdict& verdict);

}  // namespace App
