// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The translations of the running program: Qt's own and the game's, for one locale
// (the system's by default), installed while the object lives. An English locale
// loads none of the game's, so its texts stay as written.

#include <QLocale>
#include <QTranslator>

namespace App {

class AppTranslations {
 public:
  explicit AppTranslations(const QLocale& locale = QLocale());
  ~AppTranslations();
  AppTranslations(const AppTranslations&) = delete;
  AppTranslations& operator=(const AppTranslations&) = delete;

  bool GameTranslated() const { return gameLoaded_; }

 private:
  QTranslator qt_;
  QTranslator game_;
  bool qtLoaded_ = false;
  bool gameLoaded_ = false;
};

}  // namespace App
