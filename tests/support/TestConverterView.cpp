// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestConverterView.h"

#include "platform/window/ListOrder.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "conversion/ConversionTriggers.h"
#include "conversion/CurrencyItem.h"

namespace testing_support {

// Stands in for the converter's controls with three columns held in memory, numbered 1 to 3 and
// stored one lower; another number throws here. Interface calls are logged before they touch a
// column. Type, Paste and Pick change a column directly, without a log entry, then run the
// conversion handler, which calls back into this view before they return. writeDepth_ and pasting_
// tell those nested calls which kind of change they are answering.
TestConverterView::Column& TestConverterView::column(int k) {
  if (k < 1 || k > 3) throw std::out_of_range("column number " + std::to_string(k));
  return columns_[static_cast<std::size_t>(k - 1)];
}

// The cast lets both overloads share one range check; the other overload changes nothing, and the
// result is const again.
const TestConverterView::Column& TestConverterView::column(int k) const {
  return const_cast<TestConverterView*>(this)->column(k);
}

// Stores the depth as it is now, so a caller that raises writeDepth_ must record first.
void TestConverterView::Record(Op op, int k, std::u16string text, long long value) {
  log_.push_back(Call{op, k, std::move(text), value, writeDepth_});
}

// The default case stands for 3: callers have already passed k through column(), which throws for
// anything outside 1 to 3.
void TestConverterView::NotifyAmountChanged(int k) {
  switch (k) {
    case 1: OnUpdateAmount1(*this); break;
    case 2: OnUpdateAmount2(*this); break;
    default: OnUpdateAmount3(*this); break;
  }
}

void TestConverterView::NotifyPicked(int k) {
  switch (k) {
    case 1: OnSelChangeCurrency1(*this); break;
    case 2: OnSelChangeCurrency2(*this); break;
    default: OnSelChangeCurrency3(*this); break;
  }
}

std::u16string TestConverterView::GetAmountText(int k) {
  Record(Op::GetAmount, k);
  return column(k).amount;
}

void TestConverterView::SetAmountText(int k, const std::u16string& text) {
  Record(Op::SetAmount, k, text);
  column(k).amount = text;
  column(k).caret = text.size();
  column(k).invalid = false;
  // Raised after this write's own entry. When the user types in field 1 and its handler writes
  // field 2, that write is logged at depth 0, and whatever the handler of field 2 calls at depth
  // 1.
  ++writeDepth_;
  const int pasting = std::exchange(pasting_, 0);  // a write is no paste
  NotifyAmountChanged(k);
  // Puts the outer paste back: after a paste into field 1 whose handler writes field 2,
  // AmountPasted(1) is true again for the rest of that handler.
  pasting_ = pasting;
  --writeDepth_;
}

void TestConverterView::MarkAmountInvalid(int k, bool invalid) {
  Record(Op::MarkInvalid, k, {}, invalid ? 1 : 0);
  column(k).invalid = invalid;
}

void TestConverterView::PlaceAmountCaret(int k, std::size_t p) {
  // The log keeps the position asked for and the field the clamped one: 9 in "12.5" is logged as 9
  // and leaves the caret at 4.
  Record(Op::PlaceCaret, k, {}, static_cast<long long>(p));
  column(k).caret = std::min(p, column(k).amount.size());
}

int TestConverterView::GetCurrencySelection(int k) {
  Record(Op::GetSelection, k);
  return column(k).selection;
}

std::u16string TestConverterView::GetCurrencyText(int k) {
  Record(Op::GetText, k);
  const Column& c = column(k);
  return c.selection < 0 ? std::u16string() : c.items[static_cast<std::size_t>(c.selection)];
}

void TestConverterView::ClearCurrencyList(int k) {
  Record(Op::ClearList, k);
  column(k).items.clear();
  // The old position would point into items that are gone, and GetCurrencyText indexes with it
  // unchecked.
  column(k).selection = -1;
}

void TestConverterView::AddCurrencyItems(const std::vector<std::u16string>& texts) {
  for (const std::u16string& text : texts) {
    // The log therefore runs text by text: two texts give lists 1, 2, 3 for the first, then 1, 2,
    // 3 for the second.
    for (int k = 1; k <= 3; ++k) AddCurrencyItem(k, text);
  }
}

void TestConverterView::AddCurrencyItem(int k, const std::u16string& text) {
  Record(Op::AddItem, k, text);
  auto& items = column(k).items;
  // The search needs the list already in this order, which holds because items enter only here.
  const auto place =
      std::upper_bound(items.begin(), items.end(), text, [](const std::u16string& a, const std::u16string& b) {
        return platform::ListItemSortsBefore(a, b);
      });
  // An item inserted at or before the selected one moves the selection down
  // with the item, as a list control keeps its selected item.
  const int at = static_cast<int>(place - items.begin());
  items.insert(place, text);
  // With the selection at 2, an insertion at 2 makes it 3 and one at 3 leaves it; no selection,
  // -1, is below every position and stays.
  if (column(k).selection >= at) ++column(k).selection;
}

void TestConverterView::SelectCurrency(int k, int p) {
  Record(Op::Select, k, {}, p);
  Column& c = column(k);
  c.selection = (p >= 0 && static_cast<std::size_t>(p) < c.items.size()) ? p : -1;
}

void TestConverterView::SetCodeLabel(int k, const std::u16string& text) {
  Record(Op::SetLabel, k, text);
  column(k).label = text;
}

// Leaves writeDepth_ alone, so the handler's direct calls are logged at depth 0, unlike those
// answering a program's write.
void TestConverterView::Type(int k, std::u16string_view text, std::size_t caret) {
  Column& c = column(k);
  c.amount = std::u16string(text);
  c.caret = std::min(caret, c.amount.size());
  NotifyAmountChanged(k);
}

void TestConverterView::Paste(int k, std::u16string_view text) {
  Column& c = column(k);
  c.amount = std::u16string(text);
  c.caret = c.amount.size();
  pasting_ = k;
  NotifyAmountChanged(k);
  // Cleared once the handler returns, so a later Type is not taken for a paste.
  pasting_ = 0;
}

bool TestConverterView::AmountPasted(int k) { return pasting_ == k; }

void TestConverterView::Pick(int k, int position) {
  Column& c = column(k);
  // Checked before anything changes: a wrong position in a test throws, where SelectCurrency would
  // quietly select nothing.
  if (position < 0 || static_cast<std::size_t>(position) >= c.items.size()) {
    throw std::out_of_range("no item to pick at " + std::to_string(position));
  }
  c.selection = position;
  NotifyPicked(k);
}

// Ask for each list separately, since AddCurrencyItem can make one list differ from the others.
int TestConverterView::PositionOf(int k, std::u16string_view code) const {
  const auto& items = column(k).items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (CurrencyItemCode(items[i]) == code) return static_cast<int>(i);
  }
  return -1;
}

std::vector<TestConverterView::Call> TestConverterView::Calls(std::initializer_list<Op> ops) const {
  std::vector<Call> calls;
  std::copy_if(log_.begin(), log_.end(), std::back_inserter(calls),
               [&](const Call& c) { return std::find(ops.begin(), ops.end(), c.op) != ops.end(); });
  return calls;
}

bool TestConverterView::AnyCallFromAWriteNotification() const {
  // A SetAmountText call made directly by a Type handler has depth 0 and does not count; only
  // calls made while its notification runs do.
  return std::any_of(log_.begin(), log_.end(), [](const Call& c) { return c.writeDepth > 0; });
}

}  // namespace testing_support
