#pragma once
// The main dialog: the number buttons, the expression and reported-value edits, Done,
// the status lines, the vertical time bar and the solutions list that the check box
// shows and hides. It owns the game and forwards the window's events to it.
//
// The close button is a close request to the game (a draw under way is played out);
// a second one closes at once, as do Escape and Enter outside the edits and push
// buttons. Before any widget goes away the game is shut down, so no worker thread
// outlives the dialog's controls.

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

#include "app/WindowInvoker.h"
#include "game/Clock.h"
#include "game/Ports.h"
#include "game/Solver.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace Game {
class GameDriver;
}

namespace App {

class CMathEdit;
class MatchKeeper;
class QtButtonPort;
class QtDialogHost;
class QtEditPort;
class QtLabelPort;
class QtListPort;
class QtPlotPort;
class QtTimePort;
class SearchPlot;
class TimeDisplay;

class CReckoraDlg : public QDialog {
  Q_OBJECT

 public:
  // Builds the computer player on the dialog's CPU status line, solutions list and
  // search plot.
  using SolverFactory = std::function<std::unique_ptr<Game::Solver>(
      Game::LabelPort& statusText, Game::ListPort& solutionsList, Game::PlotPort& plot)>;

  // The clock outlives the dialog. The first game starts at once (its worker waits
  // for the event loop to run).
  CReckoraDlg(Game::Clock& clock, const SolverFactory& makeSolver, QWidget* parent = nullptr);
  ~CReckoraDlg() override;

  // Shows the list if it is hidden, hides it otherwise; moves the CPU status line and
  // the check box and resizes the time bar and the dialog by the list's height. The
  // search plot comes and goes with the list, in a column of its own on the right.
  // A dialog that grows moves up (and left) as far as it must to stay on the screen.
  void ToggleSolutionsPanel();
  bool SolutionsShown() const { return solutionsShown_; }

  // Stops delivery to the window and ends the game's threads. Idempotent.
  void ShutdownGame();

 public slots:
  void reject() override;  // Escape: closes at once

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  void ConnectControls();
  void RequestClose();
  void RequestFinish();
  void FinishIfRequested();
  void OnGameEnded();

  // Controls, owned by the dialog as their parent.
  std::array<QPushButton*, 7> numberButtons_{};
  QProgressBar* progressBar_ = nullptr;
  CMathEdit* expressionEdit_ = nullptr;
  QLineEdit* reportedEdit_ = nullptr;
  QPushButton* doneButton_ = nullptr;
  QTreeWidget* solutionsList_ = nullptr;
  QLabel* inputStatus_ = nullptr;
  QLabel* cpuStatus_ = nullptr;
  QCheckBox* solutionsCheck_ = nullptr;
  TimeDisplay* timeDisplay_ = nullptr;
  SearchPlot* searchPlot_ = nullptr;
  int plotColumn_ = 0;  // the width the plot adds to the dialog

  bool solutionsShown_ = true;  // as the template has it; the constructor hides it
  bool finishRequested_ = false;
  bool finished_ = false;
  bool shutDown_ = false;

  // Destroyed in reverse: the game first, the ports after it, the invoker last.
  WindowInvoker invoker_;
  std::array<std::unique_ptr<QtButtonPort>, 7> buttonPorts_;
  std::unique_ptr<QtTimePort> progressPort_;
  std::unique_ptr<QtEditPort> expressionPort_;
  std::unique_ptr<QtEditPort> reportedPort_;
  std::unique_ptr<QtButtonPort> donePort_;
  std::unique_ptr<QtLabelPort> inputStatusPort_;
  std::unique_ptr<QtLabelPort> cpuStatusPort_;
  std::unique_ptr<QtListPort> solutionsPort_;
  std::unique_ptr<QtPlotPort> plotPort_;
  std::unique_ptr<QtDialogHost> dialogHost_;
  std::unique_ptr<Game::Solver> solver_;
  std::unique_ptr<Game::GameDriver> driver_;
  MatchKeeper* match_ = nullptr;  // a child: the menu bar, the status line, the score
};

}  // namespace App
