// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameResultsDialog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <utility>

#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/ControlIds.h"
#include "app/DialogUnits.h"
#include "app/SolutionDialog.h"
#include "app/SolutionStepsView.h"
#include "game/DailyOutcome.h"
#include "game/GameResult.h"
#include "game/Verdict.h"

namespace App {
namespace {

// Finds a value by its control's name. A control that does not exist reads as "<missing>", so a
// lookup gone wrong fails as a plain text mismatch instead of dereferencing null.
QString ValueOf(const GameResultsDialog& dialog, int id) {
  const auto* edit = dialog.findChild<QLineEdit*>(ControlName(id));
  return edit == nullptr ? QStringLiteral("<missing>") : edit->text();
}

// What a game leaves; the dialog is given its verdict (Game::Judge).
Game::GameResult Result(bool valid, int value, int reported, int cpuValue, int target, bool playerDrew = false) {
  // The expression texts and the best answer are fixed and do not follow the arguments: "(5 * 100)
  // - 7" makes 493 while the cases pass 480, 499 or 503 as the CPU's value. The expected rows
  // therefore hold the value that was passed, not one worked out from the text. The drawn numbers
  // and the input problem keep their defaults; tests that need them set them afterwards.
  Game::GameResult result;
  result.playerDrew = playerDrew;
  result.valid = valid;
  result.value = value;
  result.reported = reported;
  result.cpuText = "(5 * 100) - 7";
  result.cpuValue = cpuValue;
  result.target = target;
  result.playerText = u"4 * 125 - 5";
  result.bestText = "( 4*125 )";
  result.bestValue = 500;
  return result;
}

// One game and the texts its verdict must put on screen. The strings are matched to controls by
// position alone, so their order must stay that of the ids array in the test below.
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
  const GameResultsDialog dialog(Game::Judge(GetParam().result));
  // Index i here pairs with shown[i] of the case. Adding or moving an id means changing each
  // case's list in the same way.
  const std::array<int, 8> ids = {kIdResultTarget,   kIdResultReported,   kIdResultEvaluated, kIdResultCpuExpression,
                                  kIdResultCpuResult, kIdResultPlayerMiss, kIdResultCpuMiss,   kIdResultWinner};
  for (size_t i = 0; i < ids.size(); ++i) {
    EXPECT_EQ(ValueOf(dialog, ids[i]).toStdString(), GetParam().shown[i]) << "control " << ids[i];
  }
}

// For a target of 497, an answer of 495 misses by 2 and the CPU's 480 by 17, so the player wins. A
// failed expression shows "Error!" for both its value and its miss, though the reported 0 still
// appears. In the mismatch the player's 495 is far nearer than 480, yet reporting 496 for it gives
// the win to the CPU.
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

// The same scheme as ShownCase for the rows about expressions and points. Here too the order of
// the strings is that of the test's ids.
struct AddedRowsCase {
  const char* name;
  Game::GameResult result;
  // the player's expression, the best answer and its value, the player's and the CPU's points
  std::array<const char*, 5> shown;

