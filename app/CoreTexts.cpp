#include "app/CoreTexts.h"

#include <QCoreApplication>
#include <charconv>
#include <string_view>

namespace App {
namespace {

constexpr const char* kContext = "App::CoreTexts";

// The core's fixed texts, as it writes them.
constexpr const char* kFixedTexts[] = {
    QT_TRANSLATE_NOOP("App::CoreTexts", "Input: Correct!"),
    QT_TRANSLATE_NOOP("App::CoreTexts", "Input: Division by zero or divisiond does not yield integer!"),
    QT_TRANSLATE_NOOP("App::CoreTexts", "CPU status: Solving!"),
    QT_TRANSLATE_NOOP("App::CoreTexts", "CPU status: Ready!"),
    QT_TRANSLATE_NOOP("App::CoreTexts", "Error!"),
    QT_TRANSLATE_NOOP("App::CoreTexts", "Mismatch!"),
    QT_TRANSLATE_NOOP("App::CoreTexts", "CPU"),
    QT_TRANSLATE_NOOP("App::CoreTexts", "YOU"),
};

// The core's texts with one decimal number between a fixed start and end. A counted
// text (%n) is translated with its plural forms.
struct Pattern {
  std::string_view prefix;
  std::string_view suffix;
  const char* source;
  bool counted;
};

constexpr Pattern kPatterns[] = {
    {"Input: Syntax error at (", ")!", QT_TRANSLATE_NOOP("App::CoreTexts", "Input: Syntax error at (%1)!"), false},
    {"Input: Illegal number used (", ")!", QT_TRANSLATE_NOOP("App::CoreTexts", "Input: Illegal number used (%1)!"),
     false},
    {"CPU status: ", " generation(s)", QT_TRANSLATE_N_NOOP("App::CoreTexts", "CPU status: %n generation(s)"), true},
    {"---- Generation ", " ----", QT_TRANSLATE_NOOP("App::CoreTexts", "---- Generation %1 ----"), false},
};

// The number between the pattern's start and end, as written; empty if the text does
// not have that form.
std::string_view NumberIn(std::string_view text, const Pattern& pattern) {
  if (text.size() <= pattern.prefix.size() + pattern.suffix.size() || !text.starts_with(pattern.prefix) ||
      !text.ends_with(pattern.suffix)) {
    return {};
  }
  const std::string_view number =
      text.substr(pattern.prefix.size(), text.size() - pattern.prefix.size() - pattern.suffix.size());
  long long value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  return error == std::errc() && end == number.data() + number.size() ? number : std::string_view();
}

}  // namespace

QString TranslateCoreText(const std::string& text) {
  for (const char* fixed : kFixedTexts) {
    if (text == fixed) return QCoreApplication::translate(kContext, fixed);
  }
  for (const Pattern& pattern : kPatterns) {
    const std::string_view number = NumberIn(text, pattern);
    if (number.empty()) continue;
    if (!pattern.counted) {
      return QCoreApplication::translate(kContext, pattern.source)
          .arg(QString::fromUtf8(number.data(), static_cast<qsizetype>(number.size())));
    }
    int count = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), count).ec == std::errc()) {
      return QCoreApplication::translate(kContext, pattern.source, nullptr, count);
    }
  }
  return QString::fromStdString(text);
}

}  // namespace App
