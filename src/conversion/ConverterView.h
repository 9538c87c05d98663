// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "conversion/ExactAmounts.h"

// What the conversion code needs of the main dialog: its three columns, each
// an amount field, a currency list and a code label, numbered k = 1, 2, 3.
// The dialog implements it on its controls; the tests on plain strings.
class ConverterView {
 public:
  virtual ~ConverterView() = default;

  // The current text of amount field k.
  virtual std::u16string GetAmountText(int k) = 0;
  // Whether the change of amount field k being notified put in more than one
  // character at once (a paste, a drop), rather than one keystroke's; false
  // outside such a notification.
  virtual bool AmountPasted(int k) = 0;
  // Replaces the text of amount field k; the field's change notification runs before this returns.
  // A mark of invalid input goes with the text it was given for.
  virtual void SetAmountText(int k, const std::u16string& text) = 0;
  // Marks amount field k as holding invalid input, or takes the mark away;
  // the user sees and hears it as the desktop shows invalid input.
  virtual void MarkAmountInvalid(int k, bool invalid) = 0;
  // Puts the caret (an empty selection) at position p of amount field k, scrolled into view.
  virtual void PlaceAmountCaret(int k, std::size_t p) = 0;
  // The position of the selected item of currency list k, or -1 when nothing is selected.
  virtual int GetCurrencySelection(int k) = 0;
  // The text currency list k displays: the selected item's text, empty when nothing is selected.
  virtual std::u16string GetCurrencyText(int k) = 0;
  // Removes every item of currency list k.
  virtual void ClearCurrencyList(int k) = 0;
  // Inserts the texts as new items of lists 1, 2 and 3, each at its sorted
  // place (the drop-down list order, platform/window/ListOrder.h), as inserting
  // each text in turn into list 1, then 2, then 3 would place them.
  virtual void AddCurrencyItems(const std::vector<std::u16string>& texts) = 0;
  // Selects item p of list k, none when p is -1 or past the end; raises no notification.
  virtual void SelectCurrency(int k, int p) = 0;
  // Replaces the text of code label k.
  virtual void SetCodeLabel(int k, const std::u16string& text) = 0;

  // The engine's note of the exact amounts behind the fields it wrote; it
  // lives and goes with the fields.
  ExactAmounts& WrittenAmounts() { return m_writtenAmounts; }

 protected:
  ConverterView() = default;
  ConverterView(const ConverterView&) = default;
  ConverterView& operator=(const ConverterView&) = default;

 private:
  ExactAmounts m_writtenAmounts;
};
