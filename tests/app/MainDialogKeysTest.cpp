// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the main window in every phase of a game, through the real dialog: one
// case per phase and key, each key pressed once with the focus on the solutions check
// box (no push button has it, so Enter closes where it is let through), and what it did
// seen from the window: closed, toggled the list, paused or resumed, showed a hint step,
// chose the daily puzzle, or nothing at all. The moments of the answer have rows of
// their own: the input's first moment, and the reported value's edit with both edits
// empty (where Enter says what it needs) or with an answer typed (where it is Done).
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <array>
#include <string>

#include "MainDialogFixture.h"
#include "app/CoreTexts.h"
#include "game/KeyTable.h"

namespace App {
namespace {

using Game::Key;

// The settings in which a key is pressed (a practice draw answers in CountingDown too,
// and has no pause but hints).
enum class Moment {
  Drawing,        // the first game's, at once
  PlayerDrawing,  // the second game's, stopped by the player
  CountingDown,
  InputOpening,  // the countdown's first moment, as the input has just opened
  EmptyAnswer,   // the countdown, both edits empty, the reported value's edit in focus
  AnswerTyped,   // the countdown, an answer typed, the reported value's edit in focus
  GivingUp,      // the countdown, both edits empty, Done in focus
  GivingUpOpening,  // the input's first moment, Done in focus
  PracticeAnswer,
  Paused,
  AfterDone,
  AtTheDeadline,
  Results,
  Closing
};

enum class Effect {
  Nothing,
  Closes,
  TogglesTheList,
  Pauses,
  Resumes,
  ShowsAHint,
  ChoosesTheDaily,
  TellsWhatEnterNeeds,  // the status line says so, and the answer stays open
  CommitsTheAnswer,     // Done is pressed
};

// What each key does, in Key's order: Enter, keypad Enter, Space, Escape, P, Pause, H, Ctrl+D.
struct Row {
  Moment moment;
  const char* name;
  std::array<Effect, Game::kKeys.size()> effects;
};

constexpr Effect N = Effect::Nothing;
constexpr Effect C = Effect::Closes;
constexpr Effect L = Effect::TogglesTheList;
constexpr Effect D = Effect::ChoosesTheDaily;
constexpr Effect T = Effect::TellsWhatEnterNeeds;

const Row kRows[] = {
    {Moment::Drawing, "Drawing", {C, C, L, C, N, N, N, D}},
    // The player stops the numbers (Enter on the rolling one): Enter elsewhere closes.
    {Moment::PlayerDrawing, "PlayerDrawing", {C, C, L, C, N, N, N, D}},
    {Moment::CountingDown, "CountingDown", {C, C, L, C, Effect::Pauses, Effect::Pauses, N, D}},
    // Keys of the game before, as the next one's input opens: Enter neither closes nor
    // goes on to the answer.
    {Moment::InputOpening, "InputOpening", {N, N, L, C, Effect::Pauses, Effect::Pauses, N, D}},
    // In the reported value's edit (which takes digits only): with nothing typed Enter
    // gives no empty answer; with an answer it is Done.
    {Moment::EmptyAnswer, "EmptyAnswer", {T, T, N, C, Effect::Pauses, Effect::Pauses, N, D}},
    {Moment::AnswerTyped,
     "AnswerTyped",
     {Effect::CommitsTheAnswer, Effect::CommitsTheAnswer, N, C, Effect::Pauses, Effect::Pauses, N, D}},
    // Enter or Space on Done itself gives up, as a click does.
    {Moment::GivingUp,
     "GivingUp",
     {Effect::CommitsTheAnswer, Effect::CommitsTheAnswer, Effect::CommitsTheAnswer, C, Effect::Pauses, Effect::Pauses, N,
      D}},
    // In the input's first moment Enter on Done is still the game before's; Space is
    // not held, and gives up.
    {Moment::GivingUpOpening,
     "GivingUpOpening",
     {N, N, Effect::CommitsTheAnswer, C, Effect::Pauses, Effect::Pauses, N, D}},
    // The check box is hidden in a practice draw: nothing in focus takes a Space.
    {Moment::PracticeAnswer, "PracticeAnswer", {C, C, N, C, N, N, Effect::ShowsAHint, D}},
    {Moment::Paused, "Paused", {N, N, N, C, Effect::Resumes, Effect::Resumes, N, D}},
    {Moment::AfterDone, "AfterDone", {N, N, N, C, N, N, N, D}},
    // The time is up and the results are on their way: a key typed by habit neither
    // closes the window after the results nor does anything else; Escape closes at once.
    {Moment::AtTheDeadline, "AtTheDeadline", {N, N, N, C, N, N, N, D}},
    // Keys that reach the main window while the results dialog is up.
    {Moment::Results, "Results", {N, N, N, C, N, N, N, N}},
    // A close request during the draw lets the game be played out.
    {Moment::Closing, "Closing", {C, C, L, C, N, N, N, N}},
};

struct KeyCase {
  Row row;
  Key key;
};

// What the window shows, to see what a key did.
struct Seen {
  bool finished = false;
  bool listShown = false;
  bool paused = false;
  QString steps;
  bool daily = false;
  QString notice;
  bool doneEnabled = false;
};

class MainDialogKeysTest : public MainDialogFixture, public testing::WithParamInterface<KeyCase> {
 protected:
  static constexpr const char* kGo = "MainDialogKeysTest:Go";