  // Names the case in test listings (instead of its bytes).
  friend void PrintTo(const AddedRowsCase& c, std::ostream* os) { *os << c.name; }
};

class GameResultsDialogAddedRows : public testing::TestWithParam<AddedRowsCase> {};

TEST_P(GameResultsDialogAddedRows, ShowTheExpressionsAndThePoints) {
  const GameResultsDialog dialog(Game::Judge(GetParam().result));
  const std::array<int, 5> ids = {kIdResultPlayerExpression, kIdResultBestExpression, kIdResultBestValue,
                                  kIdResultPlayerPoints, kIdResultCpuPoints};
  for (size_t i = 0; i < ids.size(); ++i) {
    EXPECT_EQ(ValueOf(dialog, ids[i]).toStdString(), GetParam().shown[i]) << "control " << ids[i];
  }
}

// Works on its own copy of the result, so a case can differ from Result() in the typed text alone
// and still be written as one expression in the table.
Game::GameResult WithPlayerText(Game::GameResult result, std::u16string text) {
  result.playerText = std::move(text);
  return result;
}

// The points follow the miss: 495 and 499 are both 2 away from 497 and earn 7 each, 503 is 6 away
// and earns 5, an exact 497 earns 10, and 480, 17 away, earns nothing. In the mismatch the
// player's expression hits 497 exactly but was reported as 496, so it scores 0. The last case has
// a letter outside ASCII in a broken expression, which must come through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameResultsDialogAddedRows,
    testing::Values(
        AddedRowsCase{"PlayerNearerScoresAlone", Result(true, 495, 495, 480, 497),
                      {"4 * 125 - 5", "( 4*125 )", "500", "7", "0"}},
        AddedRowsCase{"EquallyNearBothScore", Result(true, 495, 495, 499, 497),
                      {"4 * 125 - 5", "( 4*125 )", "500", "7", "7"}},
        AddedRowsCase{"MismatchScoresNothing", Result(true, 497, 496, 503, 497),
                      {"4 * 125 - 5", "( 4*125 )", "500", "0", "5"}},
        AddedRowsCase{"FailedExpressionShownAsTyped",
                      WithPlayerText(Result(false, 0, 0, 497, 497), u"(4 + \u00e9"),
                      {"(4 + \u00e9", "( 4*125 )", "500", "0", "10"}}),
    [](const testing::TestParamInfo<AddedRowsCase>& info) { return std::string(info.param.name); });

TEST(GameResultsDialog, ValuesAreShownReadOnlyAtTheirTemplatePlaces) {
  const GameResultsDialog dialog(Game::Judge(Result(true, 495, 495, 480, 497)));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Game Results"));
  // The expected places are computed from the dialog's own font, so the test holds for whatever
  // font the platform gives it.
  const DialogUnits units(dialog.font());
  // Two rows taller than the template; wider when its column of values needs it.
  EXPECT_EQ(dialog.height(), units.ToPixelsY(170 + 32));
  // Only a lower bound, because the width may grow with the values' column, while the height above
  // is exact.
  EXPECT_GE(dialog.width(), units.ToPixelsX(316));

  const auto* target = dialog.findChild<QLineEdit*>(ControlName(kIdResultTarget));
  const auto* reported = dialog.findChild<QLineEdit*>(ControlName(kIdResultReported));
  const auto* cpuExpression = dialog.findChild<QLineEdit*>(ControlName(kIdResultCpuExpression));
  ASSERT_NE(target, nullptr);
  ASSERT_NE(reported, nullptr);
  ASSERT_NE(cpuExpression, nullptr);
  // With base units 6 x 13, for example, the left edge is 195 * 6 / 4 = 292.5, rounded to 293. The
  // top is 23 * 13 / 8, rounded to 37, and the bottom 37 * 13 / 8, rounded to 60, which makes a
  // height of 23. The corner and the height must match; the width may be larger.
  const QRect targetPlace = units.ToPixels({195, 23, 30, 14});
  EXPECT_EQ(target->geometry().topLeft(), targetPlace.topLeft());
  EXPECT_EQ(target->height(), targetPlace.height());
  EXPECT_GE(target->width(), targetPlace.width());
  // This box stands left of the values' column, so its whole rectangle must match, width included:
  // a wider column may not move or stretch it.
  EXPECT_EQ(cpuExpression->geometry(), units.ToPixels({76, 54, 117, 14}));
  // Read-only values, not disabled ones: drawn at full contrast (below).
  EXPECT_TRUE(target->isEnabled());
  EXPECT_TRUE(target->isReadOnly());
  EXPECT_TRUE(reported->alignment() & Qt::AlignRight);
  EXPECT_TRUE(cpuExpression->alignment() & Qt::AlignRight);
  EXPECT_TRUE(target->alignment() & Qt::AlignLeft);
}

