#include "app/CReckoraDlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <algorithm>

#include "app/AccessibleNames.h"
#include "app/CMathEdit.h"
#include "app/ControlIds.h"
#include "app/CoreTexts.h"
#include "app/DialogUnits.h"
#include "app/MatchKeeper.h"
#include "app/QtControlPorts.h"
#include "app/QtDialogHost.h"
#include "app/QtDisplayPorts.h"
#include "app/ScreenFitting.h"
#include "app/SearchPlot.h"
#include "app/TimeDisplay.h"
#include "app/WidgetFitting.h"
#include "game/GameDriver.h"

namespace App {
namespace {

constexpr int kWidthDlu = 233;
constexpr int kHeightDlu = 249;

struct NumberButton {
  const char* placeholder;
  DluRect rect;
};

constexpr NumberButton kNumberButtons[7] = {
    {"X", {7, 7, 20, 20}},    {"X", {27, 7, 20, 20}},    {"X", {47, 7, 20, 20}},   {"X", {67, 7, 20, 20}},
    {"XX", {90, 7, 30, 20}},  {"XXX", {123, 7, 40, 20}}, {"XXX", {173, 7, 40, 20}},
};

constexpr DluRect kExpressionEditRect{7, 29, 165, 14};
constexpr DluRect kReportedEditRect{188, 29, 25, 14};
constexpr DluRect kDoneButtonRect{86, 56, 47, 22};
constexpr DluRect kSolutionsListRect{7, 83, 206, 148};
constexpr DluRect kProgressBarRect{220, 7, 6, 226};
constexpr DluRect kInputStatusRect{7, 46, 206, 8};
constexpr DluRect kEqualsLabelRect{178, 31, 8, 8};
constexpr DluRect kCpuStatusRect{110, 233, 103, 8};
constexpr DluRect kSolutionsCheckRect{7, 232, 83, 10};

// The search plot's column, right of the time bar's digits: the plot and its margin
// to the dialog's right edge.
constexpr int kPlotWidthDlu = 100;
constexpr int kPlotMarginDlu = 7;

constexpr int kChromosomeColumnPx = 240;
constexpr int kFitnessColumnPx = 47;

}  // namespace

CReckoraDlg::CReckoraDlg(Game::Clock& clock, const SolverFactory& makeSolver, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      invoker_(*this) {
  setWindowTitle(tr("Reckora"));
  setWindowIcon(QIcon(QStringLiteral(":/reckora/reckora.svg")));
  BuildControls();

  for (int i = 0; i < 7; ++i) {
    buttonPorts_[i] = std::make_unique<QtButtonPort>(*numberButtons_[i], invoker_, i);
  }
  progressPort_ = std::make_unique<QtTimePort>(*timeDisplay_, invoker_);
  expressionPort_ = std::make_unique<QtEditPort>(*expressionEdit_, invoker_);
  reportedPort_ = std::make_unique<QtEditPort>(*reportedEdit_, invoker_);
  donePort_ = std::make_unique<QtButtonPort>(*doneButton_, invoker_);
  inputStatusPort_ = std::make_unique<QtLabelPort>(*inputStatus_, invoker_);
  cpuStatusPort_ = std::make_unique<QtLabelPort>(*cpuStatus_, invoker_);
  solutionsPort_ = std::make_unique<QtListPort>(*solutionsList_, invoker_);
  plotPort_ = std::make_unique<QtPlotPort>(*searchPlot_, invoker_);
  dialogHost_ = std::make_unique<QtDialogHost>(*this, invoker_);

  solver_ = makeSolver(*cpuStatusPort_, *solutionsPort_, *plotPort_);
  match_ = new MatchKeeper(*this, *solver_, [this] { RequestFinish(); });
  Game::GameControls controls;
  for (int i = 0; i < 7; ++i) {
    controls.numberButtons[i] = buttonPorts_[i].get();
  }
  controls.progressBar = progressPort_.get();
  controls.expressionEdit = expressionPort_.get();
  controls.reportedEdit = reportedPort_.get();
  controls.doneButton = donePort_.get();
  controls.inputStatus = inputStatusPort_.get();
  controls.dialogHost = dialogHost_.get();
  driver_ = std::make_unique<Game::GameDriver>(controls, *solver_, clock);

  dialogHost_->SetGameEndedHandler([this] { OnGameEnded(); });
  dialogHost_->SetCloseHandler([this] { RequestFinish(); });
  ConnectControls();

  // The list starts visible in the template: hide it and close up the dialog.
  ToggleSolutionsPanel();
  solutionsList_->hide();

  driver_->StartGame();
}

CReckoraDlg::~CReckoraDlg() { ShutdownGame(); }

void CReckoraDlg::BuildControls() {
  const DialogUnits units(font());
  setFixedSize(units.ToPixels(kWidthDlu, kHeightDlu));

  // Created in template order, which is the tab order.
  for (int i = 0; i < 7; ++i) {
    auto* button = new QPushButton(QString::fromUtf8(kNumberButtons[i].placeholder), this);
    button->setObjectName(ControlName(kIdNumber0 + i));
    button->setGeometry(units.ToPixels(kNumberButtons[i].rect));
    KeepTextReadableWhenDisabled(*button);
    DescribeNumberButton(*button, i);
    numberButtons_[i] = button;
  }

  expressionEdit_ = new CMathEdit(this);
  expressionEdit_->setObjectName(ControlName(kIdExpressionEdit));
  expressionEdit_->setGeometry(units.ToPixels(kExpressionEditRect));
  expressionEdit_->setEnabled(false);
  KeepTextReadableWhenDisabled(*expressionEdit_);
  expressionEdit_->setAccessibleName(tr("Expression"));
  expressionEdit_->setAccessibleDescription(
      tr("An expression over the six numbers with + - * / and parentheses, each number used at most once"));

  reportedEdit_ = new QLineEdit(this);
  reportedEdit_->setObjectName(ControlName(kIdReportedEdit));
  reportedEdit_->setGeometry(units.ToPixels(kReportedEditRect));
  reportedEdit_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), reportedEdit_));
  reportedEdit_->setEnabled(false);
  KeepTextReadableWhenDisabled(*reportedEdit_);
  reportedEdit_->setAccessibleName(tr("Reported value"));
  reportedEdit_->setAccessibleDescription(tr("The value you believe your expression has"));

  doneButton_ = new QPushButton(tr("&Done"), this);
  doneButton_->setAccessibleDescription(tr("Ends your turn; the game ends when the computer has finished too"));
  doneButton_->setObjectName(ControlName(kIdDoneButton));
  doneButton_->setGeometry(units.ToPixels(kDoneButtonRect));

  solutionsList_ = new QTreeWidget(this);
  solutionsList_->setObjectName(ControlName(kIdSolutionsList));
  solutionsList_->setGeometry(units.ToPixels(kSolutionsListRect));
  solutionsList_->setColumnCount(2);
  solutionsList_->setHeaderLabels({tr("Chromosome"), tr("Fitness")});
  solutionsList_->setAccessibleName(tr("CPU's solutions"));
  solutionsList_->setAccessibleDescription(tr("Snapshots of the computer player's population, newest first"));
  solutionsList_->setColumnWidth(0, kChromosomeColumnPx);
  solutionsList_->setColumnWidth(1, kFitnessColumnPx);
  solutionsList_->header()->setStretchLastSection(false);
  solutionsList_->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  solutionsList_->setRootIsDecorated(false);
  solutionsList_->setItemsExpandable(false);
  solutionsList_->setUniformRowHeights(true);

  progressBar_ = new QProgressBar(this);
  progressBar_->setObjectName(ControlName(kIdProgressBar));
  progressBar_->setGeometry(units.ToPixels(kProgressBarRect));
  progressBar_->setOrientation(Qt::Vertical);
  progressBar_->setTextVisible(false);
  progressBar_->setRange(0, 100);
  progressBar_->setValue(0);
  progressBar_->setAccessibleName(tr("Time left"));
  progressBar_->setAccessibleDescription(tr("Seconds left in this game"));
  // The seconds left, in a column of their own beside the bar.
  timeDisplay_ = new TimeDisplay(*progressBar_, this);
  setFixedSize(width() + timeDisplay_->ColumnWidth(), height());

  // The status lines are named by their texts, so each change is announced.
  inputStatus_ = new QLabel(tr("Input:"), this);
  inputStatus_->setAccessibleDescription(tr("Whether the expression is well formed"));
  inputStatus_->setObjectName(ControlName(kIdInputStatus));
  inputStatus_->setGeometry(units.ToPixels(kInputStatusRect));
  inputStatus_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A status too long for its line breaks between words and shows its first line.
  inputStatus_->setWordWrap(true);

  auto* equals = new QLabel(tr("="), this);
  equals->setGeometry(units.ToPixels(kEqualsLabelRect));
  equals->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  cpuStatus_ = new QLabel(tr("CPU Status:"), this);
  cpuStatus_->setAccessibleDescription(tr("What the computer player is doing"));
  cpuStatus_->setObjectName(ControlName(kIdCpuStatus));
  cpuStatus_->setGeometry(units.ToPixels(kCpuStatusRect));
  cpuStatus_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  cpuStatus_->setWordWrap(true);

  solutionsCheck_ = new QCheckBox(tr("&Show CPU's solutions"), this);
  solutionsCheck_->setAccessibleDescription(tr("Shows or hides the list of the computer player's solutions"));
  solutionsCheck_->setObjectName(ControlName(kIdSolutionsCheck));
  // The template's width is cut to the text of its own font; with ours the label
  // may need more. Widen it into the free space up to the CPU status line.
  QRect checkRect = units.ToPixels(kSolutionsCheckRect);
  const int room = cpuStatus_->x() - checkRect.x() - units.ToPixelsX(2);
  checkRect.setWidth(std::max(checkRect.width(), std::min(solutionsCheck_->sizeHint().width(), room)));
  solutionsCheck_->setGeometry(checkRect);

  // Likewise the CPU status line: its longest text ("CPU status: 1234567
  // generation(s)") would otherwise wrap and lose its last word. It widens to the
  // left into the free space after the check box and, if that is not enough, to the
  // right up to the time bar.
  const int statusNeeded =
      cpuStatus_->fontMetrics().horizontalAdvance(TranslateCoreText("CPU status: 9999999 generation(s)")) +
      units.ToPixelsX(2);
  QRect statusRect = WidenTo(cpuStatus_->geometry(), statusNeeded, Grow::Left);
  statusRect.setLeft(std::max(statusRect.left(), checkRect.right() + units.ToPixelsX(2)));
  if (statusRect.width() < statusNeeded) {
    statusRect.setRight(std::min(statusRect.left() + statusNeeded - 1, progressBar_->x() - units.ToPixelsX(1)));
  }
  cpuStatus_->setGeometry(statusRect);

  searchPlot_ = new SearchPlot(this);
  searchPlot_->hide();
  plotColumn_ = units.ToPixelsX(kPlotWidthDlu + kPlotMarginDlu);
  setFixedSize(width() + plotColumn_, height());  // shown with the list, as the template has it

  QWidget* previous = numberButtons_[0];
  for (QWidget* next : std::initializer_list<QWidget*>{numberButtons_[1], numberButtons_[2], numberButtons_[3],
                                                       numberButtons_[4], numberButtons_[5], numberButtons_[6],
                                                       expressionEdit_, reportedEdit_, doneButton_, solutionsList_,
                                                       solutionsCheck_}) {
    setTabOrder(previous, next);
    previous = next;
  }
}

