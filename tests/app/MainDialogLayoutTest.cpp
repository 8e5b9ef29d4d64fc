// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main dialog's layout: the template's controls below the menu bar, the solutions
// list that the check box shows and hides with the search plot beside it, the tab
// order and the window's frame.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPalette>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <vector>

#include "MainDialogFixture.h"
#include "app/DialogUnits.h"
#include "app/MainDialogLayout.h"
#include "app/SearchPlot.h"
#include "app/TimeDisplay.h"

namespace App {
namespace {

class MainDialogLayoutTest : public MainDialogFixture {
 protected:
  // The template's controls sit below the menu bar; the status line is below them.
  int Top() const { return dialog_->findChild<QMenuBar*>()->height(); }
  int Bottom() const { return dialog_->findChild<QStatusBar*>()->height(); }
  QRect Placed(const DialogUnits& units, const DluRect& rect) const {
    return units.ToPixels(rect).translated(0, Top());
  }
  QSize Framed(const QSize& size) const { return size + QSize(0, Top() + Bottom()); }

  // The CPU status line stands at the template's height, widened into the space
  // between the check box and the time bar so that its longest text fits one line.
  void ExpectStatusLineAt(const QRect& templateRect) const {
    auto* status = Find<QLabel>(kIdCpuStatus);
    EXPECT_EQ(status->geometry().top(), templateRect.top());
    EXPECT_EQ(status->geometry().bottom(), templateRect.bottom());
    EXPECT_LE(status->x(), templateRect.x());
    EXPECT_GE(status->geometry().right(), templateRect.right());
    EXPECT_GT(status->x(), Find<QCheckBox>(kIdSolutionsCheck)->geometry().right());
    EXPECT_LT(status->geometry().right(), Find<QProgressBar>(kIdProgressBar)->x());
    const int longest =
        status->fontMetrics().horizontalAdvance(QStringLiteral("CPU status: 1234567 generation(s)"));
    EXPECT_GE(status->width(), longest);
  }

  // The template's width with the time bar's digits beside the bar, and with the
  // search plot's column when the list is shown.
  int TimeColumn() const { return dialog_->findChild<TimeDisplay*>()->ColumnWidth(); }
  int PlotColumn() const {
    return dialog_->findChild<SearchPlot*>()->width() + DialogUnits(dialog_->font()).ToPixelsX(7);
  }

  // Every control that no rule of the layout moves (the numbers, the input, Done,
  // their labels) sits where the template puts it, below the menu bar, whatever is
  // shown: compared, control by control, with the template built on a bare dialog.
  void ExpectTemplatePlaces(const char* shown) const {
    QDialog bare;
    bare.setFont(dialog_->font());
    MainDialogLayout layout;
    layout.Build(bare);
    const QWidget* ruled[] = {layout.solutionsList, layout.searchPlot, layout.progressBar, layout.solutionsCheck,
                              layout.cpuStatus, layout.timeDisplay};
    const auto placed = bare.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    const auto controls = dialog_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_GE(controls.size(), placed.size());
    int compared = 0;
    for (qsizetype i = 0; i < placed.size(); ++i) {
      const QWidget* place = placed[i];
      const QWidget* control = controls[i];  // the template's controls come first, in its order
      ASSERT_STREQ(control->metaObject()->className(), place->metaObject()->className()) << shown;
      ASSERT_EQ(control->objectName(), place->objectName()) << shown;
      if (std::find(std::begin(ruled), std::end(ruled), place) != std::end(ruled)) continue;
      EXPECT_EQ(control->geometry(), place->geometry().translated(0, Top()))
          << shown << ": " << control->objectName().toStdString() << " " << control->metaObject()->className();
      ++compared;
    }
    EXPECT_GE(compared, 12) << shown;  // the seven numbers, two edits, Done, two labels at least
  }

