// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's ports on the window's own display widgets: the time bar with its
// digits, and the plot of the search. Every call goes through the window invoker.

#include "app/WindowInvoker.h"
#include "game/Ports.h"

namespace App {

class SearchPlot;
class TimeDisplay;

// The countdown's time bar, with the seconds left beside it.
class QtTimePort final : public Game::ProgressBarPort {
 public:
  QtTimePort(TimeDisplay& display, WindowInvoker& invoker) : display_(display), invoker_(invoker) {}
  void SetRange(int minimum, int maximum) override;
  void SetPosition(int position) override;
  void ShowNoLimit() override;

 private:
  TimeDisplay& display_;
  WindowInvoker& invoker_;
};

class QtPlotPort final : public Game::PlotPort {
 public:
  QtPlotPort(SearchPlot& plot, WindowInvoker& invoker) : plot_(plot), invoker_(invoker) {}
  void Clear() override;
  void AddPoint(int generation, double best, double mean) override;

 private:
  SearchPlot& plot_;
  WindowInvoker& invoker_;
};

}  // namespace App
