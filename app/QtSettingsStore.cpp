// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtSettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace App {
namespace {

QString KeyOf(const std::string& key) { return QString::fromStdString(key); }

}  // namespace

QtSettingsStore::QtSettingsStore() : QtSettingsStore(DefaultFileName(), FormerFileName()) {}

QtSettingsStore::QtSettingsStore(const QString& iniFile)
    : iniFile_(iniFile), settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

QtSettingsStore::QtSettingsStore(const QString& iniFile, const QString& formerFile) : QtSettingsStore(iniFile) {
  MoveFrom(formerFile);
}

QtSettingsStore::~QtSettingsStore() = default;

QString QtSettingsStore::DefaultFileName() {
  // Names of our own for the file, whatever the application object calls itself. An
  // INI file in the user's configuration folder, named .conf as on Linux (QSettings
  // names its INI files .ini there).
  const QString ini =
      QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("reckora"), QStringLiteral("reckora"))
          .fileName();
  return QFileInfo(ini).dir().filePath(QStringLiteral("reckora.conf"));
}

QString QtSettingsStore::FormerFileName() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                   QCoreApplication::applicationName())
      .fileName();
}

void QtSettingsStore::MoveFrom(const QString& formerFile) {
  if (formerFile.isEmpty() || QFileInfo::exists(iniFile_) || !QFileInfo(formerFile).isFile()) return;
  const QSettings former(formerFile, QSettings::IniFormat);
  if (former.status() != QSettings::NoError) return;  // unreadable: left as it is
  const QStringList keys = former.allKeys();
  if (keys.isEmpty()) return;
  for (const QString& key : keys) settings_->setValue(key, former.value(key));
  settings_->sync();
  // Removed only once its values are safely in the new file; until then they are
  // read from memory, and the next start moves them again.
  if (settings_->status() != QSettings::NoError || !QFileInfo::exists(iniFile_)) return;
  if (QFile::remove(formerFile)) QDir().rmdir(QFileInfo(formerFile).absolutePath());  // only if now empty
}

std::optional<int64_t> QtSettingsStore::ReadNumber(const std::string& key) const {
  const QVariant value = settings_->value(KeyOf(key));
  // A file holds its numbers as text; a list or anything else is not a number.
  switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
      break;
    default:
      return std::nullopt;
  }
  bool ok = false;
  const qlonglong number = value.toString().trimmed().toLongLong(&ok);
  if (!ok) return std::nullopt;
  return int64_t(number);
}

std::optional<std::string> QtSettingsStore::ReadText(const std::string& key) const {
  const QVariant value = settings_->value(KeyOf(key));
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  return value.toString().toStdString();
}

void QtSettingsStore::WriteNumber(const std::string& key, int64_t value) {
  settings_->setValue(KeyOf(key), qlonglong(value));
}

void QtSettingsStore::WriteText(const std::string& key, const std::string& value) {
  settings_->setValue(KeyOf(key), QString::fromStdString(value));
}

bool QtSettingsStore::Commit() {
  settings_->sync();
  if (settings_->status() == QSettings::NoError) return true;
  // QSettings keeps the first error it met for good, be it an unreadable file at the
  // start or a write that failed. A new one with every value tells whether this
  // write worked, and the next.
  auto fresh = std::make_unique<QSettings>(iniFile_, QSettings::IniFormat);
  const QStringList keys = settings_->allKeys();
  for (const QString& key : keys) fresh->setValue(key, settings_->value(key));
  settings_ = std::move(fresh);
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}

QString QtSettingsStore::FileName() const { return settings_->fileName(); }

}  // namespace App
