#pragma once
#include <cstdint>
#include <string>

namespace Game {

// The outcome of one game as handed to the results dialog.
struct GameResult {
  bool playerDrew = false;  // the player stopped this game's numbers
  bool valid = false;       // the player's final expression evaluated without error
  int32_t value = 0;        // its value; 0 when not valid
  int32_t reported = 0;     // the number typed as its value; 0 when not valid
  std::string cpuText;      // the computer's best expression in text form
  int32_t cpuValue = 0;
  int32_t target = 0;
};

// The eight items of the results dialog, as the judgement fills them.
struct ResultsItems {
  int32_t target = 0;
  int32_t reported = 0;
  std::string evaluated;  // the value, or "Error!"
  std::string cpuExpression;
  int32_t cpuResult = 0;
  std::string playerMiss;  // the miss, "Error!" or "Mismatch!"
  int32_t cpuMiss = 0;
  std::string winner;  // "CPU" or "YOU"
};

ResultsItems Judge(const GameResult& result);

}  // namespace Game
