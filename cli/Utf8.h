// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UTF-8 command-line text to the UTF-16 text that the expression check reads.

#include <string>
#include <string_view>

namespace Cli {

// Decodes UTF-8. Each ill-formed part (a maximal subpart, as Unicode recommends:
// a stray byte, a truncated sequence, an overlong form, a surrogate, a value above
// U+10FFFF) becomes one U+FFFD. Characters above U+FFFF become surrogate pairs.
std::u16string DecodeUtf8(std::string_view bytes);

}  // namespace Cli