// The drawn numbers stand on the target's row, so that the results show what the
// answers were for while the dialog covers the main window.
TEST(GameResultsDialog, ShowsTheDrawnNumbersBesideTheTarget) {
  Game::GameResult result = Result(true, 495, 495, 480, 497);
  // The 9 is drawn twice on purpose: both must be shown, in the order of the draw.
  result.numbers = {4, 1, 9, 9, 25, 100};
  const GameResultsDialog dialog(Game::Judge(result));
  const auto* numbers = dialog.findChild<QLineEdit*>(ControlName(kIdResultNumbers));
  const auto* target = dialog.findChild<QLineEdit*>(ControlName(kIdResultTarget));
  ASSERT_NE(numbers, nullptr);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(numbers->text(), QStringLiteral("4 1 9 9 25 100"));
  EXPECT_EQ(numbers->accessibleName(), QStringLiteral("Drawn numbers"));
  EXPECT_EQ(numbers->y(), target->y());
  // QRect::right() is the last pixel inside the rectangle, so a strict comparison means that the
  // two boxes share no column of pixels.
  EXPECT_LT(numbers->geometry().right(), target->x());
}

// Show the solution opens the steps of the best answer that the game's result holds
// (here not the form the exhaustive search would print for the draw).
TEST(GameResultsDialog, ShowTheSolutionShowsTheResultsBestAnswer) {
  // The target is 505, which the best answer set below reaches: 125 * 4 = 500, then 500 + 5 = 505.
  Game::GameResult result = Result(true, 495, 495, 480, 505);
  result.numbers = {4, 125, 5, 2, 3, 7};
  result.bestText = "( ( 125*4 )+5 )";
  result.bestValue = 505;
  GameResultsDialog dialog(Game::Judge(result));
  // click() does nothing on a disabled button, so the key guard is ended first.
  dialog.EndKeyGuard();
  auto* button = dialog.findChild<QPushButton*>(QStringLiteral("showSolution"));
  ASSERT_NE(button, nullptr);
  // The handler runs before click() returns. The search below therefore relies on the solution
  // dialog being a child by then, and on its opening without a modal loop of its own, which would
  // hold the test here.
  button->click();
  const SolutionDialog* solution = nullptr;
  // Looks through all nested dialogs and tells the right one by its C++ type, which works whether
  // or not the class has a meta-object of its own.
  for (const QDialog* child : dialog.findChildren<QDialog*>())
    if (const auto* found = dynamic_cast<const SolutionDialog*>(child)) solution = found;
  ASSERT_NE(solution, nullptr);
  // One row for each operation, the innermost first, with the operands in the order of bestText:
  // 125 before 4. A search of its own could have printed them the other way round.
  EXPECT_EQ(solution->Steps().Rows(),
            (QStringList{QStringLiteral("125 × 4 = 500"), QStringLiteral("500 + 5 = 505")}));
  EXPECT_EQ(solution->Steps().Summary(), QStringLiteral("The best possible reaches the target"));
}

TEST(GameResultsDialog, EveryLabelShowsItsWholeTextWithoutCoveringAValue) {
  const GameResultsDialog dialog(Game::Judge(Result(true, 495, 495, 480, 497)));
  const auto labels = dialog.findChildren<QLabel*>();
  // Fourteen labels for the fourteen values, and the question. The exact count makes a new row
  // fail here until it is added on purpose, so that the loop cannot pass over too few labels.
  ASSERT_EQ(labels.size(), 15);
  for (const QLabel* label : labels) {
    // Each names its value for the keyboard and assistive tools, but the question.
    if (label->text() != QStringLiteral("Do you want to play another game?")) {
      // The cast gives null for a label with no buddy as well as for a buddy that is no line edit,
      // so both fail.
      EXPECT_NE(qobject_cast<QLineEdit*>(label->buddy()), nullptr) << label->text().toStdString();
    }
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    EXPECT_TRUE(QRect(QPoint(0, 0), dialog.size()).contains(label->geometry())) << label->text().toStdString();
    for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
      // geometry() is relative to the parent, so this comparison has a meaning only while labels
      // and edits are both direct children of the dialog.
      EXPECT_FALSE(label->geometry().intersects(edit->geometry()))
          << label->text().toStdString() << " covers " << edit->objectName().toStdString();
    }
  }
}

