// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <atomic>
#include <chrono>
#include <thread>

#include "WindowTestSupport.h"
#include "app/QtControlPorts.h"
#include "app/QtDialogHost.h"
#include "app/QtDisplayPorts.h"
#include "app/TimeDisplay.h"
#include "app/WindowInvoker.h"
#include "engine/GaSyncPoint.h"
#include "game/Verdict.h"

namespace App {
namespace {

// Where a worker's call has been queued and the worker is about to wait for it.
constexpr const char* kQueued = "WindowInvoker::Run:Queued";

// Calls the control ports and the dialog host from a second thread while the test's own thread
// acts as the window thread. Such a call is queued through the shared invoker and holds its caller
// until the window thread has run it or delivery is stopped. The tests therefore either process
// events until the other thread reports that it is done, or stop delivery and check that nothing
// queued takes effect afterwards. The second thread is joined before results are compared.
class QtPortsTest : public testing::Test {
 protected:
  GaSyncPoint::Scope syncPoints_;
  QDialog window_;
  // The order of these members matters: the invoker is built from the window and the host from
  // both. C++ destroys them in reverse, so the window goes last.
  WindowInvoker invoker_{window_};
  QtDialogHost host_{window_, invoker_};
};

TEST_F(QtPortsTest, ControlsChangeOnTheWindowThreadForAWorker) {
  auto* button = new QPushButton(&window_);
  auto* edit = new QLineEdit(&window_);
  auto* bar = new QProgressBar(&window_);
  // The port drives the TimeDisplay, which was given the bar, so range and position are checked on
  // the bar itself.
  auto* time = new TimeDisplay(*bar, &window_);
  auto* label = new QLabel(&window_);
  QtButtonPort buttonPort(*button, invoker_);
  QtLabelPort labelPort(*label, invoker_);
  QtEditPort editPort(*edit, invoker_);
  QtTimePort barPort(*time, invoker_);
  edit->setText(QStringLiteral(u"7\u00d73"));

  std::atomic<bool> finished{false};
  std::u16string read;
  std::thread worker([&] {
    buttonPort.SetText("100");
    buttonPort.SetEnabled(false);
    editPort.SetEnabled(false);
    // Read after the edit was disabled and before its text is replaced, so it must give the text
    // set at the start. A plain string is enough for the result: the window thread looks at it
    // only after the join.
    read = editPort.GetText();
    editPort.SetText("(25 + 3) * 4");
    barPort.SetRange(0, 60);
    barPort.SetPosition(42);
    labelPort.Show({Game::MessageKind::InputSyntaxError, 3});  // worded by the window
    finished = true;
  });
  // Joining straight away would deadlock, since the worker waits for this thread to serve its
  // calls. Events are processed until the flag is set, and only then is the join sure to end.
  ASSERT_TRUE(ProcessEventsUntil([&] { return finished.load(); })) << "the worker's port calls";
  worker.join();
  EXPECT_EQ(button->text(), QStringLiteral("100"));
  EXPECT_FALSE(button->isEnabled());
  EXPECT_FALSE(edit->isEnabled());
  EXPECT_EQ(read, u"7\u00d73");  // UTF-16 as the edit holds it
  EXPECT_EQ(edit->text(), QStringLiteral("(25 + 3) * 4"));
  EXPECT_EQ(bar->maximum(), 60);
  EXPECT_EQ(bar->value(), 42);
  EXPECT_EQ(label->text(), QStringLiteral("Input: Syntax error at (3)!"));
}

TEST_F(QtPortsTest, TheListTakesABlockOfRowsAtTheTopInOneCall) {
  auto* list = new QTreeWidget(&window_);
  list->setColumnCount(2);
  QtListPort port(*list, invoker_);
  // Called on the window thread with no events being processed, so the rows must be in the list on
  // return. Were they inserted later, the counter below would count them too.
  port.InsertBlockAtTop({{Game::MessageKind::GenerationHeading, 0}, {{"( 1+2 )", 0.5f}}});

  // The model signals once per insertion, whatever the number of rows. The worker's heading and
  // two rows must give 1; inserted one by one they would give 3.
  int windowCalls = 0;
  QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, [&] { ++windowCalls; });
  std::atomic<bool> finished{false};
  std::thread worker([&] {
    port.InsertBlockAtTop(
        {{Game::MessageKind::GenerationHeading, 7}, {{"( 5*100 )", 1.0f}, {"( 5+100 )", 0.2f}}});
    finished = true;
  });
  ASSERT_TRUE(ProcessEventsUntil([&] { return finished.load(); })) << "the worker's block";
  worker.join();
  EXPECT_EQ(windowCalls, 1);
  ASSERT_EQ(list->topLevelItemCount(), 5);
  // The newer block stands above the older one, but inside a block the heading comes first and the
  // rows keep their order: 3 + 2 = 5 rows. Values get two decimals and a leading blank here, so
  // 0.2f reads " 0.20".
  const char* expected[5][2] = {{"---- Generation 7 ----", ""},
                                {"( 5*100 )", " 1.00"},
                                {"( 5+100 )", " 0.20"},
                                {"---- Generation 0 ----", ""},
                                {"( 1+2 )", " 0.50"}};
  for (int row = 0; row < 5; ++row) {
    EXPECT_EQ(list->topLevelItem(row)->text(0).toStdString(), expected[row][0]) << row;
    EXPECT_EQ(list->topLevelItem(row)->text(1).toStdString(), expected[row][1]) << row;
  }

