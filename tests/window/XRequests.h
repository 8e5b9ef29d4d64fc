// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Close requests sent to a window through the X server, as a person makes them: the
// window manager's close button (a WM_DELETE_WINDOW message), the Escape key and
// the Enter (Return) key.
// They travel the same road as the real ones, through Qt's xcb platform, so the
// window's own handling (modality included) decides what becomes of them.

#include <cstdint>

struct _XDisplay;

namespace CloseCheck {

class XRequests {
 public:
  // Opens a connection of its own to the display in DISPLAY. Fails (Ok() false)
  // when there is none.
  XRequests();
  ~XRequests();
  XRequests(const XRequests&) = delete;
  XRequests& operator=(const XRequests&) = delete;

  bool Ok() const { return display_ != nullptr; }
  // Both return once the request has been handed to the X server. A window that no
  // longer exists is not an error: the request is then lost, as it would be.
  void CloseButton(uint64_t window);
  void EscapeKey(uint64_t window);
  void EnterKey(uint64_t window);

 private:
  void Key(uint64_t window, unsigned long keysym);

  _XDisplay* display_ = nullptr;
};

}  // namespace CloseCheck