void CReckoraDlg::ConnectControls() {
  for (QPushButton* button : numberButtons_) {
    connect(button, &QPushButton::clicked, this, [this] { driver_->OnNumberClicked(); });
  }
  connect(expressionEdit_, &QLineEdit::textChanged, this, [this] { driver_->OnExpressionChanged(); });
  connect(doneButton_, &QPushButton::clicked, this, [this] { driver_->OnDone(); });
  connect(solutionsCheck_, &QCheckBox::clicked, this, [this] { ToggleSolutionsPanel(); });
}

void CReckoraDlg::ToggleSolutionsPanel() {
  solutionsShown_ = !solutionsShown_;
  solutionsList_->setVisible(solutionsShown_);
  const int h = solutionsShown_ ? solutionsList_->height() : -solutionsList_->height();
  cpuStatus_->move(cpuStatus_->x(), cpuStatus_->y() + h);
  solutionsCheck_->move(solutionsCheck_->x(), solutionsCheck_->y() + h);
  progressBar_->resize(progressBar_->width(), progressBar_->height() + h);
  setFixedSize(width() + (solutionsShown_ ? plotColumn_ : -plotColumn_), height() + h);
  const int plotMargin = DialogUnits(font()).ToPixelsX(kPlotMarginDlu);
  searchPlot_->setGeometry(width() - plotColumn_, solutionsList_->y(), plotColumn_ - plotMargin,
                           solutionsList_->height());
  searchPlot_->setVisible(solutionsShown_);
  if (solutionsShown_ && isVisible()) {
    KeepOnScreen(*this);
  }
}

