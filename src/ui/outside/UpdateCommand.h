// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// "--update": what the window's "Update" does (the connection, both
// sources, their merge and checks, the store under its lock), without a
// window and without a question: a connection that must be brought up is
// brought up, a newer program version is not offered. One line on standard
// output says what was stored (the date, the number of currencies, the
// sources that could not be used); the update's own messages go to
// standard error. Exit status 0 when a list was stored, 1 otherwise.
int RunUpdateCommand();

}  // namespace ui
