// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "conversion/ConverterView.h"

// The amount that is kept from one run to the next (the Amount setting),
// so that a start shows the three fields as the last run left them.

// The text to keep for field k: its text when that is the amount it stands
// for (what the user typed, or a result whose text is exact), else the exact
// amount the engine noted behind it, in full (PrintExactAmount).
std::u16string AmountToKeep(ConverterView& view, int k);

// What field k shows at start for the `kept` text. `written`: it is an
// amount kept in full, which shows as a result (rounded, the exact amount
// noted behind it); otherwise the text as kept, as typed.
struct StartAmount {
  std::u16string text;
  bool written;
};
StartAmount RestoreKeptAmount(ConverterView& view, int k, const std::u16string& kept);
