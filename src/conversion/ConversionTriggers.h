// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
// per row.
void FillCurrencyLists(ConverterView& view);

// Refills the three lists from the currency table as FillCurrencyLists does,
// sets each back to the position it had (a position the new list does not
// reach leaves it without a selection), relabels the columns and recomputes
// fields 2 and 3 from field 1. The remembered settings are left as they are.
void RefreshCurrencyLists(ConverterView& view);

// After a reload that the user did not ask for: refills the lists as
// RefreshCurrencyLists does, but keeps each list on the currency it showed,
// wherever that currency sorts in the new list (on its old position when the
// new list lacks it), and recomputes from field `source`, the one the user
// last typed into or picked for.
void RefreshCurrencyListsKeepingPicks(ConverterView& view, int source);
