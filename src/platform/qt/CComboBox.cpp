// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/CComboBox.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/qt/ControlWidgets.h"
#include "platform/window/ListOrder.h"

namespace {

// Carries each combo box call over to the bound drop-down widget, which itself holds the items and
// the selection; nothing is cached here. The calls look the widget up by its type each time, so an
// object without such a widget sees a null list: changes then do nothing, and queries give CB_ERR,
// 0 or an empty text. Both bulk adds end in one routine that sorts at most once and hands each
// list the order it keeps.
platform::DropDownList* ListOf(QWidget* w) { return qobject_cast<platform::DropDownList*>(w); }

}  // namespace

void CComboBox::ResetContent() {
  if (platform::DropDownList* list = ListOf(widget())) list->clear();
}

int CComboBox::AddString(const std::u16string& text) {
  platform::DropDownList* list = ListOf(widget());
  return list != nullptr ? list->AddItemText(QString::fromStdU16String(text)) : CB_ERR;
}

void CComboBox::AddStrings(std::initializer_list<CComboBox*> lists, const std::vector<std::u16string>& texts) {
  QStringList items;
  items.reserve(static_cast<qsizetype>(texts.size()));
  for (const std::u16string& text : texts) items.append(QString::fromStdU16String(text));
  AddStrings(lists, std::move(items));
}

void CComboBox::AddStrings(std::initializer_list<CComboBox*> lists, QStringList texts) {
  std::vector<platform::DropDownList*> taking;
  for (CComboBox* combo : lists) {
    // A combo box without a drop-down widget is passed over and the rest still get their items;
    // the pointers in `lists` themselves must not be null.
    if (platform::DropDownList* list = ListOf(combo->widget())) taking.push_back(list);
  }
  const auto sortedList = [](const platform::DropDownList* list) { return list->sorted(); };
  const bool anySorted = std::any_of(taking.begin(), taking.end(), sortedList);
  const bool allSorted = std::all_of(taking.begin(), taking.end(), sortedList);
  // The lists share the texts themselves (Qt's strings are shared on copy);
  // the sorted ones take them in their order, sorted once for all of them,
  // and in place when no list keeps the order they came in.
  QStringList sorted;
  // With no list to fill, any_of gives false but all_of gives true, so anySorted has to be asked
  // first.
  if (anySorted) {
    if (allSorted) {
      sorted.swap(texts);  // no list asks for `texts` below
    } else {
      sorted = texts;
    }
    platform::SortListItems(sorted, platform::ListItemText);
  }
  for (platform::DropDownList* list : taking) list->AddItemTexts(list->sorted() ? sorted : texts);
}

int CComboBox::GetCount() const {
  const platform::DropDownList* list = ListOf(widget());
  return list != nullptr ? list->count() : 0;
}

int CComboBox::SetCurSel(int index) {
  platform::DropDownList* list = ListOf(widget());
  if (list == nullptr) return CB_ERR;
  // In a list of 3 items, 0 to 2 select; 3 or -5 becomes -1, which clears the selection that was
  // there.
  const bool inside = index >= 0 && index < list->count();
  list->setCurrentIndex(inside ? index : -1);
  return inside ? index : CB_ERR;
}

int CComboBox::GetCurSel() const {
  const platform::DropDownList* list = ListOf(widget());
  return list != nullptr && list->currentIndex() >= 0 ? list->currentIndex() : CB_ERR;
}

std::u16string CComboBox::GetLBText(int index) const {
  const platform::DropDownList* list = ListOf(widget());
  if (list == nullptr || index < 0 || index >= list->count()) return {};
  return list->itemText(index).toStdU16String();
}

void CComboBox::SetPopup(platform::ListPopupMaker maker) {
  if (platform::DropDownList* list = ListOf(widget())) list->SetPopup(std::move(maker));
}

bool CComboBox::CanBind(const QWidget* w) const { return qobject_cast<const platform::DropDownList*>(w) != nullptr; }
