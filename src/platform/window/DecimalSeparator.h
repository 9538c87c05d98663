// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The user's decimal separator. The program's own numbers always use "."
// (they are read and printed in the "C" locale); only the amount fields
// follow the user's habit of typing ",".

namespace platform {

// Whether the locale that the environment names for numbers now (LC_ALL, else
// LC_NUMERIC, else LANG) writes its decimal separator as ",". False when that
// locale is not installed. The process's own locale is left as it is.
bool LocaleUsesDecimalComma();

// The answer of LocaleUsesDecimalComma as the program started
// (ReadUserLocaleAtStart), or what the language the program then chose says
// (UseDecimalComma); false before.
bool UserUsesDecimalComma();
void ReadUserLocaleAtStart();
void UseDecimalComma(bool comma);

}  // namespace platform
