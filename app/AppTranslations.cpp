// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace App {
namespace {

// "en-US" -> "en_US": the catalogues' file names; load() drops the country when
// there is no catalogue of its own.
QString FileSuffix(const QString& language) {
  QString suffix = language;
  suffix.replace(QLatin1Char('-'), QLatin1Char('_'));
  return suffix;
}

bool IsEnglish(const QString& language) {
  return language == QLatin1String("en") || language.startsWith(QLatin1String("en-")) ||
         language.startsWith(QLatin1String("en_")) || language == QLatin1String("C");
}

}  // namespace

AppTranslations::AppTranslations(const QLocale& locale) : AppTranslations(locale.uiLanguages()) {}

AppTranslations::AppTranslations(const QStringList& uiLanguages) {
  for (const QString& language : uiLanguages) {
    // The game's texts are written in English: nothing to load, and nothing after it.
    if (IsEnglish(language)) break;
    // The game's catalogues are built into the program (reckora_de.qm under :/i18n).
    if (!game_.load(QStringLiteral("reckora_") + FileSuffix(language), QStringLiteral(":/i18n"))) continue;
    gameLoaded_ = QCoreApplication::installTranslator(&game_);
    qtLoaded_ = qt_.load(QStringLiteral("qtbase_") + FileSuffix(language),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                QCoreApplication::installTranslator(&qt_);
    break;
  }
}

AppTranslations::~AppTranslations() {
  if (gameLoaded_) QCoreApplication::removeTranslator(&game_);
  if (qtLoaded_) QCoreApplication::removeTranslator(&qt_);
}

}  // namespace App
