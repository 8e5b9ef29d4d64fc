// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A notice in the window's status line (a choice for the next game, say): it shows
// for a while, then the line's own text (what the game waits for) comes back.

#include <QStatusBar>
#include <QString>

namespace App {

inline constexpr int kStatusNoticeMs = 10000;

inline void ShowNotice(QStatusBar& statusLine, const QString& text) { statusLine.showMessage(text, kStatusNoticeMs); }

}  // namespace App
