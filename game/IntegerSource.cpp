// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/IntegerSource.h"

#include "engine/GaRandom.h"

namespace Game {

int32_t EngineIntegers::Between(int32_t min, int32_t max) { return GaGlobalRandomIntegerGenerator.Generate(min, max); }

}  // namespace Game
