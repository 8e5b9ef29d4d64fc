#pragma once
// The settings and statistics store on QSettings: by default the application's file
// in the user's configuration folder (named by the organisation and application
// names that the application object sets), or a given INI file.
//
// A value that is missing, unreadable or of another type reads as nothing; a file
// that cannot be read reads as empty. Commit() writes the file and says whether that
// worked.

#include <QString>
#include <memory>

#include "game/SettingsStore.h"

class QSettings;

namespace App {

class QtSettingsStore final : public Game::SettingsStorePort {
 public:
  QtSettingsStore();
  explicit QtSettingsStore(const QString& iniFile);
  ~QtSettingsStore() override;

  std::optional<int64_t> ReadNumber(const std::string& key) const override;
  std::optional<std::string> ReadText(const std::string& key) const override;
  void WriteNumber(const std::string& key, int64_t value) override;
  void WriteText(const std::string& key, const std::string& value) override;
  bool Commit() override;

  // Where the values are kept, for messages.
  QString FileName() const;

 private:
  QString iniFile_;  // empty: the application's own settings
  std::unique_ptr<QSettings> settings_;
};

}  // namespace App