  QAction* Item(const char* name) const { return dialog_->findChild<QAction*>(QString::fromLatin1(name)); }

  Seen Look() const {
    Seen seen;
    seen.finished = finished_;
    if (finished_) return seen;
    seen.listShown = dialog_->SolutionsShown();
    seen.paused = Item("pauseAction")->isChecked();
    seen.steps = dialog_->findChild<QLabel*>(QStringLiteral("practiceSteps"))->text();
    seen.daily = Item("dailyPuzzleAction")->isChecked();
    seen.notice = dialog_->findChild<QStatusBar*>()->currentMessage();
    seen.doneEnabled = Find<QPushButton>(kIdDoneButton)->isEnabled();
    return seen;
  }

  void Reach(Moment moment) {
    switch (moment) {
      case Moment::Drawing:
        // The first game's thread draws, held at its first window call until the event
        // loop runs.
        Open(searchUntilStopped_);
        dialog_->show();
        break;
      case Moment::PlayerDrawing: {
        ASSERT_NO_FATAL_FAILURE(OpenAndWaitForInput(instant_));
        ResultsWatcher watcher(/*answerYes=*/true, nullptr);
        QTest::mouseClick(Find<QPushButton>(kIdDoneButton), Qt::LeftButton);
        ASSERT_TRUE(RunTimeUntil([&] { return watcher.Dialogs().size() == 1; })) << "the first game's results";
        ASSERT_TRUE(ProcessEventsUntil([&] { return Find<QPushButton>(kIdNumber0)->isEnabled(); }))
            << "the first number to roll";
        break;
      }
      case Moment::CountingDown:
        ASSERT_NO_FATAL_FAILURE(OpenAndWaitForTheSearch());
        break;
      case Moment::InputOpening:
      case Moment::GivingUpOpening:
        // As the fixture opens it, without passing the input's first moment.
        Open(searchUntilStopped_);
        dialog_->show();
        ASSERT_TRUE(ProcessEventsUntil([&] { return CountdownSleepsOnItsFirstSecond(clock_); }))
            << "the countdown to sleep on its first second";
        ASSERT_TRUE(ProcessEventsUntil([&] { return searchUntilStopped_.Searching(); })) << "the search to start";
        clock_.AdvanceBy(Game::AnswerKeys::kOpeningMs - 1);
        break;
      case Moment::EmptyAnswer:
      case Moment::GivingUp:
        ASSERT_NO_FATAL_FAILURE(OpenAndWaitForTheSearch());
        break;
      case Moment::AnswerTyped:
        ASSERT_NO_FATAL_FAILURE(OpenAndWaitForTheSearch());
        QTest::keyClicks(Find<QLineEdit>(kIdExpressionEdit), QStringLiteral("2 + 3"));
        QTest::keyClicks(Find<QLineEdit>(kIdReportedEdit), QStringLiteral("5"));
        break;
      case Moment::PracticeAnswer:
        ASSERT_NO_FATAL_FAILURE(OpenAndReachPractice());
        break;
      case Moment::Paused:
        ASSERT_NO_FATAL_FAILURE(OpenAndWaitForTheSearch());
        Item("pauseAction")->trigger();
        ASSERT_TRUE(Item("pauseAction")->isChecked());
        break;
      case Moment::AfterDone:
        ASSERT_NO_FATAL_FAILURE(OpenAndWaitForTheSearch());
        QTest::mouseClick(Find<QPushButton>(kIdDoneButton), Qt::LeftButton);
        break;
      case Moment::AtTheDeadline:
        // The game thread is held once the answer is taken, before the results go to
        // the window.
        GaSyncPoint::Hold("GameDriver::RunGame:AnswerTaken", kGo);
        ASSERT_NO_FATAL_FAILURE(OpenAndWaitForInput(instant_));
        ASSERT_TRUE(RunTimeUntil([] { return GaSyncPoint::Arrivals("GameDriver::RunGame:AnswerTaken") > 0; }))
            << "the time to run out";
        break;
      case Moment::Results:
        ASSERT_NO_FATAL_FAILURE(OpenAndWaitForInput(instant_));
        break;
      case Moment::Closing:
        Open(searchUntilStopped_);
        dialog_->show();
        dialog_->close();
        break;
    }
  }