void CReckoraDlg::ShutdownGame() {
  if (shutDown_) {
    return;
  }
  shutDown_ = true;
  dialogHost_->StopDelivery();
  driver_->Shutdown();
}

void CReckoraDlg::reject() { RequestFinish(); }

void CReckoraDlg::closeEvent(QCloseEvent* event) {
  // The dialog goes away by its quit path (done()), never by accepting this event.
  event->ignore();
  RequestClose();
}

void CReckoraDlg::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter || event->modifiers() & ~(Qt::KeypadModifier)) {
    QDialog::keyPressEvent(event);  // Escape comes back as reject()
    return;
  }
  event->accept();
  QWidget* focus = focusWidget();
  if (focus == expressionEdit_) {
    reportedEdit_->setFocus(Qt::TabFocusReason);
  } else if (focus == reportedEdit_) {
    if (doneButton_->isEnabled()) {
      doneButton_->click();
    }
  } else if (qobject_cast<QPushButton*>(focus) == nullptr) {
    RequestFinish();
  }
}

void CReckoraDlg::RequestClose() {
  if (finishRequested_) {
    return;
  }
  if (driver_->OnCloseRequest()) {
    RequestFinish();
  }
}

void CReckoraDlg::RequestFinish() {
  finishRequested_ = true;
  QMetaObject::invokeMethod(this, [this] { FinishIfRequested(); }, Qt::QueuedConnection);
}

void CReckoraDlg::FinishIfRequested() {
  // Never from inside the end-of-game handler: the game thread waits on it and the
  // game's shutdown joins that thread. OnGameEnded posts this again when it returns.
  if (!finishRequested_ || finished_ || dialogHost_->Delivering()) {
    return;
  }
  finished_ = true;
  ShutdownGame();
  done(QDialog::Rejected);
}

void CReckoraDlg::OnGameEnded() {
  match_->GameEnded(driver_->State().result, !driver_->State().closing.load());
  driver_->OnGameEnded();
  if (finishRequested_) {
    QMetaObject::invokeMethod(this, [this] { FinishIfRequested(); }, Qt::QueuedConnection);
  }
}

}  // namespace App
