// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings and statistics store on QSettings: by default the application's file
// in the user's configuration folder, reckora/reckora.conf, or a given INI file.
//
// Earlier versions kept the settings in the file named by the application object's
// organisation and application names. While the new file does not exist yet, that
// file is read and moved: its values are copied into the new file and it is removed.
// When the new file cannot be written, the former one stays where it is and the
// store holds what it read, so nothing is lost and the next start tries again.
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
  // The application's file, after moving the former one into it.
  QtSettingsStore();
  explicit QtSettingsStore(const QString& iniFile);
  // iniFile, after moving formerFile into it when iniFile does not exist yet.
  QtSettingsStore(const QString& iniFile, const QString& formerFile);
  ~QtSettingsStore() override;

  // The application's file, in the user's configuration folder.
  static QString DefaultFileName();
  // The file of earlier versions, named by the application object's names.
  static QString FormerFileName();

  std::optional<int64_t> ReadNumber(const std::string& key) const override;
  std::optional<std::string> ReadText(const std::string& key) const override;
  void WriteNumber(const std::string& key, int64_t value) override;
  void WriteText(const std::string& key, const std::string& value) override;
  bool Commit() override;

  // Where the values are kept, for messages.
  QString FileName() const;

 private:
  void MoveFrom(const QString& formerFile);

  QString iniFile_;
  std::unique_ptr<QSettings> settings_;
};

}  // namespace App