  void Press(Moment moment, Key key) {
    // In a practice draw the check box makes way for the computer's line: the dialog
    // itself takes the focus, which is no push button either.
    QWidget* check = Find<QCheckBox>(kIdSolutionsCheck);
    if (check->isHidden()) check = dialog_.get();
    if (moment == Moment::EmptyAnswer || moment == Moment::AnswerTyped) check = Find<QLineEdit>(kIdReportedEdit);
    if (moment == Moment::GivingUp || moment == Moment::GivingUpOpening) check = Find<QPushButton>(kIdDoneButton);
    // The window's shortcuts (P, H, Ctrl+D) are the active window's.
    dialog_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get())) << "the window to be active";
    check->setFocus();
    const Qt::Key qtKey = key == Key::Enter         ? Qt::Key_Return
                          : key == Key::KeypadEnter ? Qt::Key_Enter
                          : key == Key::Space       ? Qt::Key_Space
                          : key == Key::Escape      ? Qt::Key_Escape
                          : key == Key::P           ? Qt::Key_P
                          : key == Key::PauseKey    ? Qt::Key_Pause
                          : key == Key::H           ? Qt::Key_H
                                                    : Qt::Key_D;
    const Qt::KeyboardModifiers modifiers = key == Key::KeypadEnter ? Qt::KeypadModifier
                                            : key == Key::CtrlD     ? Qt::ControlModifier
                                                                    : Qt::NoModifier;
    QTest::keyClick(check, qtKey, modifiers);
  }

  // The second game has begun: the player's draw rolls its first button, or the day's
  // puzzle (chosen by Ctrl+D) is drawn at once and takes the answer.
  bool NextGameDraws() const {
    return Find<QPushButton>(kIdNumber0)->isEnabled() || Find<QLineEdit>(kIdExpressionEdit)->isEnabled();
  }

