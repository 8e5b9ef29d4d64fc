// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CMathEdit.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace App {
namespace {

// Types text key by key: QTest::keyClicks for ASCII, a key event carrying the
// character for the rest (as a keyboard layout delivers it).
void Type(QWidget& widget, const QString& text) {
  // The loop walks UTF-16 units, so a character beyond U+FFFF would arrive as two separate key
  // events. Both branches send straight to the widget, which therefore needs neither to be shown
  // nor to have the focus.
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClicks(&widget, QString(c));
      continue;
    }
    // Qt numbers Latin letter keys by their upper case, hence toUpper(); the character as typed
    // travels separately in the event's text.
    const int key = static_cast<int>(c.toUpper().unicode());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    // sendEvent() delivers before it returns, so events on the stack suffice and the caller can
    // check the text at once.
    QApplication::sendEvent(&widget, &press);
    QApplication::sendEvent(&widget, &release);
  }
}

struct TypingCase {
  const char* name;
  QString typed;
  QString shown;

  // Names the case in test listings (instead of its bytes).
  friend void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }
};

class CMathEditTyping : public testing::TestWithParam<TypingCase> {};

TEST_P(CMathEditTyping, KeepsOnlyExpressionCharacters) {
  CMathEdit edit;
  Type(edit, GetParam().typed);
  EXPECT_EQ(edit.text(), GetParam().shown);
}

// The case's name becomes the end of the test's name, so it has to be unique and free of spaces or
// punctuation. U+FF15 is a full-width five: a filter that accepted Unicode digits would let it
// through and show 7325 instead of 732.
INSTANTIATE_TEST_SUITE_P(
    Cases, CMathEditTyping,
    testing::Values(TypingCase{"AllAccepted", QStringLiteral("0123456789()+-*/ "), QStringLiteral("0123456789()+-*/ ")},
                    TypingCase{"LettersDropped", QStringLiteral("2a+bX3"), QStringLiteral("2+3")},
                    TypingCase{"PointAndEqualsDropped", QStringLiteral("1.5=7,"), QStringLiteral("157")},
                    TypingCase{"OtherPunctuationDropped", QStringLiteral("[4]{}^%<>!?'\"x"), QStringLiteral("4")},
                    TypingCase{"BeyondBasicLatinDropped", QStringLiteral(u"7\u00d73\u00f72\u2212\uff15"),
                               QStringLiteral("732")},
                    TypingCase{"TabIsNotInserted", QStringLiteral("5\t6"), QStringLiteral("56")}),
    [](const testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

TEST(CMathEdit, BackspaceAndDeleteEditAsUsual) {
  CMathEdit edit;
  QTest::keyClicks(&edit, QStringLiteral("12+34"));
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.text(), QStringLiteral("12+3"));
  QTest::keyClick(&edit, Qt::Key_Home);
  QTest::keyClick(&edit, Qt::Key_Delete);
  EXPECT_EQ(edit.text(), QStringLiteral("2+3"));
  // End and Left put the cursor between + and 3, so the star gives 2+*3: characters are filtered,
  // syntax is not.
  QTest::keyClick(&edit, Qt::Key_End);
  QTest::keyClick(&edit, Qt::Key_Left);
  QTest::keyClicks(&edit, QStringLiteral("*"));
  EXPECT_EQ(edit.text(), QStringLiteral("2+*3"));
}

TEST(CMathEdit, DroppedKeyIsConsumed) {
  // A dropped character is not handed on to the parent as an unhandled key.
  CMathEdit edit;
  // Built by hand because the accepted flag, which Qt reads to decide whether the parent gets the
  // key, has to be checked afterwards.
  QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(&edit, &letter);
  EXPECT_TRUE(letter.isAccepted());
  EXPECT_TRUE(edit.text().isEmpty());
}

TEST(CMathEdit, ProgramTextAndPasteAreNotFiltered) {
  CMathEdit edit;
  edit.setText(QStringLiteral("abc + 1.5"));
  EXPECT_EQ(edit.text(), QStringLiteral("abc + 1.5"));

  edit.clear();
  QApplication::clipboard()->setText(QStringLiteral("x=2"));
  edit.paste();
  EXPECT_EQ(edit.text(), QStringLiteral("x=2"));

  edit.clear();
  // Unlike paste(), this goes through key handling, which must let the shortcut by. The clipboard
  // still holds x=2.
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit.text(), QStringLiteral("x=2"));
}

TEST(CMathEdit, CommittedInputMethodTextIsFiltered) {
  CMathEdit edit;
  QInputMethodEvent compose;
  // Committed text comes in one event without key presses. Only the full-width plus (U+FF0B) and
  // the letter go; the rest of the string stays.
  compose.setCommitString(QStringLiteral(u"3\uff0b4a+5"));
  QApplication::sendEvent(&edit, &compose);
  EXPECT_EQ(edit.text(), QStringLiteral("34+5"));
}

}  // namespace
}  // namespace App
