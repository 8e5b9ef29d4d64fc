#include "app/GameResultsDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "app/ControlIds.h"
#include "app/CoreTexts.h"
#include "app/DialogUnits.h"
#include "app/WidgetFitting.h"

namespace App {
namespace {

constexpr int kWidthDlu = 316;
constexpr int kHeightDlu = 170;

struct ValueEdit {
  int id;
  DluRect rect;
  bool rightAligned;
};

// Template order.
constexpr ValueEdit kValueEdits[] = {
    {kIdResultTarget, {195, 23, 30, 14}, false},       {kIdResultReported, {163, 38, 30, 14}, true},
    {kIdResultEvaluated, {195, 38, 30, 14}, false},    {kIdResultCpuExpression, {76, 54, 117, 14}, true},
    {kIdResultCpuResult, {195, 54, 30, 14}, false},    {kIdResultPlayerMiss, {195, 76, 30, 14}, false},
    {kIdResultCpuMiss, {195, 92, 30, 14}, false},      {kIdResultWinner, {195, 108, 30, 14}, false},
};

struct Label {
  const char* text;
  DluRect rect;
  Grow grow;  // where a text wider than the template's place may spread
  int buddy;  // the value the label names (its accessible name), 0 for none
};

// A label that ends at its value grows to the left, one that follows its value to
// the right; the question stays centred over the buttons.
constexpr Label kLabels[] = {
    {QT_TRANSLATE_NOOP("App::GameResultsDialog", "Do you want to play another game?"), {100, 136, 116, 8},
     Grow::Both, 0},
    {QT_TRANSLATE_NOOP("App::GameResultsDialog", "Evaluated expression"), {227, 41, 70, 8}, Grow::Right,
     kIdResultEvaluated},
    {QT_TRANSLATE_NOOP("App::GameResultsDialog", "Target"), {227, 26, 22, 8}, Grow::Right, kIdResultTarget},
    {QT_TRANSLATE_NOOP("App::GameResultsDialog", "Reported"), {131, 41, 31, 8}, Grow::Left, kIdResultReported},
    {QT_TRANSLATE_NOOP("App::GameResultsDialog", "CPU's result"), {227, 57, 39, 8}, Grow::Right,
     kIdResultCpuResult},
    {QT_TRANSLATE_NOOP("App::GameResultsDialog", "CPU's expression"), {19, 57, 56, 8}, Grow::Left,
     kIdResultCpuExpression},
    {QT_TRANSLATE_NOOP("App::GameResultsDialog", "You missed by"), {147, 79, 46, 8}, Grow::Left,
     kIdResultPlayerMiss},
    {QT_TRANSLATE_NOOP("App::GameResultsDialog", "CPU missed by"), {145, 95, 48, 8}, Grow::Left, kIdResultCpuMiss},
    {QT_TRANSLATE_NOOP("App::GameResultsDialog", "Winner is"), {163, 111, 30, 8}, Grow::Left, kIdResultWinner},
};

QString Decimal(int32_t value) { return QString::number(value); }

}  // namespace

GameResultsDialog::GameResultsDialog(const Game::GameResult& result, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), result_(result) {
  setWindowTitle(tr("Game Results"));
  BuildControls();
  items_ = Game::Judge(result_);
  ShowItems();
}

void GameResultsDialog::BuildControls() {
  const DialogUnits units(font());
  setFixedSize(units.ToPixels(kWidthDlu, kHeightDlu));

  for (const ValueEdit& value : kValueEdits) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(ControlName(value.id));
    edit->setGeometry(units.ToPixels(value.rect));
    edit->setAlignment((value.rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    edit->setEnabled(false);
    KeepTextReadableWhenDisabled(*edit);
  }

  auto* yes = new QPushButton(tr("Yes"), this);
  yes->setObjectName(ControlName(kIdYes));
  yes->setGeometry(units.ToPixels({106, 149, 50, 14}));
  yes->setDefault(true);
  yes->setAccessibleDescription(tr("Starts the next game"));
  connect(yes, &QPushButton::clicked, this, &QDialog::accept);

  auto* no = new QPushButton(tr("No"), this);
  no->setObjectName(ControlName(kIdNo));
  no->setGeometry(units.ToPixels({160, 149, 50, 14}));
  no->setAccessibleDescription(tr("Closes Reckora"));
  connect(no, &QPushButton::clicked, this, &QDialog::reject);

  for (const Label& label : kLabels) {
    auto* widget = new QLabel(tr(label.text), this);
    widget->setGeometry(WidenTo(units.ToPixels(label.rect), widget->sizeHint().width(), label.grow));
    widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (label.buddy != 0) {
      widget->setBuddy(findChild<QLineEdit*>(ControlName(label.buddy)));
    } else {
      setAccessibleDescription(widget->text());  // the question the dialog asks
    }
  }

  setTabOrder(yes, no);
  yes->setFocus(Qt::OtherFocusReason);
}

void GameResultsDialog::ShowItems() {
  const auto set = [this](int id, const QString& text) {
    QLineEdit* edit = findChild<QLineEdit*>(ControlName(id));
    edit->setText(text);
    edit->setCursorPosition(0);  // a long expression shows its start
  };
  set(kIdResultTarget, Decimal(items_.target));
  set(kIdResultReported, Decimal(items_.reported));
  set(kIdResultEvaluated, TranslateCoreText(items_.evaluated));
  set(kIdResultCpuExpression, QString::fromStdString(items_.cpuExpression));
  set(kIdResultCpuResult, Decimal(items_.cpuResult));
  set(kIdResultPlayerMiss, TranslateCoreText(items_.playerMiss));
  set(kIdResultCpuMiss, Decimal(items_.cpuMiss));
  set(kIdResultWinner, TranslateCoreText(items_.winner));
}

}  // namespace App
