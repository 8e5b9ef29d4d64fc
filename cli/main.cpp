// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Commands.h"

int main(int argc, char** argv) { return Cli::Run(argc, argv); }
