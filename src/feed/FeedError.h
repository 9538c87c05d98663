// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace feed {

// Anything that stops the tool from writing a list: the text is the whole
// message shown to the user, without the program's name in front.
class FeedError : public std::runtime_error {
 public:
  explicit FeedError(const std::string& message) : std::runtime_error(message) {}
};

// Text from the input as a message may quote it: in double quotes, at most a
// few dozen characters, with control characters and other bytes outside
// printable ASCII shown as '?', so a hostile file cannot flood or steer the
// terminal that shows the message.
std::string Quoted(std::string_view text);

}  // namespace feed
