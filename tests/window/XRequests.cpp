// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/XRequests.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace CloseCheck {
namespace {

// A request to a window that has just gone away draws an error from the server;
// Xlib's default handler would end the process for it.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

XRequests::XRequests() {
  display_ = XOpenDisplay(nullptr);
  // Xlib keeps one error handler per process, not per connection, so this one also replaces the
  // handler for other Xlib displays open here.
  if (display_ != nullptr) XSetErrorHandler(IgnoreErrors);
}

XRequests::~XRequests() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

void XRequests::CloseButton(uint64_t window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = Window(window);
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  // Format 32 goes with data.l: Xlib takes 32-bit items as longs, even where a long has 64 bits.
  event.xclient.format = 32;
  event.xclient.data.l[0] = long(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers to the client that created the window, whatever
  // events it selected.
  XSendEvent(display_, Window(window), False, NoEventMask, &event);
  // Flushes the request and waits until the server has processed it, so an error for a vanished
  // window arrives during this call.
  XSync(display_, False);
}

void XRequests::EscapeKey(uint64_t window) { Key(window, XK_Escape); }

void XRequests::EnterKey(uint64_t window) { Key(window, XK_Return); }

void XRequests::Key(uint64_t window, unsigned long keysym) {
  XEvent event{};
  event.xkey.display = display_;
  event.xkey.window = Window(window);
  event.xkey.root = DefaultRootWindow(display_);
  event.xkey.subwindow = None;
  event.xkey.time = CurrentTime;
  event.xkey.x = event.xkey.y = event.xkey.x_root = event.xkey.y_root = 1;
  event.xkey.state = 0;
  // Key events carry a keycode, so the keysym is looked up in the display's current keyboard
  // mapping.
  event.xkey.keycode = XKeysymToKeycode(display_, KeySym(keysym));
  event.xkey.same_screen = True;
  // The type shares its storage with xkey in the union, so the release below reuses every other
  // field of the press.
  event.type = KeyPress;
  XSendEvent(display_, Window(window), True, KeyPressMask, &event);
  event.type = KeyRelease;
  XSendEvent(display_, Window(window), True, KeyReleaseMask, &event);
  XSync(display_, False);
}

}  // namespace CloseCheck
