// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records the accessibility events that the window sends while it lives, as a
// screen reader would receive them. Qt delivers events only while accessibility is
// active, which on the offscreen platform only its platform interface can switch on
// (as Qt's own accessibility tests do).

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <vector>

namespace App {

class AccessibilityEvents {
 public:
  struct Event {
    QPointer<QObject> object;
    QAccessible::Event type;
  };

  AccessibilityEvents();
  ~AccessibilityEvents();
  AccessibilityEvents(const AccessibilityEvents&) = delete;
  AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

  // How many events of the type the object has sent since the last Clear().
  int Count(const QObject* object, QAccessible::Event type) const;
  void Clear() { events_.clear(); }

 private:
  static void Handler(QAccessibleEvent* event);

  std::vector<Event> events_;
};

// The name, description or value that a screen reader reads of the widget.
QString AccessibleText(QObject* widget, QAccessible::Text text);

}  // namespace App
