// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told about the number buttons beyond their text: which
// number or the target a button shows ("Number 1: 8", "Target: 151"), and which one
// is rolling. The setters send the accessibility events themselves (NameChanged,
// DescriptionChanged), so a change is announced once.

#include <QString>

class QPushButton;

namespace App {

// Buttons 0 to 5 are the numbers, 6 is the target.
QString NumberButtonName(int index, const QString& text);

// Names the button after its index and text, and describes it as rolling while it is
// enabled and shown (the only button that a click stops).
void DescribeNumberButton(QPushButton& button, int index);

}  // namespace App
