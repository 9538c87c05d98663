// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "support/TestConverterView.h"

namespace testing_support {

struct ListRecord {
  std::string code, name, rate;
};

// The text of a currency list file that holds these records, in this order,
// after a date header.
std::string CurrencyListText(const std::vector<ListRecord>& records);

// Rebuilds the currency table from such a list through the list reader: the
// base row "USD" first, then the records.
void LoadCurrencyRecords(const std::vector<ListRecord>& records);

// The guard values as at process start: not armed, no field running.
void DisarmEngine();

// Brings the view to where the dialog's initialisation leaves it: the lists
// filled from the table, list k showing the first item of codes[k - 1] (no
// selection when there is none), the labels set, field 1 holding `amount`,
// then the engine armed and fields 2 and 3 computed from field 1. The log is
// cleared afterwards.
void StartConverter(TestConverterView& view, const std::array<std::u16string_view, 3>& codes,
                    std::u16string_view amount);

}  // namespace testing_support
