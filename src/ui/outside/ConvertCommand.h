// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace ui {

// "--convert AMOUNT FROM [TO...]", with "--json" among its arguments or not:
// the amount, read as the window reads a typed one, converted from FROM into
// each TO (the user's three currencies when none is named), from the list
// the window would use. One line per TO on standard output, numbers in the
// form of the locale that the environment names for numbers (LC_ALL, else
// LC_NUMERIC, else LANG; "C" writes them plain), or one JSON object. Exit
// status 0; 2 for an unreadable amount, an unknown code or missing
// arguments, 1 when there is no usable list, each said in one line on
// standard error. `arguments` follow "--convert". Needs no display.
int RunConvertCommand(const std::vector<std::string>& arguments);

}  // namespace ui