TEST(GameResultsDialog, EveryValueHasAnAccessibleNameAndStaysInside) {
  const GameResultsDialog dialog(Game::Judge(Result(true, 495, 495, 480, 497)));
  const auto edits = dialog.findChildren<QLineEdit*>();
  // The eight controls of the judgement, the five added rows and the drawn numbers. The last box
  // is there even though this result has no numbers set.
  ASSERT_EQ(edits.size(), 14);
  for (const QLineEdit* edit : edits) {
    EXPECT_FALSE(edit->accessibleName().isEmpty()) << edit->objectName().toStdString();
    EXPECT_TRUE(QRect(QPoint(0, 0), dialog.size()).contains(edit->geometry())) << edit->objectName().toStdString();
    for (const QLineEdit* other : edits) {
      if (other != edit) {
        EXPECT_FALSE(edit->geometry().intersects(other->geometry()));
      }
    }
  }
}

// A failed input with the reason the parser would give. What the detail means depends on the
// problem: the number in brackets for a syntax error or an illegal number, and nothing for an
// arithmetic error, whose message does not show it.
Game::GameResult InError(Parsing::InputProblem problem, int64_t detail) {
  Game::GameResult result = Result(false, 0, 0, 480, 497);
  result.problem = problem;
  result.problemDetail = detail;
  return result;
}

// Unlike ValueOf, a missing line reads as empty text: having no explanation is a proper outcome,
// which the cases expect as "".
QString ExplanationOf(const GameResultsDialog& dialog) {
  const auto* line = dialog.findChild<QLabel*>(QStringLiteral("resultExplanation"));
  return line == nullptr ? QString() : line->text();
}

// A game and the one line that must explain its outcome, compared character by character.
struct ExplanationCase {
  const char* name;
  Game::GameResult result;
  const char* line;  // "" for none

  // Names the case in test listings (instead of its bytes).
  friend void PrintTo(const ExplanationCase& c, std::ostream* os) { *os << c.name; }
};

class GameResultsDialogExplains : public testing::TestWithParam<ExplanationCase> {};

TEST_P(GameResultsDialogExplains, WhyTheResultIsWhatItIs) {
  const GameResultsDialog dialog(Game::Judge(GetParam().result));
  EXPECT_EQ(ExplanationOf(dialog).toStdString(), GetParam().line);
}

// Both ties have 495 and 499 at a distance of 2 from 497 and differ only in playerDrew, which
// decides whom the tie names. The last two cases need no line: one has a plain winner, the other
// already shows "Mismatch!" in its box.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameResultsDialogExplains,
    testing::Values(
        ExplanationCase{"TieInADrawForThePlayer", Result(true, 495, 495, 499, 497),
                        "Equally near: the statistics count a draw. A tie names the CPU when the numbers were drawn "
                        "for you."},
        ExplanationCase{"TieInADrawThePlayerStopped", Result(true, 495, 495, 499, 497, true),
                        "Equally near: the statistics count a draw. A tie names YOU when you stopped the numbers."},
        ExplanationCase{"SyntaxError", InError(Parsing::InputProblem::Syntax, 6),
                        "Why \"Error!\": Input: Syntax error at (6)!"},
        ExplanationCase{"Division", InError(Parsing::InputProblem::Arithmetic, 0),
                        "Why \"Error!\": Input: Division by zero or divisiond does not yield integer!"},
        ExplanationCase{"IllegalNumber", InError(Parsing::InputProblem::IllegalNumber, 7),
                        "Why \"Error!\": Input: Illegal number used (7)!"},
        ExplanationCase{"PlayerNearerNeedsNone", Result(true, 495, 495, 480, 497), ""},
        ExplanationCase{"MismatchSaysItself", Result(true, 495, 496, 480, 497), ""}),
    [](const testing::TestParamInfo<ExplanationCase>& info) { return std::string(info.param.name); });

