// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/ConverterView.h"

namespace testing_support {

// A ConverterView on plain strings that behaves like the dialog's controls
// where the conversion code can tell:
// - SetAmountText raises the field's change notification from inside the
//   call, into OnUpdateAmount1..3, every time (also when the text is the same),
//   so the engine's own writes meet the handlers' guard for real;
// - a write puts the caret at the end of the new text, as a line edit does,
//   and takes away the field's invalid mark;
// - AddCurrencyItems inserts each item, one at a time, into each list at the
//   place platform::ListItemSortsBefore gives, after any equal items, and
//   keeps the selection on its item;
// - SelectCurrency with -1 or a position past the end leaves no selection,
//   and raises no notification;
// - Type and Pick are the user: they change a field or a list and raise the
//   notification that the control would.
// Every call, reads included, is logged with the number of notifications of
// SetAmountText writes being handled when it was made.
class TestConverterView : public ConverterView {
 public:
  enum class Op {
    GetAmount,
    SetAmount,
    MarkInvalid,
    PlaceCaret,
    GetSelection,
    GetText,
    ClearList,
    AddItem,
    Select,
    SetLabel
  };

  struct Call {
    Op op;
    int k;
    std::u16string text;  // SetAmount, AddItem, SetLabel: the text written
    long long value;      // PlaceCaret, Select: the position; MarkInvalid: 1 marked, 0 not
    int writeDepth;       // notifications of SetAmountText writes in progress (not of Type)
    bool operator==(const Call&) const = default;
  };

  std::u16string GetAmountText(int k) override;
  bool AmountPasted(int k) override;
  void SetAmountText(int k, const std::u16string& text) override;
  void MarkAmountInvalid(int k, bool invalid) override;
  void PlaceAmountCaret(int k, std::size_t p) override;
  int GetCurrencySelection(int k) override;
  std::u16string GetCurrencyText(int k) override;
  void ClearCurrencyList(int k) override;
  void AddCurrencyItems(const std::vector<std::u16string>& texts) override;
  // One item into list k alone, placed as AddCurrencyItems places it.
  void AddCurrencyItem(int k, const std::u16string& text);
  void SelectCurrency(int k, int p) override;
  void SetCodeLabel(int k, const std::u16string& text) override;

  // The user changes the text of amount field k by one keystroke, leaving
  // it `text` with the caret at `caret` (the end when npos); the field then
  // notifies.
  void Type(int k, std::u16string_view text, std::size_t caret = std::u16string::npos);
  // The user pastes `text` over the whole of amount field k; the field then
  // notifies, as a change that put in several characters at once.
  void Paste(int k, std::u16string_view text);
  // The user picks the item at `position` in list k; the list then notifies.
  void Pick(int k, int position);

  // The state of the controls, read without logging.
  const std::u16string& Amount(int k) const { return column(k).amount; }
  std::size_t Caret(int k) const { return column(k).caret; }
  bool MarkedInvalid(int k) const { return column(k).invalid; }
  const std::vector<std::u16string>& Items(int k) const { return column(k).items; }
  int Selection(int k) const { return column(k).selection; }
  const std::u16string& Label(int k) const { return column(k).label; }
  // The position of the first item of list k for that code, -1 when none.
  int PositionOf(int k, std::u16string_view code) const;
  // The text of all three fields, for comparing in one go.
  std::array<std::u16string, 3> Amounts() const { return {Amount(1), Amount(2), Amount(3)}; }

  const std::vector<Call>& Log() const { return log_; }
  // The calls of these kinds only, in order.
  std::vector<Call> Calls(std::initializer_list<Op> ops) const;
  // The amount writes and caret placements: what a user would see happen.
  std::vector<Call> Writes() const { return Calls({Op::SetAmount, Op::PlaceCaret}); }
  // Whether any call came from inside the handler of a SetAmountText write,
  // i.e. whether a handler acted on the notification of a program's write.
  bool AnyCallFromAWriteNotification() const;
  void ClearLog() { log_.clear(); }

 private:
  struct Column {
    std::u16string amount;
    std::size_t caret = 0;
    bool invalid = false;
    std::vector<std::u16string> items;
    int selection = -1;
    std::u16string label;
  };

  Column& column(int k);
  const Column& column(int k) const;
  void Record(Op op, int k, std::u16string text = {}, long long value = 0);
  void NotifyAmountChanged(int k);
  void NotifyPicked(int k);

  std::array<Column, 3> columns_;
  std::vector<Call> log_;
  int writeDepth_ = 0;
  int pasting_ = 0;  // the field whose paste is being notified, 0 when none
};

}  // namespace testing_support
