// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaCoupling.h"

bool GaSameGenes(const GaChromosome& a, const GaChromosome& b) { return a == b; }
