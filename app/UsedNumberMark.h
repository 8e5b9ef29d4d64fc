// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mark on a number button whose number the typed expression uses: its text
// dimmed (a blend of the palette's button text and button colours, so that it stays
// readable on the light and the dark palette alike) and struck through, and its
// accessible name ending in ", used" ("Number 3: 75, used"). The core decides which
// buttons are used (Game::MarkUsedNumbers); this only draws it. The mark follows
// palette changes while it is shown, and taking it off gives the button back its own
// palette and font.

#include <QString>

class QPushButton;

namespace App {

// "Number 3: 75, used", or the button's plain name when it is not used. Buttons 0 to
// 5 are the numbers.
QString UsedNumberButtonName(int index, const QString& text, bool used);

// Marks the number button `index` (0 to 5) as used or takes the mark off, and names
// it after its current text. Sends NameChanged only when the name changes.
void ShowNumberUsed(QPushButton& button, int index, bool used);

// Whether the button carries the mark.
bool ShownUsed(const QPushButton& button);

}  // namespace App
