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

DropDownList::DropDownList(QWidget* parent, bool sorted) : QComboBox(parent), m_sorted(sorted) {}

namespace {

std::u16string_view TextOf(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

}  // namespace

int DropDownList::AddItemText(const QString& text) {
  int position = count();
  if (m_sorted) {
    int low = 0;
    int high = count();
    while (low < high) {
      const int mid = low + (high - low) / 2;
      if (ListItemSortsBefore(TextOf(text), TextOf(itemText(mid)))) {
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

void DropDownList::AddItemTexts(QStringList texts) {
  if (texts.isEmpty()) return;
  const int selected = currentIndex();
  if (!m_sorted) {
    insertItems(count(), texts);
    if (selected < 0) setCurrentIndex(-1);
    return;
  }
  // The whole list is built again in its new order: one insertion of all
  // rows, instead of moving every later row for each item.
  QStringList items;
  items.reserve(count() + texts.size());
  for (int i = 0; i < count(); ++i) items.append(itemText(i));
  const int kept = AddSortedListItems(items, std::move(texts), TextOf, selected);
  clear();
  insertItems(0, items);
  setCurrentIndex(kept);
}

}  // namespace platform
