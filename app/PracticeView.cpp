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
constexpr int kBandGapDlu = 5;
constexpr int kButtonGapDlu = 4;  // between Done and the buttons beside it

}  // namespace

PracticeView::PracticeView(QDialog& window, const MainDialogLayout& layout, QAction& action, QStatusBar& statusLine,
                           WindowInvoker& invoker)
    : QObject(&window), window_(window), layout_(layout), action_(action), statusLine_(statusLine), invoker_(invoker) {
  const DialogUnits units(window.font());
  bandHeight_ = units.ToPixelsY(kBandDlu);
  bandGap_ = units.ToPixelsY(kBandGapDlu);
  const QRect done = layout_.doneButton->geometry();
  const int gap = units.ToPixelsX(kButtonGapDlu);

  // No mnemonic: its key is H itself, which Alt+H (Help) is not.
  hint_ = new QPushButton(tr("Hint"), &window);
  hint_->setObjectName(QStringLiteral("hintButton"));
  hint_->setAccessibleName(tr("Hint"));
  hint_->setAccessibleDescription(tr("Shows the next step of a best possible answer (H)"));
  hint_->setToolTip(tr("Shows the next step of a best possible answer (H)"));
  hint_->setGeometry(done.translated(-done.width() - gap, 0));
  reveal_ = new QPushButton(tr("&Reveal"), &window);
  reveal_->setObjectName(QStringLiteral("revealButton"));
  reveal_->setAccessibleName(tr("Reveal"));
  reveal_->setAccessibleDescription(tr("Shows the whole of a best possible answer, step by step"));
  reveal_->setGeometry(done.translated(done.width() + gap, 0));
  for (QPushButton* button : {hint_, reveal_}) {
    // A click leaves the focus in the expression being typed.
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(false);
    button->hide();
  }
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
  hintKey_->setEnabled(false);
  window.addAction(hintKey_);
  connect(hintKey_, &QAction::triggered, this, [this] {
    if (driver_) driver_->OnHint();
  });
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

  connect(&action_, &QAction::triggered, this, &PracticeView::Choose);
}

PracticeView::~PracticeView() = default;

void PracticeView::Attach(Game::GameDriver* driver) {
  driver_ = driver;
  Show();
}

void PracticeView::PracticeChanged() {
  invoker_.Run([this] { Show(); });
}

Game::ResultsAnswer PracticeView::ShowPracticeResults(const Game::PracticeVerdict& verdict) {
  if (invoker_.Stopped()) return Game::ResultsAnswer::No;
  PracticeResultsDialog dialog(verdict, &window_);
  return dialog.exec() == QDialog::Accepted ? Game::ResultsAnswer::Yes : Game::ResultsAnswer::No;
}

void PracticeView::Choose(bool on) {
  if (!driver_) return;
  driver_->SetPractice(on);
  if (on && !driver_->Practising()) {
    statusLine_.showMessage(tr("Practice begins after this game"), 5000);
  } else {
    statusLine_.clearMessage();
  }
  Show();
}

void PracticeView::Show() {
  const bool chosen = driver_ && driver_->PracticeChosen();
  const bool practising = driver_ && driver_->Practising();
  const bool offered = driver_ && driver_->HintsOffered();
  action_.setEnabled(driver_ != nullptr);
  action_.setChecked(chosen);
  hint_->setVisible(practising);
  reveal_->setVisible(practising);
  hint_->setEnabled(offered);
  reveal_->setEnabled(offered);
  hintKey_->setEnabled(offered);
  if (practising && !bandShown_) {
    // The computer plays no part: its last game's solutions and plot go.
    layout_.solutionsList->clear();
    layout_.searchPlot->Clear();
  }
  ShowBand(practising);
  const QStringList lines = practising ? HintLines(driver_->Hint()) : QStringList();
  steps_->setText(lines.join(QLatin1Char('\n')));
  // Named by its steps: each is announced as it appears.
  const QString name = StepsName(lines);
  if (steps_->accessibleName() != name) steps_->setAccessibleName(name);
}

void PracticeView::ShowBand(bool shown) {
  if (shown == bandShown_) return;
  bandShown_ = shown;
  const int h = shown ? bandHeight_ : -bandHeight_;
  // Everything under the Done row moves down by the band; the time bar and the
  // window grow by it.
  for (QWidget* below : std::initializer_list<QWidget*>{layout_.solutionsList, layout_.searchPlot, layout_.cpuStatus,
                                                        layout_.solutionsCheck}) {
    below->move(below->x(), below->y() + h);
  }
  layout_.progressBar->resize(layout_.progressBar->width(), layout_.progressBar->height() + h);
  window_.setFixedSize(window_.width(), window_.height() + h);
  const QRect done = layout_.doneButton->geometry();
  const int left = layout_.expressionEdit->x();
  steps_->setGeometry(left, done.bottom() + 1 + bandGap_, layout_.reportedEdit->geometry().right() + 1 - left,
                      bandHeight_ - bandGap_);
  steps_->setVisible(shown);
  // The computer has no solutions to show: its check box makes way for the longer
  // status line.
  QWidget& status = *layout_.cpuStatus;
  if (shown) {
    statusLeft_ = status.x();
    status.setGeometry(layout_.solutionsCheck->x(), status.y(),
                       status.geometry().right() + 1 - layout_.solutionsCheck->x(), status.height());
  } else {
    status.setGeometry(statusLeft_, status.y(), status.geometry().right() + 1 - statusLeft_, status.height());
  }
  layout_.solutionsCheck->setVisible(!shown);
  if (shown && window_.isVisible()) KeepOnScreen(window_);
}

}  // namespace App
