// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtSettingsStore.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <vector>

#include "game/Scoreboard.h"
#include "game/Statistics.h"
#include "game/Verdict.h"

namespace App {
namespace {

class QtSettingsStoreTest : public testing::Test {
 protected:
  QString File() const { return folder_.filePath(QStringLiteral("reckora.conf")); }
  void Plant(const QByteArray& contents) const {
    QFile file(File());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
  }

  QTemporaryDir folder_;
};

TEST_F(QtSettingsStoreTest, ValuesSurviveANewStoreOnTheSameFile) {
  {
    QtSettingsStore store(File());
    store.WriteNumber("statistics/easy/played", 12);
    store.WriteNumber("big", 9'000'000'000LL);
    store.WriteText("settings/strength", "expert");
    EXPECT_TRUE(store.Commit());
  }
  const QtSettingsStore again(File());
  EXPECT_EQ(again.ReadNumber("statistics/easy/played"), 12);
  EXPECT_EQ(again.ReadNumber("big"), 9'000'000'000LL);
  EXPECT_EQ(again.ReadText("settings/strength"), "expert");
  EXPECT_FALSE(again.ReadNumber("missing").has_value());
  EXPECT_FALSE(again.ReadText("missing").has_value());
}

TEST_F(QtSettingsStoreTest, WrongTypesAndGarbageReadAsNothing) {
  Plant("[statistics]\n"
        "easy\\played=many\n"
        "easy\\won=1, 2, 3\n"
        "easy\\lost=7\n"
        "easy\\points=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x18)\n"
        "\xff\xfe\x01garbage without an equals sign\n"
        "[settings]\n"
        "strength=a, list\n");
  const QtSettingsStore store(File());
  EXPECT_FALSE(store.ReadNumber("statistics/easy/played").has_value());
  EXPECT_FALSE(store.ReadNumber("statistics/easy/won").has_value());
  EXPECT_EQ(store.ReadNumber("statistics/easy/lost"), 7);
  EXPECT_FALSE(store.ReadNumber("statistics/easy/points").has_value());
  EXPECT_FALSE(store.ReadText("settings/strength").has_value());

  // The statistics and the level over it start from their defaults.
  QtSettingsStore writable(File());
  const Game::Scoreboard board(writable);
  EXPECT_EQ(board.ChosenLevel(), Game::StrengthLevel::Standard);
  EXPECT_EQ(board.Stats().Of(Game::StrengthLevel::Easy).played, 0);
  EXPECT_EQ(board.Stats().Of(Game::StrengthLevel::Easy).lost, 7);

  // Writing over such a file works, and says so.
  writable.WriteNumber("statistics/easy/played", 1);
  EXPECT_TRUE(writable.Commit());
  EXPECT_EQ(QtSettingsStore(File()).ReadNumber("statistics/easy/played"), 1);
}

// The points per game as the settings file holds them: one line per level, read back
// as written; a line edited into a list (commas) or into a number reads soundly.
TEST_F(QtSettingsStoreTest, ThePointsHistoryLivesInThePlainFile) {
  {
    QtSettingsStore store(File());
    Game::Statistics statistics(store);
    Game::Verdict verdict;
    verdict.points = {7, 7};
    ASSERT_TRUE(statistics.Record(Game::StrengthLevel::Easy, verdict));
    verdict.points = {0, 10};
    ASSERT_TRUE(statistics.Record(Game::StrengthLevel::Easy, verdict));
  }
  QFile file(File());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray contents = file.readAll();
  EXPECT_TRUE(contents.contains("easy\\history=7:7 0:10\n")) << contents.toStdString();
  file.close();
  {
    QtSettingsStore store(File());
    const Game::Statistics statistics(store);
    EXPECT_EQ(statistics.Of(Game::StrengthLevel::Easy).history, (std::vector<Game::GamePoints>{{7, 7}, {0, 10}}));
    EXPECT_TRUE(statistics.Of(Game::StrengthLevel::Expert).history.empty());
  }

  Plant("[statistics]\n"
        "easy\\history=10:0, 7:7\n"
        "medium\\history=5\n"
        "standard\\history=\"10:0 5:5\"\n"
        "expert\\history=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x18)\n");
  QtSettingsStore store(File());
  const Game::Statistics statistics(store);
  EXPECT_TRUE(statistics.Of(Game::StrengthLevel::Easy).history.empty());
  EXPECT_TRUE(statistics.Of(Game::StrengthLevel::Medium).history.empty());
  EXPECT_EQ(statistics.Of(Game::StrengthLevel::Standard).history, (std::vector<Game::GamePoints>{{10, 0}, {5, 5}}));
  EXPECT_TRUE(statistics.Of(Game::StrengthLevel::Expert).history.empty());
}

TEST_F(QtSettingsStoreTest, AFileThatCannotBeReadGivesDefaults) {
  ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("reckora.conf")));  // a folder where the file should be
  QtSettingsStore store(File());
  EXPECT_FALSE(store.ReadNumber("statistics/easy/played").has_value());
  const Game::Statistics statistics(store);
  EXPECT_EQ(statistics.Of(Game::StrengthLevel::Easy), Game::LevelStatistics{});
}

TEST_F(QtSettingsStoreTest, AFailedWriteIsReportedAndTheNextOneCanSucceed) {
  // The file's folder cannot be made: a plain file stands in its place.
  Plant("");
  const QString unwritable = File() + QStringLiteral("/inside/reckora.conf");
  QtSettingsStore store(unwritable);
  store.WriteNumber("statistics/easy/played", 1);
  EXPECT_FALSE(store.Commit());
  EXPECT_EQ(store.ReadNumber("statistics/easy/played"), 1);  // kept in memory

  // Once the way is clear the same store writes what it kept.
  ASSERT_TRUE(QFile::remove(File()));
  ASSERT_TRUE(QDir().mkpath(File() + QStringLiteral("/inside")));
  store.WriteNumber("statistics/easy/won", 1);
  EXPECT_TRUE(store.Commit());
  const QtSettingsStore reread(unwritable);
  EXPECT_EQ(reread.ReadNumber("statistics/easy/played"), 1);
  EXPECT_EQ(reread.ReadNumber("statistics/easy/won"), 1);
}

// The settings file of earlier versions, moved into the new one while that does not
// exist yet. All in the test's own folder: former/Reckora.conf to reckora/reckora.conf.
class SettingsMoveTest : public QtSettingsStoreTest {
 protected:
  QString Former() const { return folder_.filePath(QStringLiteral("former/Reckora.conf")); }
  QString New() const { return folder_.filePath(QStringLiteral("reckora/reckora.conf")); }
  void PlantFormer(const QByteArray& contents) const {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Former()).absolutePath()));
    QFile file(Former());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
  }
  static constexpr const char* kFormer =
      "[settings]\n"
      "strength=expert\n"
      "[statistics]\n"
      "easy\\played=12\n"
      "easy\\answered=5\n";
};

