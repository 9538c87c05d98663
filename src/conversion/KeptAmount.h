// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "conversion/ConverterView.h"

// The amount that is kept from one run to the next (the Amount setting),
// so that a start shows the three fields as the last run left them.

// The text to keep for field k: its text when that is the amount it stands
// for (what the user typed, or a result whose text is exact), else the exact
// amount the engine noted behind it, in full (PrintExactAmount).
std::u16string AmountToKeep(ConverterView& view, int k);

// What field 1 shows at start for the `kept` text: the text as kept, as
// typed; or, for an amount kept in full, that amount as a result shows it,
// with the `exact` amount to note behind it (ExactAmounts.h) once written.
struct StartAmount {
  std::u16string text;
  std::optional<double> exact;
};
StartAmount StartAmountOf(const std::u16string& kept);
