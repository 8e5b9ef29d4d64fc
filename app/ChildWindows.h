// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Closing the windows that a window owns before it goes away. A child dialog that
// runs a modal loop (the Statistics window's Reset question) would otherwise keep the
// program alive after the main dialog has ended, and answer later what nobody asked.

class QWidget;

namespace App {

// Closes every visible dialog among the window's children, innermost first: a
// question with a No button is answered No, any other modal dialog is rejected, and
// a modeless one is hidden. Their modal loops return as soon as control goes back to
// them; the dialogs themselves go with the window.
void CloseChildWindows(QWidget& window);

}  // namespace App
