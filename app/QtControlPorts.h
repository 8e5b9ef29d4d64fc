// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's control ports on Qt widgets. Every call goes through the window
// invoker: it runs on the window thread, and does nothing once delivery has stopped.

#include <array>
#include <string>
#include <vector>

#include "app/WindowInvoker.h"
#include "game/Ports.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace App {

// The used marks on the six number buttons (UsedNumberMark), kept by a relabelled
// button's name too.
class QtUsedNumbersPort final : public Game::UsedNumbersPort {
 public:
  QtUsedNumbersPort(const std::array<QPushButton*, 7>& numberButtons, WindowInvoker& invoker)
      : buttons_(numberButtons), invoker_(invoker) {}
  void ShowUsed(const std::array<bool, 6>& used) override;

 private:
  std::array<QPushButton*, 7> buttons_;
  WindowInvoker& invoker_;
};

class QtButtonPort final : public Game::ButtonPort {
 public:
  // A number button (index 0 to 6) keeps its accessible name and description in step.
  QtButtonPort(QPushButton& button, WindowInvoker& invoker, int numberIndex = -1)
      : button_(button), invoker_(invoker), numberIndex_(numberIndex) {}
  void SetText(const std::string& text) override;
  void SetEnabled(bool enabled) override;
  void SetVisible(bool visible) override;
  void SetFocus() override;

 private:
  void Describe();

  QPushButton& button_;
  WindowInvoker& invoker_;
  int numberIndex_;
};

class QtEditPort final : public Game::EditPort {
 public:
  QtEditPort(QLineEdit& edit, WindowInvoker& invoker) : edit_(edit), invoker_(invoker) {}
  // Empty once delivery has stopped.
  std::u16string GetText() const override;
  void SetText(const std::string& text) override;
  void SetEnabled(bool enabled) override;
  void SetFocus() override;

 private:
  QLineEdit& edit_;
  WindowInvoker& invoker_;
};

// Shows the core's messages in the player's language (CoreTexts.h).
class QtLabelPort final : public Game::LabelPort {
 public:
  QtLabelPort(QLabel& label, WindowInvoker& invoker) : label_(label), invoker_(invoker) {}
  void Show(const Game::Message& message) override;

 private:
  QLabel& label_;
  WindowInvoker& invoker_;
};

// The solutions list: a block of rows goes in with one window call. The items are
// built on the calling thread, so the window thread only links them in.
class QtListPort final : public Game::ListPort {
 public:
  QtListPort(QTreeWidget& list, WindowInvoker& invoker) : list_(list), invoker_(invoker) {}
  void DeleteAllRows() override;
  void InsertBlockAtTop(const Game::ListBlock& block) override;

 private:
  QTreeWidget& list_;
  WindowInvoker& invoker_;
};

}  // namespace App
