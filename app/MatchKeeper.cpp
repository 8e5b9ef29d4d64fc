/*
 * Carries the match from game to game: a finished game is recorded in the board, the score and any
 * save failure appear in the status line, and the solver gets the level for the next game. The
 * constructor connects the menu's signals to the handlers here. A strength choice goes to the
 * board at once but reaches the solver only in GameEnded(). Statistics and the two notes delete
 * themselves when closed; their QPointers then turn null, and the next request builds a new
 * window.
 */
#include "app/MatchKeeper.h"

#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QWidget>

#include "ReckoraVersion.h"
#include "app/DialogUnits.h"
#include "app/MainMenu.h"
#include "app/StatisticsWindow.h"
#include "app/WindowFrame.h"

namespace App {
namespace {

// A small window of text beside the main window, not modal: the game goes on.
QWidget* ShowNote(QWidget& parent, const QString& title, const QString& text, const QString& name) {
  auto* box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Close, &parent);
  box->setObjectName(name);
  box->setAccessibleName(title);
  box->setTextFormat(Qt::RichText);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  box->show();
  return box;
}

}  // namespace

// board_ is built over store_, so store_ has to stay declared before it in the class.
MatchKeeper::MatchKeeper(QWidget& window, Game::Solver& solver, std::function<void()> quit)
    : QObject(&window), window_(window), solver_(solver), board_(store_) {
  menu_ = new MainMenu(window, board_.ChosenLevel());
  connect(menu_, &MainMenu::statisticsRequested, this, [this] { ShowStatistics(); });
  connect(menu_, &MainMenu::quitRequested, this, [quit = std::move(quit)] { quit(); });
  connect(menu_, &MainMenu::strengthChosen, this, &MatchKeeper::ChooseStrength);
  connect(menu_, &MainMenu::howToPlayRequested, this, &MatchKeeper::ShowHowToPlay);
  connect(menu_, &MainMenu::aboutRequested, this, &MatchKeeper::ShowAbout);

  status_ = new QStatusBar(&window);
  status_->setObjectName(QStringLiteral("statusLine"));
  status_->setAccessibleName(tr("Status line"));
  status_->setSizeGripEnabled(false);
  // The line keeps the template's margin at both sides, like the controls above it.
  const int margin = DialogUnits(window.font()).ToPixelsX(7);
  status_->setContentsMargins(margin, 0, margin, 0);
  score_ = new QLabel(status_);
  score_->setObjectName(QStringLiteral("matchScore"));
  score_->setAccessibleName(tr("Match score"));
  // A permanent widget stays visible while showMessage() puts up a text; a normal one would be
  // hidden.
  status_->addPermanentWidget(score_);
  ShowScore();

  frame_ = new WindowFrame(window, menu_->Bar(), *status_);
  solver_.SetLevel(board_.LevelForNextGame());
}

MatchKeeper::~MatchKeeper() = default;

// With resultsShown false nothing is recorded, but the solver still gets its next level. Recording
// comes before Refresh(), so an open Statistics window is refreshed with this game already in the
// board.
void MatchKeeper::GameEnded(const Game::GameResult& result, bool resultsShown) {
  if (resultsShown) {
    const Game::RecordedGame recorded = board_.RecordGame(result);
    ShowScore();
    ReportSaved(recorded.saved, tr("This game's statistics"));
    if (statistics_) statistics_->Refresh();
  }
  solver_.SetLevel(board_.LevelForNextGame());
}

StatisticsWindow& MatchKeeper::ShowStatistics() {
  if (!statistics_) {
    // The callback does the reset here so that a failed write is reported in the status line.
    statistics_ = new StatisticsWindow(board_.Stats(), [this] {
      ReportSaved(board_.Stats().Reset(), tr("The reset statistics"));
    }, &window_);
    statistics_->setAttribute(Qt::WA_DeleteOnClose);
  }
  statistics_->show();
  statistics_->raise();
  statistics_->activateWindow();
  return *statistics_;
}

// ReportSaved() runs first because on success it clears the status line and would wipe the notice.
// If PlayedLevel() is Medium, choosing Expert shows "Expert from the next game"; going back to
// Medium leaves the line clear. After a failed save the failure text stays instead.
void MatchKeeper::ChooseStrength(Game::StrengthLevel level) {
  const bool saved = board_.ChooseLevel(level);
  ReportSaved(saved, tr("The computer's strength"));
  if (saved && board_.ChosenLevel() != board_.PlayedLevel()) {
    status_->showMessage(tr("%1 from the next game").arg(StrengthTitle(level)));
  }
}

void MatchKeeper::ShowScore() {
  const Game::MatchScore& match = board_.Match();
  score_->setText(tr("You %1 \u00b7 CPU %2").arg(match.player).arg(match.cpu));
}

// A success also removes an earlier failure's message and tooltip, and any strength notice. The
// messages have no timeout, so they stay until replaced or cleared.
void MatchKeeper::ReportSaved(bool saved, const QString& what) {
  if (saved) {
    status_->clearMessage();
    status_->setToolTip(QString());
    return;
  }
  // Kept in memory all the same: a later save that works writes it too.
  status_->showMessage(tr("%1 could not be saved").arg(what));
  status_->setToolTip(tr("Could not write %1. The figures are kept while Reckora runs.").arg(store_.FileName()));
}

void MatchKeeper::ShowHowToPlay() {
  if (howToPlay_) {
    howToPlay_->raise();
    return;
  }
  // The literals join into one source string that is the translation key, so changing any piece
  // loses its translations. The 60 seconds and the points are typed in here and do not follow the
  // game's code.
  howToPlay_ = ShowNote(
      window_, tr("How to play"),
      tr("<p>Six numbers and a target from 101 to 999 are drawn: in every other game you stop the rolling "
         "numbers yourself.</p>"
         "<p>You have 60 seconds. Type an expression with <b>+ - * /</b> and parentheses that uses each drawn "
         "number at most once and comes as close to the target as you can; every step must give a whole "
         "number. Type the value you believe it has after the <b>=</b>, then press <b>Done</b> (or Enter).</p>"
         "<p>The computer searches at the same time. The nearer answer wins; a wrong value or an invalid "
         "expression loses. A tie goes to the computer when the numbers were drawn for you, and to you when "
         "you stopped them.</p>"
         "<p>Points: 10 for the target, 7 for 1 to 5 away, 5 for 6 to 10 away. Only the nearer answer "
         "scores; both do when equally near.</p>"),
      QStringLiteral("howToPlay"));
}

void MatchKeeper::ShowAbout() {
  if (about_) {
    about_->raise();
    return;
  }
  // The version is put in after tr(), so the translation key does not change with it.
  about_ = ShowNote(window_, tr("About Reckora"),
                    tr("<p><b>Reckora %1</b></p><p>A numbers puzzle against a computer player that searches "
                       "with a genetic algorithm over expression trees.</p>")
                        .arg(QString::fromUtf8(Reckora::kVersion)),
                    QStringLiteral("about"));
}

}  // namespace App
