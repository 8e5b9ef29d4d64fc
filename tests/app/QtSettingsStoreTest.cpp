#include "app/QtSettingsStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "game/Scoreboard.h"
#include "game/Statistics.h"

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

}  // namespace
}  // namespace App
