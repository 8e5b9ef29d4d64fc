// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakeControls.h"

#include <memory>

namespace TestSupport {

using Kind = ControlEvent::Kind;

namespace {
// Carries calls to the fake controls through one shared path. A setter packs its arguments into an
// event with this helper and hands it to Apply, which goes through the window thread if there is
// one and ends in Record. Record updates the derived fake's state through Update and then appends
// the event, under one hold of the lock, so state and history stay in step. The read accessors
// take the same lock and return copies, so a test can read them while other threads make calls.
ControlEvent Event(Kind kind, std::string text = {}, int number = 0, int number2 = 0) {
  ControlEvent event;
  event.kind = kind;
  event.text = std::move(text);
  event.number = number;
  event.number2 = number2;
  return event;
}
}  // namespace

std::vector<ControlEvent> FakeControl::Events() const {
  std::lock_guard<std::mutex> lock(lock_);
  return events_;
}

std::vector<ControlEvent> FakeControl::Events(ControlEvent::Kind kind) const {
  std::lock_guard<std::mutex> lock(lock_);
  std::vector<ControlEvent> matching;
  for (const ControlEvent& event : events_) {
    if (event.kind == kind) matching.push_back(event);
  }
  return matching;
}

// Forgets the history only: the control's state, its focus count and the hook stay as they are.
void FakeControl::ClearEvents() {
  std::lock_guard<std::mutex> lock(lock_);
  events_.clear();
}

void FakeControl::SetHook(std::function<void(const ControlEvent&)> hook) {
  std::lock_guard<std::mutex> lock(lock_);
  hook_ = std::move(hook);
}

void FakeControl::Apply(ControlEvent event) {
  if (window_) {
    // The event is moved into the task, and the lambda is mutable so that it can be moved on again
    // into Record.
    window_->Call([this, event = std::move(event)]() mutable { Record(std::move(event)); });
  } else {
    Record(std::move(event));
  }
}

void FakeControl::Record(ControlEvent event) {
  // The hook is copied under the lock but run after its release. The mutex is not recursive, so a
  // hook that read this fake's state or replaced the hook would deadlock if it ran inside the
  // block below.
  std::function<void(const ControlEvent&)> hook;
  {
    std::lock_guard<std::mutex> lock(lock_);
    // Stamped when the call is carried out, not when it was requested; without a clock the time
    // stays 0.
    if (clock_) event.timeMs = clock_->NowMs();
    Update(event);
    events_.push_back(event);
    hook = hook_;
  }
  if (hook) hook(event);
}

// Buttons.

void FakeButton::SetText(const std::string& text) { Apply(Event(Kind::Text, text)); }
void FakeButton::SetEnabled(bool enabled) { Apply(Event(Kind::Enabled, {}, enabled ? 1 : 0)); }
void FakeButton::SetVisible(bool visible) { Apply(Event(Kind::Visible, {}, visible ? 1 : 0)); }
void FakeButton::SetFocus() { Apply(Event(Kind::Focus)); }

// Runs inside Record with the lock already held, so it must use the fields directly: calling
// Text() or Enabled() here would lock twice. Flags arrive as numbers, so SetEnabled(false) comes
// in as 0.
void FakeButton::Update(const ControlEvent& event) {
  switch (event.kind) {
    case Kind::Text: text_ = event.text; break;
    case Kind::Enabled: enabled_ = event.number != 0; break;
    case Kind::Visible: visible_ = event.number != 0; break;
    case Kind::Focus: ++focusCount_; break;
    default: break;
  }
}

std::string FakeButton::Text() const {
  std::lock_guard<std::mutex> lock(lock_);
  return text_;
}
bool FakeButton::Enabled() const {
  std::lock_guard<std::mutex> lock(lock_);
  return enabled_;
}
bool FakeButton::Visible() const {
  std::lock_guard<std::mutex> lock(lock_);
  return visible_;
}
int FakeButton::FocusCount() const {
  std::lock_guard<std::mutex> lock(lock_);
  return focusCount_;
}

// Edits.

std::u16string FakeEdit::GetText() const {
  if (!window_) return Text();
  auto text = std::make_shared<std::u16string>();
  // The string is shared between this function and the task, so it outlives whichever of them
  // finishes first. If the task never runs, the text returned is empty.
  window_->Call([this, text] { *text = Text(); });
  return *text;
}

void FakeEdit::SetText(const std::string& text) { Apply(Event(Kind::Text, text)); }
void FakeEdit::SetEnabled(bool enabled) { Apply(Event(Kind::Enabled, {}, enabled ? 1 : 0)); }
void FakeEdit::SetFocus() { Apply(Event(Kind::Focus)); }

// Changes the text directly instead of going through Apply, so typing leaves no event and runs no
// hook. SetText, by contrast, works on a disabled edit too.
bool FakeEdit::Type(const std::u16string& text) {
  std::lock_guard<std::mutex> lock(lock_);
  if (!enabled_) return false;
  text_ = text;
  return true;
}

void FakeEdit::Update(const ControlEvent& event) {
  switch (event.kind) {
    case Kind::Text:
      text_.clear();
      // Each byte becomes one UTF-16 unit. Going through unsigned char keeps bytes above 127
      // positive: 0xE9 becomes 0x00E9, where a signed char would give 0xFFE9.
      for (unsigned char c : event.text) text_.push_back(char16_t(c));
      break;
    case Kind::Enabled: enabled_ = event.number != 0; break;
    case Kind::Focus: ++focusCount_; break;
    default: break;
  }
}

std::u16string FakeEdit::Text() const {
  std::lock_guard<std::mutex> lock(lock_);
  return text_;
}
bool FakeEdit::Enabled() const {
  std::lock_guard<std::mutex> lock(lock_);
  return enabled_;
}
int FakeEdit::FocusCount() const {
  std::lock_guard<std::mutex> lock(lock_);
  return focusCount_;
}

// Labels.

void FakeLabel::Show(const Game::Message& message) {
  // The English text is made on the calling thread, before any routing; the message travels beside
  // it so that a test can check either.
  ControlEvent event = Event(Kind::Text, Game::EnglishText(message));
  event.message = message;
  Apply(std::move(event));
}

void FakeLabel::Update(const ControlEvent& event) {
  if (event.kind != Kind::Text) return;
  text_ = event.text;
  message_ = event.message;
}

Game::Message FakeLabel::LastMessage() const {
  std::lock_guard<std::mutex> lock(lock_);
  return message_;
}

std::string FakeLabel::Text() const {
  std::lock_guard<std::mutex> lock(lock_);
  return text_;
}

// Progress bars.

void FakeProgressBar::SetRange(int minimum, int maximum) { Apply(Event(Kind::Range, {}, minimum, maximum)); }
void FakeProgressBar::SetPosition(int position) { Apply(Event(Kind::Position, {}, position)); }
void FakeProgressBar::ShowNoLimit() { Apply(Event(Kind::NoLimit)); }

// Showing no limit leaves the range and position untouched, and only a new range ends that state.
// Positions are kept as given, not clamped to the range.
void FakeProgressBar::Update(const ControlEvent& event) {
  if (event.kind == Kind::Range) {
    minimum_ = event.number;
    maximum_ = event.number2;
    noLimit_ = false;
  } else if (event.kind == Kind::NoLimit) {
    noLimit_ = true;
  } else if (event.kind == Kind::Position) {
    position_ = event.number;
  }
}

int FakeProgressBar::Minimum() const {
  std::lock_guard<std::mutex> lock(lock_);
  return minimum_;
}
int FakeProgressBar::Maximum() const {
  std::lock_guard<std::mutex> lock(lock_);
  return maximum_;
}
int FakeProgressBar::Position() const {
  std::lock_guard<std::mutex> lock(lock_);
  return position_;
}
bool FakeProgressBar::NoLimit() const {
  std::lock_guard<std::mutex> lock(lock_);
  return noLimit_;
}
std::vector<int> FakeProgressBar::Positions() const {
  std::vector<int> positions;
  // Built from the event list, so ClearEvents empties this history while Position() keeps its
  // value. Events takes the lock itself, so it must not be held here.
  for (const ControlEvent& event : Events(Kind::Position)) positions.push_back(event.number);
  return positions;
}

// Lists.

void FakeList::DeleteAllRows() { Apply(Event(Kind::DeleteRows)); }

void FakeList::InsertBlockAtTop(const Game::ListBlock& block) {
  std::vector<ShownRow> rows = RowsOf(block);
  // The count includes the heading row and must be read before the rows are moved out below.
  ControlEvent event = Event(Kind::InsertRows, {}, int(rows.size()));
  event.rows = std::move(rows);
  Apply(std::move(event));
}

void FakeList::Update(const ControlEvent& event) {
  if (event.kind == Kind::DeleteRows) {
    rows_.clear();
  } else if (event.kind == Kind::InsertRows) {
    // The block goes in front as a whole and keeps its own order: with A shown, inserting H, B
    // gives H, B, A.
    rows_.insert(rows_.begin(), event.rows.begin(), event.rows.end());
  }
}

std::vector<ShownRow> FakeList::Rows() const {
  std::lock_guard<std::mutex> lock(lock_);
  return rows_;
}

}  // namespace TestSupport
