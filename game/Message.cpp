// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Message.h"

#include <cstdio>

namespace Game {

// Carries status texts as a kind plus a number and turns them into English in a second step. A
// checked expression first becomes a message, which keeps the outcome's detail only for syntax
// errors and illegal numbers; the English line is then built from that message alone. The
// functions share no state.
Message InputMessage(const Parsing::CheckOutcome& outcome) {
  switch (outcome.problem) {
    case Parsing::InputProblem::None:
      return {MessageKind::InputCorrect, 0};
    case Parsing::InputProblem::Syntax:
      return {MessageKind::InputSyntaxError, outcome.detail};
    case Parsing::InputProblem::Arithmetic:
      return {MessageKind::InputArithmetic, 0};
    case Parsing::InputProblem::IllegalNumber:
      return {MessageKind::InputIllegalNumber, outcome.detail};
  }
  return {};
}

std::string EnglishFitness(float fitness) {
  char text[64];
  // Width 5 pads short values on the left: 0.333 gives " 0.33", while 12.5 gives "12.50" and fills
  // the field. Even the largest float, with 39 digits before the point, fits in the 64 characters.
  std::snprintf(text, sizeof text, "%5.2f", static_cast<double>(fitness));
  return text;
}

std::string EnglishText(const Message& message) {
  const std::string number = std::to_string(message.number);
  switch (message.kind) {
    case MessageKind::InputCorrect:
      return Parsing::StatusLine(Parsing::InputProblem::None, 0);
    case MessageKind::InputSyntaxError:
      // The position found by the check passes through unchanged: detail 7 became number 7 and is
      // worded from it here.
      return Parsing::StatusLine(Parsing::InputProblem::Syntax, message.number);
    case MessageKind::InputArithmetic:
      return Parsing::StatusLine(Parsing::InputProblem::Arithmetic, 0);
    case MessageKind::InputIllegalNumber:
      return Parsing::StatusLine(Parsing::InputProblem::IllegalNumber, message.number);
    case MessageKind::CpuSolving:
      return "CPU status: Solving!";
    case MessageKind::CpuGenerations:
      return "CPU status: " + number + " generation(s)";
    case MessageKind::CpuReady:
      return "CPU status: Ready!";
    case MessageKind::GenerationHeading:
      return "---- Generation " + number + " ----";
    case MessageKind::WaitingForComputer:
      return "Waiting for the computer\u2026 " + number + " s";
    case MessageKind::NoMessage:
      return {};
    case MessageKind::TieNamesCpu:
      return "Equally near: the statistics count a draw. A tie names the CPU when the numbers were drawn for you.";
    case MessageKind::TieNamesPlayer:
      return "Equally near: the statistics count a draw. A tie names YOU when you stopped the numbers.";
    case MessageKind::EnterNeedsAnswer:
      return "Enter needs an expression or a value; click Done to give up";
    case MessageKind::WatchedNotCounted:
      return "Watching the computer's solutions: this game will not count";
    case MessageKind::WatchedResult:
      return "The computer's solutions were shown during the countdown: this game does not count.";
    case MessageKind::PracticeNoComputer:
      return "Practice: the computer is not playing";
  }
  // The switch returns for each named kind, so only a value outside the enumeration gets here and
  // gives an empty string.
  return {};
}

}  // namespace Game
