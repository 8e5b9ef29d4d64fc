// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>

namespace App {

AppTranslations::AppTranslations(const QLocale& locale) {
  // The game's catalogues are built into the program (reckora_de.qm under :/i18n).
  qtLoaded_ = qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
              QCoreApplication::installTranslator(&qt_);
  gameLoaded_ = game_.load(locale, QStringLiteral("reckora"), QStringLiteral("_"), QStringLiteral(":/i18n")) &&
                QCoreApplication::installTranslator(&game_);
}

AppTranslations::~AppTranslations() {
  if (gameLoaded_) QCoreApplication::removeTranslator(&game_);
  if (qtLoaded_) QCoreApplication::removeTranslator(&qt_);
}

}  // namespace App
