// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WaitingLine.h"

#include <QLabel>

#include "app/CoreTexts.h"

namespace App {

void DrawWaitingLine(QLabel& line, const Game::SessionState& state) {
  const std::optional<int32_t> left = state.WaitingFor();
  const QString shown = left ? MessageText({Game::MessageKind::WaitingForComputer, *left}) : QString();
  // Most changes of the state leave the line as it is: it is not set again.
  if (line.text() != shown) line.setText(shown);
}

}  // namespace App
