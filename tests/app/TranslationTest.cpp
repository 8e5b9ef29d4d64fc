// The window in German, and the core's English texts through the translation step:
// untouched without a translation, translated with the German one.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <array>
#include <memory>

#include "WindowTestSupport.h"
#include "app/AppTranslations.h"
#include "app/CMathEdit.h"
#include "app/CReckoraDlg.h"
#include "app/ControlIds.h"
#include "app/CoreTexts.h"
#include "app/GameResultsDialog.h"
#include "game/CpuPlayer.h"
#include "game/GameResult.h"
#include "parsing/ExpressionCheck.h"
#include "support/TestClock.h"

namespace App {
namespace {

const std::array<int32_t, 6> kNumbers = {2, 3, 5, 5, 10, 100};

std::string Status(const char16_t* expression) { return Parsing::CheckText(expression, kNumbers).status; }

const QLocale kGerman(QLocale::German, QLocale::Germany);

struct CoreTextCase {
  std::string core;  // as the core writes it
  const char* german;
};

// The core's texts, produced by the core wherever it can be asked for them.
std::vector<CoreTextCase> CoreTexts() {
  return {
      {Status(u"2+3"), "Eingabe: Korrekt!"},
      {Status(u"2+"), "Eingabe: Syntaxfehler bei (1)!"},
      {Status(u"5/2"), "Eingabe: Division durch null oder Division ergibt keine ganze Zahl!"},
      {Status(u"999"), "Eingabe: Unzulässige Zahl verwendet (999)!"},
      {Status(u"99999999999"), "Eingabe: Unzulässige Zahl verwendet (2147483647)!"},
      {Game::kSolvingStatus, "CPU-Status: Rechnet!"},
      {Game::kReadyStatus, "CPU-Status: Fertig!"},
      {"CPU status: 1 generation(s)", "CPU-Status: 1 Generation"},
      {"CPU status: 1234 generation(s)", "CPU-Status: 1234 Generationen"},
      {"---- Generation 17 ----", "---- Generation 17 ----"},
      {"Error!", "Fehler!"},
      {"Mismatch!", "Falsch!"},
      {"YOU", "DU"},
      // Not the core's fixed texts: shown as they are.
      {"(5 * 100) - 7", "(5 * 100) - 7"},
      {"42", "42"},
      {"", ""},
      {"CPU status: many generation(s)", "CPU status: many generation(s)"},
      {"Input: Syntax error at ()!", "Input: Syntax error at ()!"},
      {"Input: Syntax error at (1)! ", "Input: Syntax error at (1)! "},
      {"Error!!", "Error!!"},
  };
}

TEST(CoreTexts, StayExactlyAsTheCoreWritesThemWithoutATranslation) {
  for (const CoreTextCase& c : CoreTexts()) {
    EXPECT_EQ(TranslateCoreText(c.core).toStdString(), c.core);
  }
}

TEST(CoreTexts, AreTranslatedWithTheirNumbersByTheGermanTranslation) {
  const AppTranslations german(kGerman);
  ASSERT_TRUE(german.GameTranslated());
  for (const CoreTextCase& c : CoreTexts()) {
    EXPECT_EQ(TranslateCoreText(c.core), QString::fromUtf8(c.german)) << c.core;
  }
}

TEST(Translation, AnEnglishLocaleLoadsNoneOfTheGamesTranslations) {
  const AppTranslations english(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_FALSE(english.GameTranslated());
}

TEST(Translation, TheMainWindowInGerman) {
  const AppTranslations german(kGerman);
  TestSupport::TestClock clock;
  InstantSolver solver("100 + 6");
  CReckoraDlg dialog(
      clock, [&solver](Game::LabelPort&, Game::ListPort&, Game::PlotPort&) { return std::make_unique<ForwardingSolver>(solver); });
  const auto find = [&dialog](int id) { return dialog.findChild<QWidget*>(ControlName(id)); };
  EXPECT_EQ(qobject_cast<QPushButton*>(find(kIdDoneButton))->text(), QStringLiteral("&Fertig"));
  auto* check = qobject_cast<QCheckBox*>(find(kIdSolutionsCheck));
  EXPECT_EQ(check->text(), QStringLiteral("CPU-Lösungen &zeigen"));
  // The German texts fit where the English ones do: the check box, and the CPU status
  // line with its longest text, side by side.
  auto* cpuStatus = qobject_cast<QLabel*>(find(kIdCpuStatus));
  EXPECT_GE(check->width(), check->sizeHint().width());
  EXPECT_GE(cpuStatus->width(), cpuStatus->fontMetrics().horizontalAdvance(
                                    TranslateCoreText("CPU status: 9999999 generation(s)")));
  EXPECT_LT(check->geometry().right(), cpuStatus->x());
  EXPECT_EQ(qobject_cast<QLabel*>(find(kIdCpuStatus))->text(), QStringLiteral("CPU-Status:"));
  EXPECT_EQ(qobject_cast<QTreeWidget*>(find(kIdSolutionsList))->headerItem()->text(0), QStringLiteral("Chromosom"));
  EXPECT_EQ(find(kIdProgressBar)->accessibleName(), QStringLiteral("Verbleibende Zeit"));

  dialog.show();
  auto* edit = qobject_cast<CMathEdit*>(find(kIdExpressionEdit));
  ASSERT_TRUE(ProcessEventsUntil([&] { return edit->isEnabled() && clock.Sleepers() == 1; }));
  auto* status = qobject_cast<QLabel*>(find(kIdInputStatus));
  EXPECT_EQ(status->text(), QStringLiteral("Eingabe: Korrekt!"));
  QTest::keyClicks(edit, QStringLiteral("999"));
  EXPECT_EQ(status->text(), QStringLiteral("Eingabe: Unzulässige Zahl verwendet (999)!"));
  auto* target = qobject_cast<QPushButton*>(find(kIdNumber0 + 6));
  EXPECT_EQ(target->accessibleName(), QStringLiteral("Zielzahl: %1").arg(target->text()));
}

TEST(Translation, TheResultsDialogInGerman) {
  const AppTranslations german(kGerman);
  Game::GameResult result;
  result.valid = true;
  result.value = 495;
  result.reported = 496;  // a mismatch
  result.cpuText = "(5 * 100) - 7";
  result.cpuValue = 493;
  result.target = 497;
  const GameResultsDialog dialog(result);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Spielergebnis"));
  EXPECT_EQ(dialog.findChild<QPushButton*>(ControlName(kIdYes))->text(), QStringLiteral("Ja"));
  EXPECT_EQ(dialog.findChild<QPushButton*>(ControlName(kIdNo))->text(), QStringLiteral("Nein"));
  EXPECT_EQ(dialog.findChild<QLineEdit*>(ControlName(kIdResultPlayerMiss))->text(), QStringLiteral("Falsch!"));
  EXPECT_EQ(dialog.findChild<QLineEdit*>(ControlName(kIdResultWinner))->text(), QStringLiteral("CPU"));
  QStringList labels;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
  EXPECT_TRUE(labels.contains(QStringLiteral("Möchtest du noch ein Spiel spielen?"))) << labels.join('|').toStdString();
  EXPECT_TRUE(labels.contains(QStringLiteral("Du lagst daneben um"))) << labels.join('|').toStdString();
  // Each label, however long in German, is wide enough for its text.
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
  }
}

}  // namespace
}  // namespace App
