// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The seconds left beside the time bar: the digits, where they stand, and the
// warning colour of the last ten seconds on both.
#include "app/TimeDisplay.h"

#include <gtest/gtest.h>

#include <QProgressBar>
#include <QWidget>
#include <atomic>
#include <thread>

#include "WindowTestSupport.h"
#include "app/QtDisplayPorts.h"
#include "app/WindowInvoker.h"

namespace App {
namespace {

class TimeDisplayTest : public testing::Test {
 protected:
  TimeDisplayTest() {
    window_.resize(300, 400);
    bar_ = new QProgressBar(&window_);
    bar_->setOrientation(Qt::Vertical);
    bar_->setGeometry(200, 10, 12, 300);
    bar_->setRange(0, 100);
    display_ = new TimeDisplay(*bar_, &window_);
  }

  QColor BarColour() const { return bar_->palette().color(QPalette::Highlight); }
  QColor DigitsColour() const { return display_->palette().color(QPalette::WindowText); }
  // Where the digits' middle stands, as a share of the bar's height from its top.
  double Level() const {
    return double(display_->geometry().center().y() - bar_->y()) / bar_->height();
  }

  QWidget window_;
  QProgressBar* bar_ = nullptr;
  TimeDisplay* display_ = nullptr;
};

TEST_F(TimeDisplayTest, ShowsNothingBeforeTheFirstCountdown) {
  EXPECT_EQ(display_->text(), QString());
  EXPECT_FALSE(display_->Warning());
  EXPECT_EQ(display_->accessibleName(), QStringLiteral("Time left"));
}

TEST_F(TimeDisplayTest, DigitsAndColoursThroughACountdown) {
  const QColor normalBar = BarColour();
  const QColor normalDigits = DigitsColour();
  ASSERT_NE(normalBar, TimeDisplay::WarningColour());
  ASSERT_NE(normalDigits, TimeDisplay::WarningColour());

  display_->SetRange(0, 60);
  display_->SetPosition(60);
  EXPECT_EQ(bar_->maximum(), 60);
  struct Step {
    int seconds;
    const char* text;
    bool warning;
  };
  for (const Step& step : {Step{60, "60 s", false}, Step{42, "42 s", false}, Step{11, "11 s", false},
                           Step{10, "10 s", true}, Step{1, "1 s", true}, Step{0, "0 s", true}}) {
    display_->SetPosition(step.seconds);
    EXPECT_EQ(bar_->value(), step.seconds);
    EXPECT_EQ(display_->text(), QString::fromUtf8(step.text));
    // Named by the seconds, so that a screen reader hears them.
    EXPECT_EQ(display_->accessibleName(), QStringLiteral("%1 second%2 left").arg(step.seconds).arg(step.seconds == 1 ? "" : "s"));
    EXPECT_EQ(display_->Warning(), step.warning) << step.seconds;
    EXPECT_EQ(BarColour(), step.warning ? TimeDisplay::WarningColour() : normalBar) << step.seconds;
    EXPECT_EQ(DigitsColour(), step.warning ? TimeDisplay::WarningColour() : normalDigits) << step.seconds;
    EXPECT_EQ(display_->font().bold(), step.warning);
  }

  // The next game's countdown starts in the normal colours again.
  display_->SetRange(0, 60);
  display_->SetPosition(60);
  EXPECT_FALSE(display_->Warning());
  EXPECT_EQ(BarColour(), normalBar);
  EXPECT_EQ(DigitsColour(), normalDigits);
}

TEST_F(TimeDisplayTest, TheDigitsMoveDownWithTheTopOfTheFill) {
  window_.show();
  display_->SetRange(0, 60);
  display_->SetPosition(60);
  EXPECT_GT(display_->x(), bar_->geometry().right());
  EXPECT_GE(display_->width(), display_->sizeHint().width());
  EXPECT_EQ(display_->y(), bar_->y());  // at the top, within the bar's height

  display_->SetPosition(30);
  EXPECT_NEAR(Level(), 0.5, 0.01);
  display_->SetPosition(15);
  EXPECT_NEAR(Level(), 0.75, 0.01);
  display_->SetPosition(0);
  EXPECT_EQ(display_->geometry().bottom(), bar_->geometry().bottom());

  // A taller bar (the solutions list shown) takes the digits with it.
  display_->SetPosition(30);
  bar_->resize(bar_->width(), 200);
  EXPECT_NEAR(Level(), 0.5, 0.01);
  bar_->move(150, 20);
  EXPECT_GT(display_->x(), bar_->geometry().right());
  EXPECT_NEAR(Level(), 0.5, 0.01);
}

// The countdown's calls come from the game thread, through the port.
TEST_F(TimeDisplayTest, ThePortFeedsBarAndDigitsFromAWorker) {
  WindowInvoker invoker(window_);
  QtTimePort port(*display_, invoker);
  std::atomic<bool> finished{false};
  std::thread worker([&] {
    port.SetRange(0, 60);
    port.SetPosition(60);
    port.SetPosition(7);
    finished = true;
  });
  ASSERT_TRUE(ProcessEventsUntil([&] { return finished.load(); })) << "the worker's time calls";
  worker.join();
  EXPECT_EQ(bar_->maximum(), 60);
  EXPECT_EQ(bar_->value(), 7);
  EXPECT_EQ(display_->text(), QStringLiteral("7 s"));
  EXPECT_TRUE(display_->Warning());

  invoker.Stop();
  port.SetPosition(5);  // after delivery has stopped: no effect
  EXPECT_EQ(display_->text(), QStringLiteral("7 s"));
}

}  // namespace
}  // namespace App
