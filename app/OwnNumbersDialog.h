// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Your own numbers": six numbers and a target typed in, checked by the core
// (Game::CheckOwnDraw) as they are typed; while the entry is bad, the line under the
// fields says what is wrong (the command line's words, OwnDrawProblemText) and Play
// stays disabled; Enter in a field then goes to the field that is wrong. The player chooses practice (no clock, hints) or a game timed
// against the computer. Accepted, the dialog gives the request for the next game.

#include <QDialog>
#include <QString>
#include <array>
#include <optional>

#include "game/FirstGame.h"
#include "game/OwnDraw.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace App {

class OwnNumbersDialog final : public QDialog {
  Q_OBJECT

 public:
  // The fields start empty, or with `start` (a draw in button order) when given; the
  // game is timed unless `practice`.
  explicit OwnNumbersDialog(QWidget* parent = nullptr, const std::optional<Game::DrawnNumbers>& start = std::nullopt,
                            bool practice = false);

  // The entry's problem; nothing when it is good.
  std::optional<Game::OwnDrawProblem> Problem() const;
  // The line under the fields: what is wrong, or empty.
  QString ProblemText() const;
  // The game asked for: kind OwnNumbers with the checked draw and the choice of
  // practice. Nothing while the entry is bad.
  std::optional<Game::FirstGame> Request() const;

  // The fields, 0 to 5 the numbers and 6 the target.
  QLineEdit& Field(int index) const { return *fields_.at(static_cast<std::size_t>(index)); }
  QRadioButton& PracticeChoice() const { return *practice_; }
  QRadioButton& TimedChoice() const { return *timed_; }
  QPushButton& PlayButton() const { return *play_; }

 public slots:
  void accept() override;

 private:
  Game::OwnDrawCheck Check() const;
  void Recheck();
  // Puts the keyboard in the field of the entry's problem; false when there is none.
  bool FocusProblem();

  std::array<QLineEdit*, 7> fields_{};
  QLabel* problem_;
  QRadioButton* practice_;
  QRadioButton* timed_;
  QPushButton* play_ = nullptr;
};

}  // namespace App
