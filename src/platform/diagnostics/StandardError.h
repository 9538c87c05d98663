// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string_view>

namespace platform {

// Tells standard error one line of the program's: "tarvelo: ", the parts one
// after the other, and a line end. What a user could not be shown (a kept file
// that is damaged, a source that failed beside one that worked) goes here.
// The parts are gathered on the stack, not in a string: a handler of
// std::bad_alloc tells its line without asking for memory.
void TellStandardError(std::initializer_list<std::string_view> parts);

}  // namespace platform