  std::map<QString, QRect> Geometries() const {
    std::map<QString, QRect> all;
    for (const QWidget* child : dialog_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      all[child->objectName() + child->metaObject()->className()] = child->geometry();
    }
    all[QStringLiteral("dialog")] = QRect(QPoint(0, 0), dialog_->size());
    return all;
  }
};

TEST_F(MainDialogLayoutTest, OpensWithTheListHiddenAndTheDialogShorterByItsHeight) {
  Open(instant_);
  const DialogUnits units(dialog_->font());
  auto* list = Find<QTreeWidget>(kIdSolutionsList);
  const int h = units.ToPixels(DluRect{7, 83, 206, 148}).height();

  EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Reckora"));
  EXPECT_FALSE(dialog_->windowIcon().isNull());
  EXPECT_TRUE(list->isHidden());
  EXPECT_EQ(list->geometry(), Placed(units, {7, 83, 206, 148}));
  EXPECT_EQ(dialog_->size(), Framed(units.ToPixels(233, 249) + QSize(TimeColumn(), -h)));
  EXPECT_TRUE(dialog_->findChild<SearchPlot*>()->isHidden());
  ExpectStatusLineAt(Placed(units, {110, 233, 103, 8}).translated(0, -h));
  EXPECT_EQ(Find<QCheckBox>(kIdSolutionsCheck)->y(), Top() + units.ToPixelsY(232) - h);
  EXPECT_EQ(Find<QProgressBar>(kIdProgressBar)->geometry(), Placed(units, {220, 7, 6, 226}).adjusted(0, 0, 0, -h));
  // With the list hidden the status line and the check box sit just below Done.
  EXPECT_GT(Find<QCheckBox>(kIdSolutionsCheck)->y(), Find<QPushButton>(kIdDoneButton)->geometry().bottom());

  EXPECT_EQ(Find<QProgressBar>(kIdProgressBar)->orientation(), Qt::Vertical);
  EXPECT_EQ(Find<QPushButton>(kIdDoneButton)->text(), QStringLiteral("&Done"));
  EXPECT_EQ(Find<QCheckBox>(kIdSolutionsCheck)->text(), QStringLiteral("&Show CPU's solutions"));
  EXPECT_EQ(Find<QLabel>(kIdCpuStatus)->text(), QStringLiteral("CPU Status:"));
  EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("Chromosome"));
  EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("Fitness"));
  EXPECT_EQ(list->columnWidth(0), 240);
  EXPECT_EQ(list->columnWidth(1), 47);

  // The check box's text fits, short of the CPU status line.
  auto* check = Find<QCheckBox>(kIdSolutionsCheck);
  EXPECT_GE(check->width(), check->sizeHint().width());
  EXPECT_LT(check->geometry().right(), Find<QLabel>(kIdCpuStatus)->x());

  dialog_->show();
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(dialog_->size(), Framed(units.ToPixels(233, 249) + QSize(TimeColumn(), -h)));
}

// A normal top-level window: minimise and close buttons, no maximise button, and a
// size the player cannot change.
TEST_F(MainDialogLayoutTest, IsATopLevelWindowThatMinimisesAndKeepsItsSize) {
  Open(instant_);
  EXPECT_EQ(dialog_->windowType(), Qt::Window);
  const Qt::WindowFlags flags = dialog_->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(dialog_->minimumSize(), dialog_->maximumSize());
  dialog_->ToggleSolutionsPanel();
  EXPECT_EQ(dialog_->minimumSize(), dialog_->maximumSize());
}

TEST_F(MainDialogLayoutTest, TabGoesThroughTheControlsInTemplateOrder) {
  Open(instant_);
  std::vector<QString> order;
  QWidget* widget = Find<QPushButton>(kIdNumber0);
  do {
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->objectName().startsWith(QStringLiteral("control"))) {
      order.push_back(widget->objectName());
    }
    widget = widget->nextInFocusChain();
  } while (widget != Find<QPushButton>(kIdNumber0));
  std::vector<QString> expected;
  for (int id : {1000, 1001, 1002, 1003, 1004, 1005, 1006, kIdExpressionEdit, kIdReportedEdit, kIdDoneButton,
                 kIdSolutionsList, kIdSolutionsCheck}) {
    expected.push_back(ControlName(id));
  }
  EXPECT_EQ(order, expected);
}

