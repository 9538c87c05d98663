// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "conversion/ConverterView.h"

// Three columns without a window, for what converts or updates without one
// (the command line, the desktop's search): plain texts and lists of item
// texts, kept in the drop-down list order. Its writes raise no change
// notification, so the engine runs only when it is called.
class DetachedView final : public ConverterView {
 public:
  std::u16string GetAmountText(int k) override;
  // An amount comes here whole, as a paste does, never a key at a time.
  bool AmountPasted(int) override { return true; }
  void SetAmountText(int k, const std::u16string& text) override;
  void MarkAmountInvalid(int k, bool invalid) override;
  void PlaceAmountCaret(int, std::size_t) override {}
  int GetCurrencySelection(int k) override;
  std::u16string GetCurrencyText(int k) override;
  void ClearCurrencyList(int k) override;
  void AddCurrencyItems(const std::vector<std::u16string>& texts) override;
  void SelectCurrency(int k, int p) override;
  void SetCodeLabel(int, const std::u16string&) override {}

  // Whether amount field k was last marked as invalid input.
  bool MarkedInvalid(int k);
  // The items of list k, in their order.
  const std::vector<std::u16string>& Items(int k);

 private:
  struct Column {
    std::u16string amount;
    bool invalid = false;
    std::vector<std::u16string> items;
    int selection = -1;
  };
  // Column k, 1 to 3; any other k names the first, as no caller passes one.
  Column& At(int k);

  std::array<Column, 3> columns_;
};
