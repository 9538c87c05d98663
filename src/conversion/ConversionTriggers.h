// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "conversion/ConverterView.h"

// The dialog's control events that run the conversion engine, and the refill
// of the currency lists after the table has been reloaded.

// The change notification of amount field 1, 2 or 3, raised for the user's
// typing and for every write to the field, the engine's own included. Runs
// the engine on that field unless it is not armed or is busy with another field.
void OnUpdateAmount1(ConverterView& view);
void OnUpdateAmount2(ConverterView& view);
void OnUpdateAmount3(ConverterView& view);

// The user picked an item in currency list 1, 2 or 3: remembers the list's
// position in the Currency1..3 setting, shows the item's code in the column's
// label and recomputes the other two fields from that column's amount.
void OnSelChangeCurrency1(ConverterView& view);
void OnSelChangeCurrency2(ConverterView& view);
void OnSelChangeCurrency3(ConverterView& view);

// Fills the three (empty) lists from the currency table, one "code name" item
// per row; returns those items in table order (CurrencyItemTexts), for the
// caller that picks among them next.
std::vector<std::u16string> FillCurrencyLists(ConverterView& view);

// After the table has been reloaded: refills the three lists as
// FillCurrencyLists does and keeps each on the currency it showed, wherever
// that currency sorts in the new list (PickByCode: on its old position when
// the new list lacks it, and a position the new list does not reach leaves the
// list without a selection); relabels the columns and recomputes the other
// fields from field `source`. The remembered settings are left as they are.
void RefreshCurrencyLists(ConverterView& view, int source);
