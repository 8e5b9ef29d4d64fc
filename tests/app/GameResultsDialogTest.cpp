#include "app/GameResultsDialog.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/ControlIds.h"
#include "app/DialogUnits.h"

namespace App {
namespace {

QString ValueOf(const GameResultsDialog& dialog, int id) {
  const auto* edit = dialog.findChild<QLineEdit*>(ControlName(id));
  return edit == nullptr ? QStringLiteral("<missing>") : edit->text();
}

Game::GameResult Result(bool valid, int value, int reported, int cpuValue, int target, bool playerDrew = false) {
  Game::GameResult result;
  result.playerDrew = playerDrew;
  result.valid = valid;
  result.value = value;
  result.reported = reported;
  result.cpuText = "(5 * 100) - 7";
  result.cpuValue = cpuValue;
  result.target = target;
  return result;
}

struct ShownCase {
  const char* name;
  Game::GameResult result;
  // target, reported, evaluated, CPU's expression, CPU's result, player's miss, CPU's miss, winner
  std::array<const char*, 8> shown;

  // Names the case in test listings (instead of its bytes).
  friend void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }
};

class GameResultsDialogShows : public testing::TestWithParam<ShownCase> {};

TEST_P(GameResultsDialogShows, TheJudgementInItsEightControls) {
  const GameResultsDialog dialog(GetParam().result);
  const std::array<int, 8> ids = {kIdResultTarget,   kIdResultReported,   kIdResultEvaluated, kIdResultCpuExpression,
                                  kIdResultCpuResult, kIdResultPlayerMiss, kIdResultCpuMiss,   kIdResultWinner};
  for (size_t i = 0; i < ids.size(); ++i) {
    EXPECT_EQ(ValueOf(dialog, ids[i]).toStdString(), GetParam().shown[i]) << "control " << ids[i];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameResultsDialogShows,
    testing::Values(
        ShownCase{"PlayerNearer", Result(true, 495, 495, 480, 497),
                  {"497", "495", "495", "(5 * 100) - 7", "480", "2", "17", "YOU"}},
        ShownCase{"FailedExpression", Result(false, 0, 0, 480, 497),
                  {"497", "0", "Error!", "(5 * 100) - 7", "480", "Error!", "17", "CPU"}},
        ShownCase{"Mismatch", Result(true, 495, 496, 480, 497),
                  {"497", "496", "495", "(5 * 100) - 7", "480", "Mismatch!", "17", "CPU"}}),
    [](const testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

TEST(GameResultsDialog, ValuesAreShownDisabledAtTheirTemplatePlaces) {
  const GameResultsDialog dialog(Result(true, 495, 495, 480, 497));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Game Results"));
  const DialogUnits units(dialog.font());
  EXPECT_EQ(dialog.size(), units.ToPixels(316, 170));

  const auto* target = dialog.findChild<QLineEdit*>(ControlName(kIdResultTarget));
  const auto* reported = dialog.findChild<QLineEdit*>(ControlName(kIdResultReported));
  const auto* cpuExpression = dialog.findChild<QLineEdit*>(ControlName(kIdResultCpuExpression));
  ASSERT_NE(target, nullptr);
  ASSERT_NE(reported, nullptr);
  ASSERT_NE(cpuExpression, nullptr);
  EXPECT_EQ(target->geometry(), units.ToPixels({195, 23, 30, 14}));
  EXPECT_EQ(cpuExpression->geometry(), units.ToPixels({76, 54, 117, 14}));
  EXPECT_FALSE(target->isEnabled());
  EXPECT_TRUE(reported->alignment() & Qt::AlignRight);
  EXPECT_TRUE(cpuExpression->alignment() & Qt::AlignRight);
  EXPECT_TRUE(target->alignment() & Qt::AlignLeft);
}

TEST(GameResultsDialog, EveryLabelShowsItsWholeTextWithoutCoveringAValue) {
  const GameResultsDialog dialog(Result(true, 495, 495, 480, 497));
  const auto labels = dialog.findChildren<QLabel*>();
  ASSERT_EQ(labels.size(), 9);
  for (const QLabel* label : labels) {
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    EXPECT_TRUE(QRect(QPoint(0, 0), dialog.size()).contains(label->geometry())) << label->text().toStdString();
    for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
      EXPECT_FALSE(label->geometry().intersects(edit->geometry()))
          << label->text().toStdString() << " covers " << edit->objectName().toStdString();
    }
  }
}

struct AnswerCase {
  const char* name;
  std::function<void(GameResultsDialog&)> answer;
  int result;

  // Names the case in test listings (instead of its bytes).
  friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
};

class GameResultsDialogAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(GameResultsDialogAnswer, EndsTheModalLoopWithItsResult) {
  GameResultsDialog dialog(Result(true, 495, 495, 480, 497));
  QTimer::singleShot(0, &dialog, [&] { GetParam().answer(dialog); });
  // A second timer guards against a dialog that ignores the answer.
  QTimer::singleShot(5000, &dialog, [&] { dialog.done(-1); });
  EXPECT_EQ(dialog.exec(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameResultsDialogAnswer,
    testing::Values(
        AnswerCase{"EnterIsYes", [](GameResultsDialog& d) { QTest::keyClick(&d, Qt::Key_Return); },
                   QDialog::Accepted},
        AnswerCase{"EscapeIsNo", [](GameResultsDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
                   QDialog::Rejected},
        AnswerCase{"YesButton",
                   [](GameResultsDialog& d) { d.findChild<QPushButton*>(ControlName(kIdYes))->click(); },
                   QDialog::Accepted},
        AnswerCase{"NoButton",
                   [](GameResultsDialog& d) { d.findChild<QPushButton*>(ControlName(kIdNo))->click(); },
                   QDialog::Rejected}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace App
