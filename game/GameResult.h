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
  std::u16string playerText;  // the player's final expression as typed, trimmed
  std::string bestText;       // the best possible answer (exhaustive search)
  int32_t bestValue = 0;      // and its value
};

// |a - b|, computed wide so that no pair of 32-bit values overflows, and capped at
// the largest 32-bit value.
int32_t Distance(int32_t a, int32_t b);

// "Winner is": the player wins with a valid, matching answer nearer than the
// computer's, or as near in a game whose numbers the player stopped.
bool PlayerWins(const GameResult& result);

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