TEST_F(MainDialogLayoutTest, EveryAltKeyOfTheWindowIsItsOwn) {
  Open(instant_);
  std::map<QChar, QString> taken;
  const auto take = [&](const QString& text) {
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    if (at < 0 || at + 1 >= text.size()) return;
    const QChar key = text.at(at + 1).toLower();
    EXPECT_TRUE(taken.emplace(key, text).second) << text.toStdString() << " and " << taken[key].toStdString();
  };
  for (const QAbstractButton* button : dialog_->findChildren<QAbstractButton*>()) take(button->text());
  for (const QAction* menu : dialog_->findChild<QMenuBar*>()->actions()) take(menu->text());
  EXPECT_EQ(taken.size(), 6u);  // Done, the check box, practice's Reveal, and the three menus (Hint's key is H)
}

TEST_F(MainDialogLayoutTest, TheCheckBoxShowsTheListAndTwoClicksRestoreTheLayout) {
  Open(instant_);
  dialog_->show();
  const DialogUnits units(dialog_->font());
  auto* check = Find<QCheckBox>(kIdSolutionsCheck);
  auto* list = Find<QTreeWidget>(kIdSolutionsList);
  const auto opening = Geometries();

  QTest::mouseClick(check, Qt::LeftButton);
  EXPECT_TRUE(list->isVisible());
  EXPECT_TRUE(check->isChecked());
  // Shown, the layout is the template's, with the plot in its column on the right,
  // level with the list.
  EXPECT_EQ(dialog_->size(), Framed(units.ToPixels(233, 249) + QSize(TimeColumn() + PlotColumn(), 0)));
  auto* plot = dialog_->findChild<SearchPlot*>();
  EXPECT_TRUE(plot->isVisible());
  EXPECT_EQ(plot->y(), list->y());
  EXPECT_EQ(plot->height(), list->height());
  EXPECT_GT(plot->x(), dialog_->findChild<TimeDisplay*>()->geometry().right());
  EXPECT_GE(plot->width(), units.ToPixelsX(90));
  ExpectStatusLineAt(Placed(units, {110, 233, 103, 8}));
  EXPECT_EQ(check->y(), Top() + units.ToPixelsY(232));
  EXPECT_EQ(Find<QProgressBar>(kIdProgressBar)->geometry(), Placed(units, {220, 7, 6, 226}));

  QTest::mouseClick(check, Qt::LeftButton);
  EXPECT_FALSE(list->isVisible());
  EXPECT_FALSE(plot->isVisible());
  EXPECT_FALSE(check->isChecked());
  EXPECT_EQ(Geometries(), opening);
}

TEST_F(MainDialogLayoutTest, TheOtherControlsKeepTheirTemplatePlacesWhateverIsShown) {
  ASSERT_NO_FATAL_FAILURE(OpenAndWaitForInput(instant_));
  ExpectTemplatePlaces("list hidden");
  dialog_->ToggleSolutionsPanel();
  ExpectTemplatePlaces("list shown");
  QAction* pause = dialog_->findChild<QAction*>(QStringLiteral("pauseAction"));
  pause->trigger();
  ASSERT_TRUE(pause->isChecked());
  ExpectTemplatePlaces("paused, list shown");
  pause->trigger();
  dialog_->ToggleSolutionsPanel();
  ExpectTemplatePlaces("resumed, list hidden");
}

