// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/DetachedView.h"

#include "platform/window/ListOrder.h"

// Implements the converter's view on plain strings and positions, without a window. Each method
// reaches its column's state through this lookup, which maps 1 to 3 to indexes 0 to 2 and any
// other number to the first column.
DetachedView::Column& DetachedView::At(int k) {
  return columns_[k >= 1 && k <= 3 ? static_cast<std::size_t>(k - 1) : 0];
}

std::u16string DetachedView::GetAmountText(int k) { return At(k).amount; }

void DetachedView::SetAmountText(int k, const std::u16string& text) {
  At(k).amount = text;
  // The mark belonged to the replaced text, so a caller that wants the new text marked must do so
  // after writing it.
  At(k).invalid = false;
}

void DetachedView::MarkAmountInvalid(int k, bool invalid) { At(k).invalid = invalid; }

bool DetachedView::MarkedInvalid(int k) { return At(k).invalid; }

int DetachedView::GetCurrencySelection(int k) { return At(k).selection; }

std::u16string DetachedView::GetCurrencyText(int k) {
  const Column& column = At(k);
  return column.selection < 0 ? std::u16string() : column.items[static_cast<std::size_t>(column.selection)];
}

void DetachedView::ClearCurrencyList(int k) {
  At(k).items.clear();
  // Without this reset GetCurrencyText would index into an emptied list.
  At(k).selection = -1;
}

void DetachedView::AddCurrencyItems(const std::vector<std::u16string>& texts) {
  std::vector<std::u16string> sorted = texts;
  const auto textOf = [](const std::u16string& text) -> std::u16string_view { return text; };
  // Sorted once on a copy, then merged into each of the columns.
  platform::SortListItems(sorted, textOf);
  for (Column& column : columns_) {
    // New items can move the selected one, so its position is taken anew from the merge.
    column.selection = platform::MergeSortedListItems(column.items, sorted, textOf, column.selection);
  }
}

void DetachedView::SelectCurrency(int k, int p) {
  Column& column = At(k);
  // The sign is tested before the cast, which would turn -1 into a huge index. With three items, 2
  // is selected and 3 gives -1.
  column.selection = p >= 0 && static_cast<std::size_t>(p) < column.items.size() ? p : -1;
}

const std::vector<std::u16string>& DetachedView::Items(int k) { return At(k).items; }