TEST_F(SettingsMoveTest, TheFormerFileIsReadOnceAndMoved) {
  ASSERT_NO_FATAL_FAILURE(PlantFormer(kFormer));
  {
    const QtSettingsStore store(New(), Former());
    EXPECT_EQ(store.ReadText("settings/strength"), "expert");
    EXPECT_EQ(store.ReadNumber("statistics/easy/played"), 12);
    EXPECT_EQ(store.FileName(), New());
  }
  EXPECT_FALSE(QFileInfo::exists(Former()));
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(Former()).absolutePath())) << "the emptied folder stays behind";
  const QtSettingsStore moved(New());
  EXPECT_EQ(moved.ReadNumber("statistics/easy/played"), 12);
  EXPECT_EQ(moved.ReadNumber("statistics/easy/answered"), 5);
  EXPECT_EQ(moved.ReadText("settings/strength"), "expert");

  // Once the new file exists, a former one is neither read nor touched.
  ASSERT_NO_FATAL_FAILURE(PlantFormer("[settings]\nstrength=easy\n"));
  const QtSettingsStore again(New(), Former());
  EXPECT_EQ(again.ReadText("settings/strength"), "expert");
  EXPECT_TRUE(QFileInfo::exists(Former()));
}

TEST_F(SettingsMoveTest, AFailedMoveKeepsTheFormerFileAndRunsOnWhatItRead) {
  ASSERT_NO_FATAL_FAILURE(PlantFormer(kFormer));
  // The new file's folder cannot be made: a plain file stands in its place.
  const QString blocker = QFileInfo(New()).absolutePath();
  {
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  {
    QtSettingsStore store(New(), Former());
    EXPECT_EQ(store.ReadText("settings/strength"), "expert");
    EXPECT_EQ(store.ReadNumber("statistics/easy/played"), 12);
    const Game::Scoreboard board(store);
    EXPECT_EQ(board.ChosenLevel(), Game::StrengthLevel::Expert);
    EXPECT_EQ(board.Stats().Of(Game::StrengthLevel::Easy).played, 12);
    store.WriteNumber("statistics/easy/played", 13);
    EXPECT_FALSE(store.Commit());
    EXPECT_EQ(store.ReadNumber("statistics/easy/played"), 13);
  }
  QFile former(Former());
  ASSERT_TRUE(former.open(QIODevice::ReadOnly));
  EXPECT_EQ(former.readAll(), QByteArray(kFormer));

  // With the way clear, the next start moves it.
  ASSERT_TRUE(QFile::remove(blocker));
  const QtSettingsStore store(New(), Former());
  EXPECT_EQ(store.ReadNumber("statistics/easy/played"), 12);
  EXPECT_TRUE(QFileInfo::exists(New()));
  EXPECT_FALSE(QFileInfo::exists(Former()));
}

TEST_F(SettingsMoveTest, AnUnreadableFormerFileIsLeftAlone) {
  ASSERT_TRUE(QDir().mkpath(Former()));  // a folder where the file would be
  const QtSettingsStore store(New(), Former());
  EXPECT_FALSE(store.ReadText("settings/strength").has_value());
  EXPECT_TRUE(QFileInfo(Former()).isDir());
  EXPECT_FALSE(QFileInfo::exists(New()));
}

// The application's own store, in the test run's configuration folder (AppTestMain):
// reckora/reckora.conf, whatever the application object calls itself, and the former
// file named by the application object is moved into it.
TEST(ApplicationSettings, LiveInAFileOfTheirOwnAndTakeOverTheFormerOne) {
  const QString configRoot = QFileInfo(QFileInfo(QtSettingsStore::FormerFileName()).absolutePath()).absolutePath();
  EXPECT_EQ(QtSettingsStore::DefaultFileName().toStdString(),
            QDir(configRoot).filePath(QStringLiteral("reckora/reckora.conf")).toStdString());
  const QString former = QCoreApplication::organizationName() + QStringLiteral("/Reckora.conf");
  EXPECT_EQ(QtSettingsStore::FormerFileName().toStdString(), QDir(configRoot).filePath(former).toStdString());
  QFile::remove(QtSettingsStore::DefaultFileName());
  {
    QSettings former;  // as earlier versions kept their settings
    former.setValue(QStringLiteral("statistics/expert/played"), 4);
    former.sync();
    ASSERT_EQ(former.status(), QSettings::NoError);
  }
  const QtSettingsStore store;
  EXPECT_EQ(store.FileName(), QtSettingsStore::DefaultFileName());
  EXPECT_EQ(store.ReadNumber("statistics/expert/played"), 4);
  EXPECT_FALSE(QFileInfo::exists(QtSettingsStore::FormerFileName()));
  EXPECT_TRUE(QFile::remove(QtSettingsStore::DefaultFileName()));
}

}  // namespace
}  // namespace App
