// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/qt/CWnd.h"
#include "platform/qt/ListPopup.h"

// A drop-down list control. Selecting through these calls raises no
// CBN_SELCHANGE; only the user's pick does.
class CComboBox : public CWnd {
 public:
  // Removes every item; the list is left without a selection.
  void ResetContent();
  // Adds an item, at its sorted place in a sorted list (platform::ListItemSortsBefore)
  // or at the end; returns its position. The selection stays on its item.
  int AddString(const std::u16string& text);
  // Adds the items to each of the lists, ending as AddString of each item in
  // turn would, but in one pass over each list and with the items sorted
  // once for all of them.
  static void AddStrings(std::initializer_list<CComboBox*> lists, const std::vector<std::u16string>& texts);
  // The same, from the texts as the lists hold them: a long list is not
  // copied on its way in.
  static void AddStrings(std::initializer_list<CComboBox*> lists, QStringList texts);
  int GetCount() const;
  // Selects the item at `index`; -1 or a position outside the list leaves the
  // list with no selection and returns CB_ERR, otherwise returns `index`.
  int SetCurSel(int index);
  // The selected position, CB_ERR (-1) when nothing is selected.
  int GetCurSel() const;
  // The text of the item at `index`, empty outside the list.
  std::u16string GetLBText(int index) const;

  // The list opens as the popup `maker` makes (see
  // platform::DropDownList::SetPopup); an empty maker gives Qt's own list back.
  void SetPopup(platform::ListPopupMaker maker);

  bool CanBind(const QWidget* widget) const override;
};