  port.DeleteAllRows();
  EXPECT_EQ(list->topLevelItemCount(), 0);
}

TEST_F(QtPortsTest, StopDeliveryReleasesAWorkerWaitingInAPortCall) {
  // Without sync points there is no telling when the worker's call has been queued, and the stop
  // could come before it.
  if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
  auto* label = new QLabel(QStringLiteral("CPU Status:"), &window_);
  auto* list = new QTreeWidget(&window_);
  QtLabelPort labelPort(*label, invoker_);
  QtListPort listPort(*list, invoker_);
  std::atomic<int> returned{0};
  // The engine's notification thread, blocked until the window thread serves it.
  std::thread worker([&] {
    labelPort.Show({Game::MessageKind::CpuSolving, 0});
    ++returned;
    listPort.InsertBlockAtTop({{Game::MessageKind::GenerationHeading, 1}, {}});  // after the stop: at once
    ++returned;
  });
  // From here the first call is in the queue, and this thread has processed no events, so the
  // worker cannot have got past it.
  GaSyncPoint::AwaitPass(kQueued);
  ASSERT_EQ(returned, 0);

  host_.StopDelivery();  // without serving the window thread's queue
  // Joined without processing events, so only the stop can have released the worker.
  worker.join();
  EXPECT_EQ(returned, 2);
  // Gives anything left in the queue its chance to run: the released call must not change the
  // label late.
  QCoreApplication::processEvents();
  EXPECT_EQ(label->text(), QStringLiteral("CPU Status:"));
  EXPECT_EQ(list->topLevelItemCount(), 0);
}

TEST_F(QtPortsTest, StopDeliveryReleasesTheGameThreadWaitingForTheEndOfGame) {
  if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
  int handled = 0;
  host_.SetGameEndedHandler([&] { ++handled; });
  std::atomic<bool> returned{false};
  std::thread game([&] {
    host_.DeliverGameEnded();
    returned = true;
  });
  GaSyncPoint::AwaitPass(kQueued);
  ASSERT_FALSE(returned);
  host_.StopDelivery();
  game.join();
  // The same check for the host: a handler call still in the queue would run now and raise handled
  // to 1.
  QCoreApplication::processEvents();
  EXPECT_EQ(handled, 0);
  EXPECT_EQ(host_.ShowResults(Game::Verdict{}), Game::ResultsAnswer::No);  // shows nothing now
}

TEST_F(QtPortsTest, TheEndOfGameRunsOnTheWindowThreadWhileTheGameThreadWaits) {
  const std::thread::id window = std::this_thread::get_id();
  std::thread::id ranOn;
  bool deliveringInside = false;
  // Delivering is read inside the handler because it holds only during the delivery; after the
  // join it must be false again.
  host_.SetGameEndedHandler([&] {
    ranOn = std::this_thread::get_id();
    deliveringInside = host_.Delivering();
  });
  std::atomic<bool> returned{false};
  std::thread game([&] {
    host_.DeliverGameEnded();
    returned = true;
  });
  ASSERT_TRUE(ProcessEventsUntil([&] { return returned.load(); })) << "the game thread to be released";
  game.join();
  EXPECT_EQ(ranOn, window);
  EXPECT_TRUE(deliveringInside);
  EXPECT_FALSE(host_.Delivering());
}

}  // namespace
}  // namespace App
