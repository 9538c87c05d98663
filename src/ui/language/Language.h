// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

#include "platform/text/ShownText.h"

namespace ui {

// Puts the program into the language and the forms of `locale`: the
// program's catalogue (translations/tarvelo_<language>.qm beside the
// program) and Qt's own for its standard buttons, iso-codes' names of the
// currencies and countries, and QLocale's default for numbers and dates
// (with the decimal separator by which the engine reads what is typed).
// A language without a catalogue (English among them) shows the texts as
// written. Called as the program starts, before any window is made; tests
// call it to change the language and call it again to go back.
void UseLanguage(const QLocale& locale);

// The catalogue through which the Qt-free code's texts are translated: the
// catalogues that UseLanguage installed.
const platform::TextCatalogue& QtTextCatalogue();

}  // namespace ui
