// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PracticeView.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

#include "app/CMathEdit.h"
#include "app/DialogUnits.h"
#include "app/EditShortcutKeys.h"
#include "app/MainDialogLayout.h"
#include "app/NextGameView.h"
#include "app/PracticeResultsDialog.h"
#include "app/PracticeTexts.h"
#include "app/ScreenFitting.h"
#include "app/SearchPlot.h"
#include "app/WindowInvoker.h"
#include "game/GameDriver.h"

namespace App {
namespace {

// The band of steps: five steps and the line after them, with the gap above it.
constexpr int kBandDlu = 54;
// In dialog units, turned into pixels by the constructor.
constexpr int kBandGapDlu = 5;
constexpr int kButtonGapDlu = 4;  // between Done and the buttons beside it

}  // namespace

// The widgets are children of the window, as is the view itself, so Qt deletes them with it. The
// click handlers read driver_ when they run, so they can be connected here before Attach() and
// fall silent once it is null again.
PracticeView::PracticeView(QDialog& window, const MainDialogLayout& layout, QAction& action, QStatusBar& statusLine,
                           WindowInvoker& invoker)
    : QObject(&window), window_(window), layout_(layout), action_(action), statusLine_(statusLine), invoker_(invoker) {
  // Sizes are worked out once from the window's font at this moment; a later font change does not
  // alter them.
  const DialogUnits units(window.font());
  bandHeight_ = units.ToPixelsY(kBandDlu);
  bandGap_ = units.ToPixelsY(kBandGapDlu);
  buttonGap_ = units.ToPixelsX(kButtonGapDlu);

  // No mnemonic: its key is H itself, which Alt+H (Help) is not.
  hint_ = new QPushButton(tr("Hint"), &window);
  hint_->setObjectName(QStringLiteral("hintButton"));
  hint_->setAccessibleName(tr("Hint"));
  hint_->setAccessibleDescription(tr("Shows the next step of a best possible answer (H)"));
  hint_->setToolTip(tr("Shows the next step of a best possible answer (H)"));
  reveal_ = new QPushButton(tr("&Reveal"), &window);
  reveal_->setObjectName(QStringLiteral("revealButton"));
  reveal_->setAccessibleName(tr("Reveal"));
  reveal_->setAccessibleDescription(tr("Shows the whole of a best possible answer, step by step"));
  for (QPushButton* button : {hint_, reveal_}) {
    // A click leaves the focus in the expression being typed.
    button->setFocusPolicy(Qt::TabFocus);
    // In a QDialog push buttons are auto-default unless told otherwise, and Enter would then press
    // whichever of these has the focus.
    button->setAutoDefault(false);
    button->hide();
  }
  // Tab goes from Done to Hint to Reveal.
  QWidget::setTabOrder(layout_.doneButton, hint_);
  QWidget::setTabOrder(hint_, reveal_);
  connect(hint_, &QPushButton::clicked, this, [this] {
    if (driver_) driver_->OnHint();
  });
  connect(reveal_, &QPushButton::clicked, this, [this] {
    if (driver_) driver_->OnReveal();
  });

  // H works wherever the focus is: no edit of the window takes a letter.
  hintKey_ = new QAction(this);
  hintKey_->setObjectName(QStringLiteral("hintKey"));
  hintKey_->setShortcut(QKeySequence(Qt::Key_H));
  hintKey_->setShortcutContext(Qt::WindowShortcut);
  // Off until Draw() finds that hints are offered, so H does nothing outside a practice draw.
  hintKey_->setEnabled(false);
  window.addAction(hintKey_);
  connect(hintKey_, &QAction::triggered, this, [this] {
    if (driver_) driver_->OnHint();
  });
  // A focused QLineEdit claims printable keys before the shortcut system sees them, so both edits
  // are watched for H.
  auto* keys = new EditShortcutKeys(this, {Qt::Key_H});
  keys->Watch(*layout_.expressionEdit);
  keys->Watch(*layout_.reportedEdit);

  steps_ = new QLabel(&window);
  steps_->setObjectName(QStringLiteral("practiceSteps"));
  steps_->setAccessibleName(StepsName({}));
  steps_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  steps_->setWordWrap(true);
  steps_->setFrameShape(QFrame::StyledPanel);
  steps_->setMargin(units.ToPixelsX(2));
  steps_->hide();

  // triggered() comes from the player's choice and not from setChecked(), so Draw() can set the
  // check mark without calling Choose() again.
  connect(&action_, &QAction::triggered, this, &PracticeView::Choose);
}

PracticeView::~PracticeView() = default;

Game::ResultsAnswer PracticeView::ShowPracticeResults(const Game::PracticeVerdict& verdict) {
  // Asked before the dialog is built: exec() runs its own event loop and would hold up a window
  // that is shutting down.
  if (invoker_.Stopped()) return Game::ResultsAnswer::No;
  PracticeResultsDialog dialog(verdict, &window_);
  return dialog.exec() == QDialog::Accepted ? Game::ResultsAnswer::Yes : Game::ResultsAnswer::No;
}

// Qt has already flipped the check mark by now. The driver decides what the choice means, and the
// next Draw() sets the mark from the session.
void PracticeView::Choose(bool on) {
  if (!driver_) return;
  NextGameView::Show(statusLine_, driver_->SetPractice(on));
}

void PracticeView::Draw(const Game::SessionState& state) {
  // Both buttons show throughout a practice draw under way, but are enabled only while hints are
  // offered, so they can be visible and grey.
  const bool practising = state.game.Practice() && state.GameUnderWay();
  const bool offered = state.HintsOffered();
  action_.setEnabled(true);
  // The mark follows the next game while the buttons follow the current one: with practice chosen
  // during an ordinary game, the item is checked and no Hint button appears.
  action_.setChecked(state.next.practice);
  hint_->setVisible(practising);
  reveal_->setVisible(practising);
  hint_->setEnabled(offered);
  reveal_->setEnabled(offered);
  hintKey_->setEnabled(offered);
  steps_->setVisible(practising);
  // Outside practice the list is empty, which clears the steps of the last draw from the label and
  // its accessible name.
  const QStringList lines = practising ? HintLines(state.hint) : QStringList();
  steps_->setText(lines.join(QLatin1Char('\n')));
  // Named by its steps: each is announced as it appears.
  const QString name = StepsName(lines);
  // Compared first, so a redraw with unchanged steps does not set the name again.
  if (steps_->accessibleName() != name) steps_->setAccessibleName(name);
}

// Hint and Reveal take Done's size and height on the window. With Done at x 200, 50 wide, and a
// gap of 6, Hint lands at 144 and Reveal at 256. Done must therefore have its geometry before this
// is called.
void PracticeView::Place(const QRect& band) {
  const QRect done = layout_.doneButton->geometry();
  hint_->setGeometry(done.translated(-done.width() - buttonGap_, 0));
  reveal_->setGeometry(done.translated(done.width() + buttonGap_, 0));
  // Only the top edge moves down by the gap: a band 60 high with a gap of 6 leaves 54 for the
  // label.
  steps_->setGeometry(band.adjusted(0, bandGap_, 0, 0));
}

}  // namespace App
