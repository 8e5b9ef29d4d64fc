// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibilityEvents.h"

#include <QtGui/private/qguiapplication_p.h>
#include <gtest/gtest.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace App {
namespace {

// What the handler (a plain function) fills: the list of the one recorder alive.
std::vector<AccessibilityEvents::Event>* events = nullptr;

// Null when there is no platform integration or when the integration offers no accessibility, so
// both callers test the result before they switch anything.
QPlatformAccessibility* Platform() {
  QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
  return integration == nullptr ? nullptr : integration->accessibility();
}

}  // namespace

AccessibilityEvents::AccessibilityEvents() {
  EXPECT_EQ(events, nullptr) << "one recorder at a time";
  // Set before the handler is installed and accessibility is switched on, so that an event sent
  // during activation already finds its list.
  events = &events_;
  QAccessible::installUpdateHandler(&AccessibilityEvents::Handler);
  if (QPlatformAccessibility* platform = Platform()) platform->setActive(true);
  // Qt sends no events while inactive and each count would stay 0. A constructor cannot use
  // ASSERT, so a failure is reported here and the test goes on.
  EXPECT_TRUE(QAccessible::isActive());
}

AccessibilityEvents::~AccessibilityEvents() {
  if (QPlatformAccessibility* platform = Platform()) platform->setActive(false);
  QAccessible::installUpdateHandler(nullptr);
  events = nullptr;
}

void AccessibilityEvents::Handler(QAccessibleEvent* event) {
  // The QPointer turns null when the object dies, so a new object at the same address is not
  // credited with the old one's events.
  if (events != nullptr) events->push_back({event->object(), event->type()});
}

int AccessibilityEvents::Count(const QObject* object, QAccessible::Event type) const {
  int count = 0;
  for (const Event& event : events_) {
    if (event.object == object && event.type == type) ++count;
  }
  return count;
}

QString AccessibleText(QObject* widget, QAccessible::Text text) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible == nullptr ? QStringLiteral("<not accessible>") : accessible->text(text);
}

}  // namespace App
