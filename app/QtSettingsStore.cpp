#include "app/QtSettingsStore.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace App {
namespace {

QString KeyOf(const std::string& key) { return QString::fromStdString(key); }

}  // namespace

QtSettingsStore::QtSettingsStore() : settings_(std::make_unique<QSettings>()) {}

QtSettingsStore::QtSettingsStore(const QString& iniFile)
    : iniFile_(iniFile), settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

QtSettingsStore::~QtSettingsStore() = default;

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
  auto fresh = iniFile_.isEmpty() ? std::make_unique<QSettings>()
                                  : std::make_unique<QSettings>(iniFile_, QSettings::IniFormat);
  const QStringList keys = settings_->allKeys();
  for (const QString& key : keys) fresh->setValue(key, settings_->value(key));
  settings_ = std::move(fresh);
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}

QString QtSettingsStore::FileName() const { return settings_->fileName(); }

}  // namespace App
