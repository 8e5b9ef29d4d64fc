// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/GaInitialization.h"

namespace Cli {

// The engine's catalogues for the length of one command.
class EngineScope {
 public:
  EngineScope() { GaInitialize(); }
  ~EngineScope() { GaFinalize(); }
  EngineScope(const EngineScope&) = delete;
  EngineScope& operator=(const EngineScope&) = delete;
};

}  // namespace Cli