// The line goes under the winner and above the question, whole and apart from
// everything else, in a daily result too. Run as well with QT_FONT_DPI=144 and with
// QT_SCALE_FACTOR=2.
TEST(GameResultsDialogFit, TheExplanationStandsWholeBetweenTheWinnerAndTheQuestion) {
  for (const bool daily : {false, true}) {
    SCOPED_TRACE(daily ? "daily" : "ordinary");
    // A tie, because the explanation line must exist for its place to be checked.
    Game::Verdict verdict = Game::Judge(Result(true, 495, 495, 499, 497));
    // Setting the outcome at all is what makes the result a daily one; its figures do not matter
    // for the layout.
    if (daily) verdict.daily = Game::DailyOutcome{};
    const GameResultsDialog dialog(verdict);
    const auto* line = dialog.findChild<QLabel*>(QStringLiteral("resultExplanation"));
    ASSERT_NE(line, nullptr);
    // The height needed depends on how the text wraps at the width the label was given. A smaller
    // label would cut off its last line.
    EXPECT_GE(line->height(), line->heightForWidth(line->width()));
    EXPECT_TRUE(QRect(QPoint(0, 0), dialog.size()).contains(line->geometry()));
    EXPECT_GT(line->y(), dialog.findChild<QLineEdit*>(ControlName(kIdResultWinner))->geometry().bottom());
    // Direct children only: they share the line's coordinates, and the inner parts of composite
    // widgets are left out.
    for (const QWidget* other : dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (other == line) continue;
      EXPECT_FALSE(line->geometry().intersects(other->geometry())) << other->objectName().toStdString();
    }
    const auto* yes = dialog.findChild<QPushButton*>(ControlName(kIdYes));
    EXPECT_LT(line->geometry().bottom(), yes->y());
    EXPECT_LE(yes->geometry().bottom(), dialog.height());
  }
}

// A value drawn at full contrast has pixels of the palette's very text colour; the
// disabled look mixes it with the background, and none has.
bool DrawnInTextColour(QLineEdit& edit) {
  // grab() paints the widget into a pixmap, so the dialog need not be on screen.
  const QImage image = edit.grab().toImage();
  const QRgb text = edit.palette().color(QPalette::Active, QPalette::Text).rgb();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // The mask drops the alpha byte, so only red, green and blue are compared. One matching
      // pixel is enough, since the smoothed edges of letters are blends in any case.
      if ((image.pixel(x, y) & 0xffffff) == (text & 0xffffff)) return true;
    }
  }
  return false;
}

TEST(GameResultsDialog, ValuesAreDrawnAtFullContrastInTheLightAndTheDarkPalette) {
  // Both palettes are spelled out, so the outcome does not hang on the colours of the desktop the
  // test runs on.
  QPalette light;
  light.setColor(QPalette::Base, Qt::white);
  light.setColor(QPalette::Window, QColor(0xef, 0xef, 0xef));
  light.setColor(QPalette::Text, Qt::black);
  light.setColor(QPalette::WindowText, Qt::black);
  QPalette dark;
  dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  dark.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
  dark.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
  dark.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
  // std::pair turns each literal into a const char*, which gives both entries the same type. As
  // arrays, "light" and "dark" would differ in length and could not share one list.
  for (const auto& [name, palette] : {std::pair{"light", light}, std::pair{"dark", dark}}) {
    GameResultsDialog dialog(Game::Judge(Result(true, 495, 495, 480, 497)));
    // Set on the dialog, the palette passes down to its edits, which is where the text colour is
    // read from.
    dialog.setPalette(palette);
    for (const int id : {kIdResultTarget, kIdResultEvaluated, kIdResultCpuExpression, kIdResultWinner}) {
      auto* edit = dialog.findChild<QLineEdit*>(ControlName(id));
      ASSERT_NE(edit, nullptr);
      EXPECT_TRUE(DrawnInTextColour(*edit)) << "control " << id << " in the " << name << " palette";
    }
  }
}

