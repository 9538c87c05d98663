// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/ControlWidgets.h"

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

int DropDownList::AddItemText(const QString& text) {
  int position = count();
  if (m_sorted) {
    const std::u16string item = text.toStdU16String();
    int low = 0;
    int high = count();
    while (low < high) {
      const int mid = low + (high - low) / 2;
      if (ListItemSortsBefore(item, itemText(mid).toStdU16String())) {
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

}  // namespace platform
