// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameRig.h"

#include <atomic>

#include "support/RealTimeLimit.h"

namespace TestSupport {

// Lets a test play a whole game by making the driver's calls on the fake window thread. Controls
// gathers the fakes into the struct that Attach builds the driver from, and the actions then go
// through window.Run, which returns only when its task is done, so their lambdas can capture
// locals by reference and hand back results. Attach must come before the actions, as they use
// driver_ unchecked.
GameRig::GameRig()
    : bar(&window, &clock),
      expression(&window, &clock),
      reported(&window, &clock),
      done(&window, &clock),
      inputStatus(&window, &clock),
      cpuStatus(&window, &clock),
      solutions(&window, &clock),
      host(window, &clock) {
  for (auto& button : buttons) button = std::make_unique<FakeButton>(&window, &clock);
}

GameRig::~GameRig() {
  // Shutdown leaves driver_ set, so a test that has shut down already gets a second shutdown here,
  // and the driver has to accept that.
  if (driver_) Shutdown();
  driver_.reset();
}

// The pointers lead to the rig's own members, so the result must not outlive the rig.
Game::GameControls GameRig::Controls() {
  Game::GameControls controls;
  for (int i = 0; i < Game::kButtonCount; ++i) controls.numberButtons[i] = buttons[i].get();
  controls.progressBar = &bar;
  controls.expressionEdit = &expression;
  controls.reportedEdit = &reported;
  controls.doneButton = &done;
  controls.inputStatus = &inputStatus;
  controls.dialogHost = &host;
  controls.matchView = &matchView;
  controls.sessionView = &sessionView;
  controls.practiceView = &practiceView;
  controls.cpuStatus = &cpuStatus;
  controls.usedNumbers = &usedNumbers;
  return controls;
}

void GameRig::Attach(Game::Solver& solver) {
  if (driver_) FailHard("GameRig::Attach called twice");
  driver_ = std::make_unique<Game::GameDriver>(Controls(), solver, clock, match);
  host.SetGameEndedHandler([this] { driver_->OnGameEnded(); });
}

void GameRig::PlayerDrawsNext() {
  window.Run([this] { driver_->SetNextDrawByPlayer(true); });
}

Game::NextGameNotice GameRig::ChooseNextGame(const Game::FirstGame& game) {
  Game::NextGameNotice notice;
  window.Run([&] { notice = driver_->ChooseNextGame(game); });
  return notice;
}

void GameRig::Start() {
  window.Run([this] { driver_->StartGame(); });
}

void GameRig::Done() {
  window.Run([this] { driver_->OnDone(); });
}

bool GameRig::CloseRequest() {
  bool closeNow = false;
  window.Run([&] { closeNow = driver_->OnCloseRequest(); });
  return closeNow;
}

void GameRig::SetPractice(bool on) {
  window.Run([this, on] { driver_->SetPractice(on); });
}

void GameRig::Hint() {
  window.Run([this] { driver_->OnHint(); });
}

void GameRig::Reveal() {
  window.Run([this] { driver_->OnReveal(); });
}

void GameRig::Pause() {
  window.Run([this] { driver_->Pause(); });
}

void GameRig::Resume() {
  window.Run([this] { driver_->Resume(); });
}

void GameRig::Click() {
  window.Run([this] { driver_->OnNumberClicked(); });
}

bool GameRig::TypeExpression(const std::u16string& text) {
  bool typed = false;
  window.Run([&] {
    typed = expression.Type(text);
    // Reported within the same window task as the typing, and only if the edit took the text.
    if (typed) driver_->OnExpressionChanged();
  });
  return typed;
}

bool GameRig::TypeReported(const std::u16string& text) {
  bool typed = false;
  // Unlike TypeExpression, the driver is not told of this change.
  window.Run([&] { typed = reported.Type(text); });
  return typed;
}

void GameRig::Shutdown() {
  // As the window goes away, the game shuts down on the window thread, though never
  // inside the end-of-game handler, whose caller that shutdown joins: a results
  // dialog that is up closes with "No" (delivery stops), and the shutdown follows
  // once the handler has returned.
  std::atomic<bool> finished{false};
  window.Run([this, &finished] {
    if (host.Delivering()) host.StopDelivery();
    // This task may run after window.Run has returned. The wait below keeps finished alive until
    // the task has set it.
    host.RunOutsideDelivery([this, &finished] {
      driver_->Shutdown();
      finished.store(true);
    });
  });
  WaitUntil([&] { return finished.load(); }, "the game has shut down");
}

uint32_t GameRig::StopAllButtons(uint32_t rollMs) {
  for (int i = 0; i < Game::kButtonCount; ++i) {
    clock.StepBy(rollMs, 1);
    // The step may have woken the game thread, so the click waits until it sleeps again. With
    // rollMs at 200, seven buttons take 1400 ms of steps, plus the closing kRollPauseMs.
    clock.WaitForSleepers(1);
    Click();
  }
  clock.StepBy(Game::NumberDrawer::kRollPauseMs, 1);
  return clock.NowMs();
}

std::array<std::string, Game::kButtonCount> GameRig::ButtonTexts() const {
  std::array<std::string, Game::kButtonCount> texts;
  for (int i = 0; i < Game::kButtonCount; ++i) texts[i] = buttons[i]->Text();
  return texts;
}

}  // namespace TestSupport
