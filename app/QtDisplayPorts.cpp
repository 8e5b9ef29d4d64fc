// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtDisplayPorts.h"

#include "app/SearchPlot.h"
#include "app/TimeDisplay.h"

namespace App {

// Passes the game's time bar and plot calls on to the window's widgets, one Run for each call, and
// keeps no state. Arguments are captured by reference, so Run must not return before its lambda is
// done with.
void QtTimePort::SetRange(int minimum, int maximum) {
  invoker_.Run([&] { display_.SetRange(minimum, maximum); });
}

void QtTimePort::SetPosition(int position) {
  invoker_.Run([&] { display_.SetPosition(position); });
}

void QtTimePort::ShowNoLimit() {
  invoker_.Run([&] { display_.ShowNoLimit(); });
}

void QtPlotPort::Clear() {
  invoker_.Run([&] { plot_.Clear(); });
}

void QtPlotPort::AddPoint(int generation, double best, double mean) {
  invoker_.Run([&] { plot_.AddPoint(generation, best, mean); });
}

}  // namespace App
