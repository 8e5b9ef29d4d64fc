// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtControlPorts.h"

#include <QLocale>

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include "app/AccessibleNames.h"
#include "app/UsedNumberMark.h"
#include "app/CoreTexts.h"

namespace App {
namespace {

// Carries the game's changes to Qt widgets, each as a lambda handed to the window invoker. The
// lambdas capture locals by reference, and GetText() reads its result straight afterwards, so they
// rely on Run() being finished when it returns. Labels and list rows are prepared before Run(),
// which keeps the work on the window thread short.
QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// Two decimals in the locale's way, five characters wide as "%5.2f" has it.
QString FitnessText(float fitness) {
  // 0.5 is padded to five characters with a leading space, while 123.456 keeps its six, since
  // padding does not cut.
  return QLocale().toString(static_cast<double>(fitness), 'f', 2).rightJustified(5, QLatin1Char(' '));
}

}  // namespace

void QtButtonPort::SetText(const std::string& text) {
  invoker_.Run([&] {
    button_.setText(FromUtf8(text));
    Describe();
  });
}

void QtButtonPort::SetEnabled(bool enabled) {
  invoker_.Run([&] {
    button_.setEnabled(enabled);
    Describe();
  });
}

void QtButtonPort::SetVisible(bool visible) {
  invoker_.Run([&] {
    button_.setVisible(visible);
    Describe();
  });
}

void QtButtonPort::Describe() {
  // The default index of -1 marks a button that is not a number button and keeps its own name.
  if (numberIndex_ < 0) return;
  DescribeNumberButton(button_, numberIndex_);
  // The name says a used number's mark as long as the button carries it.
  if (numberIndex_ < 6 && ShownUsed(button_)) ShowNumberUsed(button_, numberIndex_, true);
}

void QtUsedNumbersPort::ShowUsed(const std::array<bool, 6>& used) {
  invoker_.Run([&] {
    // The loop runs over the six marks, so the seventh button in buttons_ is left alone.
    for (std::size_t i = 0; i < used.size(); ++i) ShowNumberUsed(*buttons_[i], static_cast<int>(i), used[i]);
  });
}

void QtButtonPort::SetFocus() {
  invoker_.Run([&] { button_.setFocus(Qt::OtherFocusReason); });
}

std::u16string QtEditPort::GetText() const {
  std::u16string text;
  invoker_.Run([&] { text = edit_.text().toStdU16String(); });
  return text;
}

void QtEditPort::SetText(const std::string& text) {
  invoker_.Run([&] { edit_.setText(FromUtf8(text)); });
}

void QtEditPort::SetEnabled(bool enabled) {
  invoker_.Run([&] { edit_.setEnabled(enabled); });
}

void QtEditPort::SetFocus() {
  invoker_.Run([&] { edit_.setFocus(Qt::OtherFocusReason); });
}

void QtLabelPort::Show(const Game::Message& message) {
  const QString shown = MessageText(message);
  invoker_.Run([&] { label_.setText(shown); });
}

void QtListPort::DeleteAllRows() {
  invoker_.Run([&] { list_.clear(); });
}

void QtListPort::InsertBlockAtTop(const Game::ListBlock& block) {
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(block.members.size()) + 1);
  // The heading has an empty second column, where member rows have their fitness.
  items.append(new QTreeWidgetItem(QStringList{MessageText(block.heading), QString()}));
  for (const Game::ListRow& row : block.members) {
    items.append(new QTreeWidgetItem(QStringList{FromUtf8(row.chromosome), FitnessText(row.fitness)}));
  }
  // Inserting at 0 puts the heading first, its members below it and older blocks after them. From
  // here the list owns the items.
  const bool inserted = invoker_.Run([&] { list_.insertTopLevelItems(0, items); });
  // Not delivered, the items still belong to this method and must be deleted here.
  if (!inserted) {
    qDeleteAll(items);
  }
}

}  // namespace App