// The whole text shows when the edit does not scroll it: with the cursor at its end
// the text starts where it does with the cursor at its start. The edit scrolls its
// text when it paints.
QRect CursorRect(const QLineEdit& edit) { return edit.inputMethodQuery(Qt::ImCursorRectangle).toRect(); }

// Measures how far the cursor travels from the start of the text to its end. If a text of 60
// pixels stands in a box with room for 50, the edit scrolls by 10 and the cursor travels only 50,
// so the result is false. The edit keeps the new text afterwards.
bool ShowsWhole(QLineEdit& edit, const QString& text) {
  edit.setText(text);
  edit.setCursorPosition(0);
  // Painting is what updates the scroll position, so each cursor move needs its own grab() before
  // the rectangle is read.
  edit.grab();
  const int start = CursorRect(edit).center().x();
  edit.setCursorPosition(int(text.size()));
  edit.grab();
  const QRect atEnd = CursorRect(edit);
  edit.setCursorPosition(0);
  return atEnd.center().x() - start == edit.fontMetrics().horizontalAdvance(text);
}

// Run as well with QT_FONT_DPI=144 and with QT_SCALE_FACTOR=2 (tests/app/CMakeLists.txt).
TEST(GameResultsDialogFit, MismatchAndTenDigitValuesFitTheirBoxes) {
  // The dialog is laid out for short values, and the long texts are put in afterwards without a
  // new layout. Every box must therefore have the room from the start.
  GameResultsDialog dialog(Game::Judge(Result(true, 495, 495, 480, 497)));
  for (const int id : {kIdResultTarget, kIdResultReported, kIdResultEvaluated, kIdResultCpuResult,
                       kIdResultPlayerMiss, kIdResultCpuMiss, kIdResultWinner, kIdResultBestValue}) {
    auto* edit = dialog.findChild<QLineEdit*>(ControlName(id));
    ASSERT_NE(edit, nullptr);
    // The limits of a 32-bit int, the lower one being the longest with its sign, the two words a
    // box may show instead of a number, and a value with all ten digits, whose widths may differ
    // in some fonts.
    for (const char* text : {"Mismatch!", "Error!", "2147483647", "-2147483648", "1234567890"}) {
      EXPECT_TRUE(ShowsWhole(*edit, QString::fromUtf8(text))) << "control " << id << ": " << text;
    }
  }
  const auto labels = dialog.findChildren<QLabel*>();
  for (const QLabel* label : labels) {
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    EXPECT_TRUE(QRect(QPoint(0, 0), dialog.size()).contains(label->geometry())) << label->text().toStdString();
  }
}

// A way to answer the question and the code that exec() must then return.
struct AnswerCase {
  const char* name;
  std::function<void(GameResultsDialog&)> answer;
  int result;

  // Names the case in test listings (instead of its bytes).
  friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
};

class GameResultsDialogAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(GameResultsDialogAnswer, EndsTheModalLoopWithItsResult) {
  GameResultsDialog dialog(Game::Judge(Result(true, 495, 495, 480, 497)));
  // exec() blocks, so the answer has to be queued before it; a timer of 0 fires once the modal
  // loop runs. With the dialog as context, a timer still pending is dropped when the dialog is
  // destroyed.
  QTimer::singleShot(0, &dialog, [&] {
    dialog.EndKeyGuard();
    GetParam().answer(dialog);
  });
  // A second timer guards against a dialog that ignores the answer.
  QTimer::singleShot(5000, &dialog, [&] { dialog.done(-1); });
  // The guard's -1 is neither Accepted nor Rejected, so a dialog that ignores its answer fails in
  // every case instead of hanging.
  EXPECT_EQ(dialog.exec(), GetParam().result);
}

// The keys go to the dialog itself and not to a button, so Return tests that Yes is the default
// button and Escape that the dialog rejects. The other two cases press the buttons directly and
// must end the same way.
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
