// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace ui {

// "--open AMOUNT FROM [TO]": the window opens on this amount in field 1 and
// these currencies in lists 1 and 2 instead of the stored ones (which it
// then saves as it closes, as ever). The desktop's search opens it so.
struct OpeningRequest {
  std::u16string amount;
  std::u16string from;
  std::u16string to;  // empty: list 2 as stored
};

// The request of this run, taken by the window as it opens.
std::optional<OpeningRequest>& RequestedOpening();

}  // namespace ui