  static void ExpectEffect(Effect effect, const Seen& before, const Seen& after) {
    EXPECT_EQ(after.finished, effect == Effect::Closes) << "closed";
    if (after.finished) return;
    EXPECT_EQ(after.listShown != before.listShown, effect == Effect::TogglesTheList) << "the list toggled";
    EXPECT_EQ(!before.paused && after.paused, effect == Effect::Pauses) << "paused";
    EXPECT_EQ(before.paused && !after.paused, effect == Effect::Resumes) << "resumed";
    EXPECT_EQ(after.steps != before.steps, effect == Effect::ShowsAHint) << "a hint shown";
    EXPECT_EQ(after.daily != before.daily, effect == Effect::ChoosesTheDaily) << "the daily puzzle chosen";
    const QString needs = MessageText({Game::MessageKind::EnterNeedsAnswer, 0});
    EXPECT_EQ(after.notice == needs && before.notice != needs, effect == Effect::TellsWhatEnterNeeds)
        << "the status line: " << after.notice.toStdString();
    EXPECT_EQ(before.doneEnabled && !after.doneEnabled && !after.paused, effect == Effect::CommitsTheAnswer)
        << "the answer committed";
  }
};

TEST_P(MainDialogKeysTest, DoesWhatTheTableSaysInThePhase) {
  if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
  const KeyCase c = GetParam();
  const Effect effect = c.row.effects[static_cast<std::size_t>(c.key)];
  ASSERT_NO_FATAL_FAILURE(Reach(c.row.moment));

  if (c.row.moment == Moment::Results) {
    // The key comes while the results dialog is up; what it did shows once they are
    // answered "Yes" and the next game has begun.
    ResultsWatcher watcher(/*answerYes=*/true, nullptr);
    Seen before;
    watcher.beforeAnswer = [&] {
      before = Look();
      ASSERT_NO_FATAL_FAILURE(Press(c.row.moment, c.key));
    };
    QTest::mouseClick(Find<QPushButton>(kIdDoneButton), Qt::LeftButton);
    ASSERT_TRUE(RunTimeUntil([&] { return watcher.Dialogs().size() == 1; })) << "the results";
    QCoreApplication::processEvents();
    ExpectEffect(effect, before, Look());
    if (effect != Effect::Closes) {
      ASSERT_TRUE(ProcessEventsUntil([&] { return finished_ || NextGameDraws(); })) << "the next game to draw";
      EXPECT_FALSE(finished_) << "a key held while the results showed closes nothing later";
    }
    return;
  }

  const Seen before = Look();
  ASSERT_NO_FATAL_FAILURE(Press(c.row.moment, c.key));
  // A hold at the deadline ends before the window serves the key's work: a close joins
  // the game thread.
  if (c.row.moment == Moment::AtTheDeadline) GaSyncPoint::Reach(kGo);
  if (c.row.moment == Moment::AtTheDeadline && effect != Effect::Closes) {
    // Before the results, nothing the key did shows; the results then show, and "Yes"
    // goes on to the next game with the window open.
    const Seen atTheDeadline = Look();
    ResultsWatcher watcher(/*answerYes=*/true, nullptr);
    ASSERT_TRUE(RunTimeUntil([&] { return watcher.Dialogs().size() == 1 || finished_; })) << "the results";
    EXPECT_EQ(watcher.Dialogs().size(), 1u);
    ASSERT_TRUE(ProcessEventsUntil([&] { return finished_ || NextGameDraws(); })) << "the next game to draw";
    ExpectEffect(effect, before, atTheDeadline);
    EXPECT_FALSE(finished_) << "the key was kept and closed the window after the results";
    return;
  }
  QCoreApplication::processEvents();
  ExpectEffect(effect, before, Look());
  if (effect == Effect::Closes) {
    ASSERT_TRUE(ProcessEventsUntil([&] { return finished_; }));
  }
}

std::vector<KeyCase> AllKeyCases() {
  std::vector<KeyCase> cases;
  for (const Row& row : kRows) {
    for (const Key key : Game::kKeys) cases.push_back({row, key});
  }
  return cases;
}

std::string KeyCaseName(const testing::TestParamInfo<KeyCase>& info) {
  return std::string(info.param.row.name) + "_" + std::string(Game::KeyName(info.param.key));
}

INSTANTIATE_TEST_SUITE_P(EveryPhase, MainDialogKeysTest, testing::ValuesIn(AllKeyCases()), KeyCaseName);

}  // namespace
}  // namespace App
