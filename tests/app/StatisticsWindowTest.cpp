// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Statistics window's plot of the points per game: what its chart draws for the
// games kept at the chosen level, and what it shows without any.
#include "app/StatisticsWindow.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QComboBox>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QScatterSeries>
#include <QTest>
#include <cmath>
#include <QLegend>
#include <QLegendMarker>
#include <QValueAxis>
#include <QXYSeries>
#include <memory>
#include <string>
#include <vector>

#include "app/AppTranslations.h"
#include "app/PointsPlot.h"
#include "game/Statistics.h"
#include "support/MemoryStore.h"

namespace App {
namespace {

using Game::StrengthLevel;

// Puts histories as text into a memory store, builds the statistics and the window over it, and
// reads back what the chart draws. A history is a row of player:cpu pairs, oldest game first. Open
// has to run before the other helpers, because the plot and the level chooser are null until then.
// Parts of the window are looked up by type or object name, so renaming one there fails these
// tests even if the window looks the same.
class StatisticsWindowTest : public testing::Test {
 protected:
  // The window over these stored histories, by level name.
  void Open(const std::vector<std::pair<std::string, std::string>>& histories) {
    // Stored before the statistics and the window are built, so the games are there whenever
    // either reads them.
    for (const auto& [level, history] : histories) store_.Stored()["statistics/" + level + "/history"] = history;
    statistics_ = std::make_unique<Game::Statistics>(store_);
    window_ = std::make_unique<StatisticsWindow>(*statistics_, [] {});
    plot_ = window_->findChild<PointsPlot*>();
    // A failed assertion leaves only this method. Callers wrap Open in ASSERT_NO_FATAL_FAILURE so
    // that they don't go on with null pointers.
    ASSERT_NE(plot_, nullptr);
    levels_ = window_->findChild<QComboBox*>(QStringLiteral("plottedLevel"));
    ASSERT_NE(levels_, nullptr);
  }

  // What the chart draws of the series of this name.
  QList<QPointF> Points(const char* name) const {
    for (QAbstractSeries* series : plot_->chart()->series()) {
      auto* points = qobject_cast<QXYSeries*>(series);
      if (points != nullptr && series->objectName() == QLatin1String(name)) return points->points();
    }
    // A missing series counts as a failure. Returning just an empty list would let the checks for
    // a level without games pass when the series is gone.
    ADD_FAILURE() << "no series " << name;
    return {};
  }
  const QValueAxis* Axis(Qt::Orientation orientation) const {
    const QList<QAbstractAxis*> axes = plot_->chart()->axes(orientation);
    // Null unless there is exactly one axis in this direction and it is a value axis, so the
    // callers' null checks also catch a second axis.
    return axes.size() == 1 ? qobject_cast<const QValueAxis*>(axes.front()) : nullptr;
  }
  bool SaysNoGames() const {
    const auto* text = plot_->findChild<QLabel*>(QStringLiteral("noGamesText"));
    // Asks isHidden and not isVisible, since a child of a window that was never shown is not
    // visible even when it isn't hidden itself.
    return text != nullptr && !text->isHidden();
  }

