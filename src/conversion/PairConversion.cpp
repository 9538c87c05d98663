// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/PairConversion.h"

#include <algorithm>
#include <utility>

#include "conversion/AmountText.h"
#include "conversion/ConversionEngine.h"
#include "conversion/ConversionTriggers.h"
#include "conversion/CurrencyItem.h"
#include "data/CurrencyTable.h"
#include "data/NumberText.h"

namespace {

// The engine's guards as they were, whatever the run leaves them at.
class GuardsKept {
 public:
  // Reads both globals on construction and writes them back on destruction, so each way out of the
  // scope restores them.
  GuardsKept() : ready_(g_bRecalcReady), source_(g_nRecalcSource) {}
  ~GuardsKept() {
    g_bRecalcReady = ready_;
    g_nRecalcSource = source_;
  }
  // A copy would write the saved values back a second time, at the end of its own life.
  GuardsKept(const GuardsKept&) = delete;
  GuardsKept& operator=(const GuardsKept&) = delete;

 private:
  bool ready_;
  int source_;
};

}  // namespace

// Fills the lists once and maps each table row to its item's place. The binary search relies on
// the items standing in the order of the string's own "<".
PairConverter::PairConverter() {
  FillCurrencyLists(view_);
  const std::vector<std::u16string>& items = view_.Items(1);
  for (const std::u16string& text : CurrencyItemTexts(g_currencyTable)) {
    const auto found = std::lower_bound(items.begin(), items.end(), text);
    // Rows with equal texts share the first such item; a text not found is kept as -1, so that the
    // indexes still match the table's rows.
    positionOfRow_.push_back(found != items.end() && *found == text ? static_cast<int>(found - items.begin()) : -1);
  }
}

std::optional<PairConversion> PairConverter::Convert(std::u16string_view amountText, std::size_t fromRow,
                                                     std::size_t toRow) {
  if (fromRow >= positionOfRow_.size() || toRow >= positionOfRow_.size()) return std::nullopt;
  view_.SelectCurrency(1, positionOfRow_[fromRow]);
  view_.SelectCurrency(2, positionOfRow_[toRow]);
  view_.SelectCurrency(3, positionOfRow_[toRow]);

  // Stands before the two globals are set below, and restores them at each return after it.
  const GuardsKept guards;
  view_.SetAmountText(1, std::u16string(amountText));
  // Cleared so that a result of an earlier call cannot be taken for this one's.
  view_.SetAmountText(2, u"");
  g_bRecalcReady = true;
  g_nRecalcSource = 0;
  Recalculate(view_, 1);
  CompleteCalculation(view_, 1);
  if (view_.MarkedInvalid(1)) return std::nullopt;
  std::u16string amount = view_.GetAmountText(1);
  std::u16string value = view_.GetAmountText(2);
  // The window leaves the others empty for a zero.
  const bool zero = !amount.empty() && IsAmountDigit(amount.back()) && StringToDouble(amount) == 0.0;
  // An empty result counts as a failure unless the amount read is zero, as with "0".
  if (value.empty() && !zero) return std::nullopt;
  return PairConversion{std::move(amount), zero ? std::u16string(1, u'0') : std::move(value)};
}
