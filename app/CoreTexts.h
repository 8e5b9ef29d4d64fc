#pragma once
// The texts that the core hands the window (status lines, list rows, results values)
// are fixed English texts, some with a number in them. The window shows them through
// this one step, which translates the known texts and patterns and passes every other
// text (numbers, expressions, fitness values) through unchanged.

#include <QString>
#include <string>

namespace App {

QString TranslateCoreText(const std::string& text);

}  // namespace App
