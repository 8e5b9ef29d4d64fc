// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's close request. The first one moves the session to Closing and decides,
// there and then on the window thread, whether it ends the game: one that comes after
// the search has started does; one during the draw lets the game be played out. A
// thread of its own carries the decision out, however late it runs, so that the
// window thread never waits for the search's lock. A second request closes at once.

#include <thread>

#include "game/SearchRace.h"
#include "game/Session.h"

namespace Game {

class CloseRequest {
 public:
  CloseRequest(Session& session, SearchRace& race) : session_(session), race_(race) {}
  CloseRequest(const CloseRequest&) = delete;
  CloseRequest& operator=(const CloseRequest&) = delete;

  // Window thread. Returns true when the window is to close at once (a second
  // request); otherwise the game ends, or is played out, and then the window closes.
  // The first request is the first even when the session is closing already for
  // another reason ("No" in the results).
  bool Request();
  // Window thread: the window closes at once without a request (Escape, Enter): the
  // session is closing, and a game that ends meanwhile shows no results.
  void Finish();
  // Joins the close thread (at shutdown, after the game has been told to stop).
  void Join();

 private:
  void CloseThread(bool searchStarted);

  Session& session_;
  SearchRace& race_;
  bool requested_ = false;  // a close request came (the session may be closing for another reason)
  std::thread thread_;
};

}  // namespace Game
