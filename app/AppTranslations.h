// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The translations of the running program: Qt's own and the game's, for the first of
// the user's languages (the system's, as LANGUAGE and the locale give them, by default)
// that the game speaks, installed while the object lives. English is the game's own
// language, without a catalogue: a list with English before any language that has
// one gives English, as the user asked.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace App {

class AppTranslations {
 public:
  explicit AppTranslations(const QLocale& locale = QLocale());
  // The user's languages in order of preference, as QLocale::uiLanguages() has them
  // ("en-US", "de").
  explicit AppTranslations(const QStringList& uiLanguages);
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