  // Each of the first three is built over the one before it, and reverse destruction takes the
  // window down first. The two plain pointers refer to children of the window and must not be
  // deleted here.
  TestSupport::MemoryStore store_;
  std::unique_ptr<Game::Statistics> statistics_;
  std::unique_ptr<StatisticsWindow> window_;
  PointsPlot* plot_ = nullptr;
  QComboBox* levels_ = nullptr;
};

// Twelve games: each dot at its game's number and points, each average over the games
// up to it, ten at most.
TEST_F(StatisticsWindowTest, PlotsBothSidesPointsAndTheirAveragesOverTenGames) {
  const std::vector<Game::GamePoints> games = {{10, 0}, {0, 7}, {7, 7}, {5, 0},  {0, 10}, {10, 10},
                                               {0, 5},  {7, 0}, {0, 0}, {10, 0}, {0, 7},  {5, 5}};
  std::string stored;
  for (const Game::GamePoints& game : games) {
    stored += std::to_string(game.player) + ":" + std::to_string(game.cpu) + " ";
  }
  ASSERT_NO_FATAL_FAILURE(Open({{"standard", stored}, {"easy", "7:0"}}));
  ASSERT_EQ(levels_->currentText(), QStringLiteral("Standard"));

  QList<QPointF> player, cpu, playerAverage, cpuAverage;
  for (std::size_t game = 0; game < games.size(); ++game) {
    const double x = double(game + 1);
    player.append({x, double(games[game].player)});
    cpu.append({x, double(games[game].cpu)});
    double playerSum = 0, cpuSum = 0;
    const std::size_t first = game >= 9 ? game - 9 : 0;
    for (std::size_t earlier = first; earlier <= game; ++earlier) {
      playerSum += games[earlier].player;
      cpuSum += games[earlier].cpu;
    }
    const double counted = double(game - first + 1);
    playerAverage.append({x, playerSum / counted});
    cpuAverage.append({x, cpuSum / counted});
  }
  EXPECT_EQ(Points("playerPoints"), player);
  EXPECT_EQ(Points("cpuPoints"), cpu);
  const auto expectNear = [](const QList<QPointF>& drawn, const QList<QPointF>& expected, const char* what) {
    ASSERT_EQ(drawn.size(), expected.size()) << what;
    for (qsizetype i = 0; i < drawn.size(); ++i) {
      EXPECT_DOUBLE_EQ(drawn[i].x(), expected[i].x()) << what << " " << i;
      EXPECT_NEAR(drawn[i].y(), expected[i].y(), 1e-12) << what << " " << i;
    }
  };
  expectNear(Points("playerAverage"), playerAverage, "your average");
  expectNear(Points("cpuAverage"), cpuAverage, "the CPU's average");
  EXPECT_DOUBLE_EQ(playerAverage.back().y(), 4.4);  // games 3 to 12
  EXPECT_FALSE(SaysNoGames());

  // Every dot inside the axes, and a legend entry for each line.
  ASSERT_NE(Axis(Qt::Horizontal), nullptr);
  ASSERT_NE(Axis(Qt::Vertical), nullptr);
  EXPECT_LE(Axis(Qt::Horizontal)->min(), 1);
  EXPECT_GE(Axis(Qt::Horizontal)->max(), 12);
  EXPECT_LE(Axis(Qt::Vertical)->min(), 0);
  EXPECT_GE(Axis(Qt::Vertical)->max(), Game::kMostPoints);
  EXPECT_EQ(Axis(Qt::Horizontal)->titleText(), QStringLiteral("Recent games, oldest first"));
  EXPECT_EQ(Axis(Qt::Vertical)->titleText(), QStringLiteral("Points"));
  QStringList legend;
  for (QLegendMarker* marker : plot_->chart()->legend()->markers()) legend << marker->label();
  EXPECT_EQ(legend, QStringList({"Your points", "CPU's points", "Your average of 10 games",
                                 "CPU's average of 10 games"}));
  EXPECT_EQ(plot_->accessibleName(), QStringLiteral("Points per game"));
  // In words, for a screen reader: the games shown and where the averages end.
  EXPECT_EQ(plot_->accessibleDescription(),
            QStringLiteral("12 game(s) shown; average of the last 10: you 4.4, the CPU %1 points")
                .arg(QLocale().toString(cpuAverage.back().y(), 'f', 1)));
}

// Where both sides scored the same, the two dots show in the legend's two colours:
// the player's dot inside the computer's ring, neither blended with the other.
TEST_F(StatisticsWindowTest, DotsOfTheSamePointsShowBothLegendColours) {
  // The second game's dots at 10, away from the averages (5 there).
  ASSERT_NO_FATAL_FAILURE(Open({{"standard", "0:0 10:10"}}));
  window_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  const QImage image = plot_->grab().toImage();
  QAbstractSeries* player = nullptr;
  QAbstractSeries* cpu = nullptr;
  for (QAbstractSeries* series : plot_->chart()->series()) {
    if (series->objectName() == QLatin1String("playerPoints")) player = series;
    if (series->objectName() == QLatin1String("cpuPoints")) cpu = series;
  }
  ASSERT_NE(player, nullptr);
  ASSERT_NE(cpu, nullptr);
  const auto* playerDots = static_cast<QScatterSeries*>(player);
  const auto* cpuDots = static_cast<QScatterSeries*>(cpu);
  const QPoint centre = plot_->mapFromScene(plot_->chart()->mapToPosition(QPointF(2, 10), player));
  const auto colourAt = [&](QPoint at) { return QColor(image.pixel(at)); };
  const QColor playerColour = playerDots->color();
  const QColor cpuColour = cpuDots->pen().color();
  EXPECT_EQ(playerColour.alpha(), 255);
  EXPECT_EQ(cpuColour.alpha(), 255);
  EXPECT_EQ(colourAt(centre), playerColour) << colourAt(centre).name().toStdString();
  // Half way through the ring's width, on its right.
  const qreal ringMiddle = (cpuDots->markerSize() - cpuDots->pen().widthF()) / 2;
  const QPoint ring = centre + QPoint(int(std::lround(ringMiddle)), 0);
  EXPECT_EQ(colourAt(ring), cpuColour) << colourAt(ring).name().toStdString();
  // The legend draws the same two.
  for (QLegendMarker* marker : plot_->chart()->legend()->markers(player)) {
    EXPECT_EQ(marker->brush().color(), playerColour);
  }
  for (QLegendMarker* marker : plot_->chart()->legend()->markers(cpu)) EXPECT_EQ(marker->pen().color(), cpuColour);
}

// The level chooser switches the plot; a level without games keeps its axes, empty,
// and says so.
TEST_F(StatisticsWindowTest, FollowsTheChosenLevelAndSaysWhenThereAreNoGames) {
  ASSERT_NO_FATAL_FAILURE(Open({{"standard", "10:0 0:7"}, {"easy", "7:7"}}));
  // Chosen from code, the level must move the chooser as well as the plot. With a single game the
  // average equals its points, 7.
  window_->PlotLevel(StrengthLevel::Easy);
  EXPECT_EQ(levels_->currentText(), QStringLiteral("Easy"));
  EXPECT_EQ(Points("playerPoints"), (QList<QPointF>{{1, 7}}));
  EXPECT_EQ(Points("cpuAverage"), (QList<QPointF>{{1, 7}}));
  EXPECT_FALSE(SaysNoGames());

  // Nothing is stored for Medium. This time the change goes through the chooser, as a user's
  // would.
  levels_->setCurrentIndex(levels_->findText(QStringLiteral("Medium")));
  for (const char* name : {"playerPoints", "cpuPoints", "playerAverage", "cpuAverage"}) {
    EXPECT_TRUE(Points(name).isEmpty()) << name;
  }
  EXPECT_TRUE(SaysNoGames());
  EXPECT_EQ(plot_->accessibleDescription(), QStringLiteral("No games yet at this strength"));
  ASSERT_NE(Axis(Qt::Horizontal), nullptr);
  ASSERT_NE(Axis(Qt::Vertical), nullptr);
  // Strictly less: without points to span, the range must not shrink to nothing.
  EXPECT_LT(Axis(Qt::Horizontal)->min(), Axis(Qt::Horizontal)->max());
  EXPECT_LT(Axis(Qt::Vertical)->min(), Axis(Qt::Vertical)->max());

  // Going back must refill the series and hide the text again, so the empty state doesn't stick.
  levels_->setCurrentIndex(levels_->findText(QStringLiteral("Standard")));
  EXPECT_EQ(Points("cpuPoints"), (QList<QPointF>{{1, 0}, {2, 7}}));
  EXPECT_FALSE(SaysNoGames());
}

// Shown, the text without games lies over the plot area, within the view.
TEST_F(StatisticsWindowTest, TheTextWithoutGamesSitsInThePlotArea) {
  ASSERT_NO_FATAL_FAILURE(Open({}));
  // The window is really shown here, because the label's visibility and its place over the plot
  // area are what is tested.
  window_->show();
  auto* text = plot_->findChild<QLabel*>(QStringLiteral("noGamesText"));
  ASSERT_NE(text, nullptr);
  ASSERT_TRUE(text->isVisible());
  // Mapping gives a polygon in the view's coordinates, and its bounding rectangle can be compared
  // with the label's geometry. The area must not be empty, or an equally empty label would match
  // it.
  const QRect area = plot_->mapFromScene(plot_->chart()->plotArea()).boundingRect();
  EXPECT_FALSE(area.isEmpty());
  EXPECT_EQ(text->geometry(), area);
  // Matching the area doesn't show that the text fits, so the label must also be as wide as its
  // size hint.
  EXPECT_GE(text->width(), text->sizeHint().width());
  EXPECT_TRUE(plot_->viewport()->rect().contains(text->geometry()));
}

// The window fits the width of its screen, in English and in German, its table
// scrolling sideways where it must; run as well at QT_FONT_DPI=144 and at
// QT_SCALE_FACTOR=2 on a screen of 1280 by 1024 (tests/app/CMakeLists.txt).
class StatisticsWindowFit : public StatisticsWindowTest, public testing::WithParamInterface<QLocale::Language> {};

TEST_P(StatisticsWindowFit, IsNoWiderThanTheScreenAndItsFiguresCanBeReached) {
  const AppTranslations translations{QLocale(GetParam())};
  ASSERT_NO_FATAL_FAILURE(Open({{"standard", "10:0 0:7 7:7"}}));
  window_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  const QRect available = window_->screen()->availableGeometry();
  EXPECT_LE(window_->frameGeometry().width(), available.width());
  auto* table = window_->findChild<QTableWidget*>(QStringLiteral("statisticsTable"));
  ASSERT_NE(table, nullptr);
  // Every column can be seen: whole, or by scrolling.
  const int columns = table->horizontalHeader()->length();
  const int shown = table->viewport()->width();
  if (columns > shown) {
    EXPECT_EQ(table->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_GE(table->horizontalScrollBar()->maximum(), columns - shown);
  }
  // Every row stays in sight.
  EXPECT_GE(table->viewport()->height(), table->verticalHeader()->length());
  EXPECT_TRUE(QRect(QPoint(0, 0), window_->size()).contains(table->geometry()));
  EXPECT_TRUE(QRect(QPoint(0, 0), window_->size()).contains(plot_->geometry()));
}

INSTANTIATE_TEST_SUITE_P(Languages, StatisticsWindowFit, testing::Values(QLocale::English, QLocale::German),
                         [](const testing::TestParamInfo<QLocale::Language>& info) {
                           return QLocale::languageToString(info.param).toStdString();
                         });

}  // namespace
}  // namespace App
