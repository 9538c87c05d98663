// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The exact amounts behind the fields that the engine wrote. A field shows
// its amount rounded ("0.0000385388" dollars for 1 VND); converting from
// that text again would carry the rounding into the other fields, and with
// every pick further. So each write notes the text and the amount it stands
// for, and a conversion from the field uses that amount for as long as the
// field still shows the text written: an edit by the user, which changes the
// text, leaves the field to be read from its text again.
class ExactAmounts {
 public:
  // Field k (1, 2, 3) was written `text`, which stands for `amount`.
  void Note(int k, std::u16string text, double amount);
  // Field k holds nothing the engine noted.
  void Forget(int k);
  // The amount behind field k, which shows `shown` now; nothing when that is
  // not the text noted for it.
  std::optional<double> Behind(int k, std::u16string_view shown) const;

 private:
  struct Written {
    std::u16string text;
    double amount;
  };
  std::array<std::optional<Written>, 3> m_written;
};
