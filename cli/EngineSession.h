#pragma once
#include "engine/GaInitialization.h"

namespace Cli {

// The engine's catalogues for the length of one command.
class EngineSession {
 public:
  EngineSession() { GaInitialize(); }
  ~EngineSession() { GaFinalize(); }
  EngineSession(const EngineSession&) = delete;
  EngineSession& operator=(const EngineSession&) = delete;
};

}  // namespace Cli