TEST_F(MainDialogLayoutTest, TheOtherControlsKeepTheirTemplatePlacesWithThePracticeBand) {
  ASSERT_NO_FATAL_FAILURE(OpenAndReachPractice());
  ExpectTemplatePlaces("practice band");
  dialog_->ToggleSolutionsPanel();
  ExpectTemplatePlaces("practice band, list shown");
}

// Shown near the bottom of the screen, the list would take the window past it: the
// window moves up just enough.
TEST_F(MainDialogLayoutTest, ShowingTheListKeepsTheWindowOnTheScreen) {
  Open(instant_);
  dialog_->show();
  const QRect available = dialog_->screen()->availableGeometry();
  dialog_->move(available.left() + 20, available.bottom() + 1 - dialog_->frameGeometry().height() - 10);
  const int hiddenBottom = dialog_->frameGeometry().bottom();
  ASSERT_LE(hiddenBottom, available.bottom());

  QTest::mouseClick(Find<QCheckBox>(kIdSolutionsCheck), Qt::LeftButton);
  ASSERT_TRUE(dialog_->SolutionsShown());
  ASSERT_LT(dialog_->frameGeometry().height(), available.height());
  EXPECT_EQ(dialog_->frameGeometry().bottom(), available.bottom());
  EXPECT_GE(dialog_->frameGeometry().top(), available.top());
  EXPECT_LE(dialog_->frameGeometry().right(), available.right());

  // Hiding the list shrinks the window where it now stands.
  const QPoint shownAt = dialog_->pos();
  QTest::mouseClick(Find<QCheckBox>(kIdSolutionsCheck), Qt::LeftButton);
  EXPECT_EQ(dialog_->pos(), shownAt);
}

}  // namespace
}  // namespace App

namespace App {
namespace {

// WCAG's contrast ratio of two colours: 1 (none) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark palette, as a desktop in dark mode gives the application.
QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::ButtonText, Qt::white);
  dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x7f, 0x7f, 0x7f));
  dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
  return dark;
}

// The drawn numbers stay disabled but read clearly, and the target stands apart:
// bold, larger, in the highlight colour; in the light palette and a dark one.
TEST(DrawnNumbers, ReadClearlyOnTheirDisabledButtonsAndTheTargetStandsApart) {
  const QPalette before = QApplication::palette();
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    if (dark) QApplication::setPalette(DarkPalette());
    TestSupport::TestClock clock;
    TestSupport::ScriptedSolver solver(clock);
    {
      CReckoraDlg dialog(clock, [&](Game::LabelPort&, Game::ListPort&, Game::PlotPort&) {
        return std::make_unique<TestSupport::ScriptedSolver>(solver);
      });
      const auto* number = dialog.findChild<QPushButton*>(ControlName(kIdNumber0));
      const auto* target = dialog.findChild<QPushButton*>(ControlName(kIdNumber0 + 6));
      ASSERT_NE(number, nullptr);
      ASSERT_NE(target, nullptr);
      const QPalette& p = number->palette();
      EXPECT_GE(Contrast(p.color(QPalette::Disabled, QPalette::ButtonText), p.color(QPalette::Disabled, QPalette::Button)),
                7.0);
      const QPalette& t = target->palette();
      EXPECT_EQ(t.color(QPalette::Disabled, QPalette::ButtonText), QApplication::palette().color(QPalette::Highlight));
      EXPECT_GE(Contrast(t.color(QPalette::Disabled, QPalette::ButtonText), t.color(QPalette::Disabled, QPalette::Button)),
                2.5);
      EXPECT_TRUE(target->font().bold());
      EXPECT_FALSE(number->font().bold());
      EXPECT_GT(QFontInfo(target->font()).pixelSize(), QFontInfo(number->font()).pixelSize());
      // Three digits still fit.
      EXPECT_LE(QFontMetrics(target->font()).horizontalAdvance(QStringLiteral("999")), target->width());
    }
    QApplication::setPalette(before);
  }
}

}  // namespace
}  // namespace App
