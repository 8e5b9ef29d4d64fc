// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Creates the catalogues and registers the engine's built-in operations. Call once
// before any catalogue lookup; calling it again while initialised does nothing.
void GaInitialize();
// Destroys the catalogues; pointers obtained from them become invalid.
void GaFinalize();
bool GaIsInitialized();
