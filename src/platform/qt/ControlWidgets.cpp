// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/ControlWidgets.h"

#include <string_view>
#include <utility>

#include "platform/qt/ListOrder.h"

namespace platform {

EditField::EditField(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (m_settingText == 0) emit updated();
  });
}

void EditField::SetTextNotifying(const QString& text) {
  ++m_settingText;
  setText(text);
  --m_settingText;
  emit updated();
}

std::u16string_view ListItemText(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.constData()), static_cast<std::size_t>(text.size())};
}

DropDownList::DropDownList(QWidget* parent, bool sorted)
    : QComboBox(parent), m_sorted(sorted), m_items(new QStringListModel(this)) {
  setModel(m_items);
}

int DropDownList::AddItemText(const QString& text) {
  int position = count();
  if (m_sorted) {
    int low = 0;
    int high = count();
    while (low < high) {
      const int mid = low + (high - low) / 2;
      if (ListItemSortsBefore(ListItemText(text), ListItemText(itemText(mid)))) {
        high = mid;
      } else {
        low = mid + 1;
      }
    }
    position = low;
  }
  const bool hadSelection = currentIndex() >= 0;
  insertItem(position, text);
  if (!hadSelection) setCurrentIndex(-1);
  return position;
}

void DropDownList::AddItemTexts(const QStringList& texts) {
  if (texts.isEmpty()) return;
  int selected = currentIndex();
  // The whole list is set at once, in its new order: no row is moved for
  // each item that goes in before it.
  QStringList items = m_items->stringList();
  if (m_sorted) {
    selected = MergeSortedListItems(items, texts, ListItemText, selected);
  } else {
    items.append(texts);
  }
  m_items->setStringList(items);
  setCurrentIndex(selected);
}

}  // namespace platform
