// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts that the core shows in the window, as values: a kind and its number. The
// window formats them in the player's language; EnglishText() gives the English
// lines that the command line prints and that the window shows in an English locale.

#include <cstdint>
#include <string>

#include "parsing/ExpressionCheck.h"

namespace Game {

enum class MessageKind {
  InputCorrect,        // "Input: Correct!"
  InputSyntaxError,    // "Input: Syntax error at (N)!", N the position
  InputArithmetic,     // "Input: Division by zero or divisiond does not yield integer!"
  InputIllegalNumber,  // "Input: Illegal number used (N)!"
  CpuSolving,          // "CPU status: Solving!"
  CpuGenerations,      // "CPU status: N generation(s)"
  CpuReady,            // "CPU status: Ready!"
  GenerationHeading,   // "---- Generation N ----", the heading of a block of the list
  WaitingForComputer,  // "Waiting for the computer… N s": Done pressed, N seconds left at most
  NoMessage,           // "": the line has nothing to say
  // Why a result is what it is, beside its figures: both answers equally near, and
  // "Winner is" names the computer (numbers drawn for the player) or the player (who
  // stopped them).
  // "Equally near: the statistics count a draw. A tie names the CPU when the numbers
  // were drawn for you."
  TieNamesCpu,
  // "Equally near: the statistics count a draw. A tie names YOU when you stopped the
  // numbers."
  TieNamesPlayer,
  // Enter in the reported value with both edits empty: "Enter needs an expression or a
  // value; click Done to give up"
  EnterNeedsAnswer,
  // The computer's solutions shown during the countdown: "Watching the computer's
  // solutions: this game will not count"
  WatchedNotCounted,
  // The results of such a game: "The computer's solutions were shown during the
  // countdown: this game does not count."
  WatchedResult,
  // The last kind (tests walk every kind up to it): add new kinds before it.
  PracticeNoComputer,  // "Practice: the computer is not playing"
};

struct Message {
  MessageKind kind = MessageKind::InputCorrect;
  int64_t number = 0;

  bool operator==(const Message&) const = default;
};

// The input status line of a checked expression.
Message InputMessage(const Parsing::CheckOutcome& outcome);

std::string EnglishText(const Message& message);

// A fitness of the solutions list in English: "%5.2f" (" 0.33", " 1.00").
std::string EnglishFitness(float fitness);

}  // namespace Game
