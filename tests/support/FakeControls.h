// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recording fakes of the window's controls (the ports of game/Ports.h).
//
// Each fake keeps the control's current state and the list of calls it received,
// each stamped with the virtual time of an optional clock. Given a FakeWindowThread,
// a fake carries every call out on that thread as a synchronous window call, as the
// real window does (and does nothing once delivery has stopped); without one it
// records on the calling thread. A hook, if set, runs right after each call is
// carried out, on the thread that carried it out: a test uses it to act at a precise
// moment (a click just as a button is shown, say).

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "game/Clock.h"
#include "game/Ports.h"
#include "support/ShownRow.h"
#include "support/FakeWindowThread.h"

namespace TestSupport {

struct ControlEvent {
  enum class Kind { Text, Enabled, Visible, Focus, Range, Position, DeleteRows, InsertRows, NoLimit };
  Kind kind = Kind::Text;
  std::string text;  // Text (a label's message in English)
  Game::Message message;  // a label's Text
  int number = 0;    // Enabled/Visible (0 or 1), Range minimum, Position, InsertRows count
  int number2 = 0;   // Range maximum
  std::vector<ShownRow> rows;  // InsertRows: the heading row (in English), then the members
  uint32_t timeMs = 0;
};

// What every fake shares: routing, time stamps, the event list and the hook.
class FakeControl {
 public:
  explicit FakeControl(FakeWindowThread* window = nullptr, const Game::Clock* clock = nullptr)
      : window_(window), clock_(clock) {}
  virtual ~FakeControl() = default;
  FakeControl(const FakeControl&) = delete;
  FakeControl& operator=(const FakeControl&) = delete;

  std::vector<ControlEvent> Events() const;
  std::vector<ControlEvent> Events(ControlEvent::Kind kind) const;
  void ClearEvents();
  void SetHook(std::function<void(const ControlEvent&)> hook);

 protected:
  // Carries the call out (on the window thread when routed): records the event and
  // updates the state under the fake's lock, then runs the hook.
  void Apply(ControlEvent event);
  // Applies one event to the derived fake's state; called with lock_ held.
  virtual void Update(const ControlEvent& event) = 0;

  FakeWindowThread* window_;
  const Game::Clock* clock_;
  mutable std::mutex lock_;

 private:
  void Record(ControlEvent event);

  std::vector<ControlEvent> events_;
  std::function<void(const ControlEvent&)> hook_;
};

class FakeButton : public Game::ButtonPort, public FakeControl {
 public:
  using FakeControl::FakeControl;
  void SetText(const std::string& text) override;
  void SetEnabled(bool enabled) override;
  void SetVisible(bool visible) override;
  void SetFocus() override;

  std::string Text() const;
  bool Enabled() const;
  bool Visible() const;
  int FocusCount() const;

 private:
  void Update(const ControlEvent& event) override;
  std::string text_;
  bool enabled_ = true;
  bool visible_ = true;
  int focusCount_ = 0;
};

class FakeEdit : public Game::EditPort, public FakeControl {
 public:
  using FakeControl::FakeControl;
  std::u16string GetText() const override;  // "" once delivery has stopped
  void SetText(const std::string& text) override;
  void SetEnabled(bool enabled) override;
  void SetFocus() override;

  // The player types: replaces the text if the edit is enabled. Returns whether it
  // was. (The window would then report the change; the test does that itself.)
  bool Type(const std::u16string& text);
  std::u16string Text() const;
  bool Enabled() const;
  int FocusCount() const;

 private:
  void Update(const ControlEvent& event) override;
  std::u16string text_;
  bool enabled_ = true;
  int focusCount_ = 0;
};

// Keeps each message as its English text (Game::EnglishText), and the last message.
class FakeLabel : public Game::LabelPort, public FakeControl {
 public:
  using FakeControl::FakeControl;
  void Show(const Game::Message& message) override;
  std::string Text() const;
  Game::Message LastMessage() const;

 private:
  void Update(const ControlEvent& event) override;
  std::string text_;
  Game::Message message_;
};

class FakeProgressBar : public Game::ProgressBarPort, public FakeControl {
 public:
  using FakeControl::FakeControl;
  void SetRange(int minimum, int maximum) override;
  void SetPosition(int position) override;
  void ShowNoLimit() override;

  int Minimum() const;
  int Maximum() const;
  int Position() const;
  // Every position set, in order.
  std::vector<int> Positions() const;
  // The bar says there is no time limit (until a range is set).
  bool NoLimit() const;

 private:
  void Update(const ControlEvent& event) override;
  int minimum_ = 0;
  int maximum_ = 100;
  int position_ = 0;
  bool noLimit_ = false;
};

// Keeps the rows as the list shows them: each block's heading row, in English with an
// empty fitness, above its members.
class FakeList : public Game::ListPort, public FakeControl {
 public:
  using FakeControl::FakeControl;
  void DeleteAllRows() override;
  void InsertBlockAtTop(const Game::ListBlock& block) override;
  std::vector<ShownRow> Rows() const;

 private:
  void Update(const ControlEvent& event) override;
  std::vector<ShownRow> rows_;
};

}  // namespace TestSupport
