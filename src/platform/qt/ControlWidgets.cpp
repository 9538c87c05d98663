// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/ControlWidgets.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListView>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

#include "platform/window/ListOrder.h"

namespace platform {

namespace {

// Where the change from `before` to `after` starts, and how many characters
// it put in there (0 for a deletion).
struct TextChange {
  qsizetype at;
  qsizetype putIn;
};

TextChange ChangeBetween(const QString& before, const QString& after) {
  const qsizetype shorter = std::min(before.size(), after.size());
  qsizetype prefix = 0;
  while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
  qsizetype suffix = 0;
  while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) ++suffix;
  return {prefix, after.size() - prefix - suffix};
}

}  // namespace

EditField::EditField(QWidget* parent) : QLineEdit(parent) {
  // The limit is the field's own (OnTextChanged): Qt's would cut a paste.
  setMaxLength(std::numeric_limits<int>::max());
  connect(this, &QLineEdit::textChanged, this, &EditField::OnTextChanged);
}

void EditField::OnTextChanged(const QString& text) {
  if (m_settingText != 0) {
    m_lastText = text;
    return;
  }
  const TextChange change = ChangeBetween(m_lastText, text);
  if (text.size() > kLongestText) return TakeBack(change.at, change.putIn > 1);
  m_lastText = text;
  const bool outer = std::exchange(m_putInAtOnce, change.putIn > 1);
  emit updated();
  m_putInAtOnce = outer;
}

void EditField::TakeBack(qsizetype at, bool mark) {
  ++m_settingText;
  setText(m_lastText);
  setCursorPosition(static_cast<int>(std::min(at, m_lastText.size())));
  --m_settingText;
  if (mark) SetInvalidMark(true);
}

void EditField::SetTextNotifying(const QString& text) {
  ++m_settingText;
  setText(text);
  setCursorPosition(0);
  --m_settingText;
  const bool outer = std::exchange(m_putInAtOnce, false);
  emit updated();
  m_putInAtOnce = outer;
}

void EditField::SetInvalidMark(bool on, const QString& reason) {
  if (on && m_invalid) {  // marked anew, for another reason
    setPalette(QPalette());
    setAccessibleDescription(m_validDescription);
    m_invalid = false;
  }
  if (on == m_invalid) return;
  m_invalid = on;
  if (on) {
    // The desktop's own base colour, tinted towards red: the field stays
    // readable in a light or a dark scheme.
    QPalette marked = palette();
    const QColor base = marked.color(QPalette::Base);
    constexpr int kTintPercent = 30;
    const auto tint = [](int from, int to) { return from + (to - from) * kTintPercent / 100; };
    marked.setColor(QPalette::Base, QColor(tint(base.red(), 255), tint(base.green(), 0), tint(base.blue(), 0)));
    setPalette(marked);
    m_validDescription = accessibleDescription();
    if (reason.isEmpty()) {
      setAccessibleDescription(QCoreApplication::translate("Framework", "%1, invalid amount").arg(m_validDescription));
    } else {
      setAccessibleDescription(m_validDescription.isEmpty() ? reason
                                                            : m_validDescription + QStringLiteral(", ") + reason);
    }
  } else {
    setPalette(QPalette());  // the class's palette again
    setAccessibleDescription(m_validDescription);
  }
}

int EditField::WidthShowing(const QString& text) const {
  ensurePolished();
  const QFontMetrics metrics(font());
  // QLineEdit draws the text inside the contents rectangle that the style
  // gives, less the text margins and 2 pixels of its own on each side, and
  // scrolls unless the text's width and one pixel for the caret fit there.
  constexpr int kInnerMargin = 2;
  const QMargins margins = textMargins();
  const int contents = metrics.horizontalAdvance(text) + 1 + 2 * kInnerMargin + margins.left() + margins.right();

  QStyleOptionFrame option;
  initStyleOption(&option);
  option.rect = QRect(0, 0, 2 * contents, sizeHint().height());
  const QRect inner = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  const int byContentsRect = contents + option.rect.width() - inner.width();
  const int bySize =
      style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(contents, metrics.height()), this).width();
  return std::max(byContentsRect, bySize);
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

void DropDownList::SetPopup(ListPopupMaker maker) {
  // A popup made by the last maker goes with it.
  delete m_popup;
  m_popup = nullptr;
  m_makePopup = std::move(maker);
}

void DropDownList::PickItem(int position) {
  if (position < 0 || position >= count()) return;
  setCurrentIndex(position);
  emit activated(position);
  emit textActivated(itemText(position));
}

QAbstractItemView* DropDownList::OpenItemView() const {
  if (m_popup != nullptr) {
    if (QAbstractItemView* open = m_popup->OpenItemView()) return open;
  }
  QAbstractItemView* own = view();
  return own != nullptr && own->isVisible() ? own : nullptr;
}

void DropDownList::OpenPopup(const QString& typed) {
  if (m_popup == nullptr) m_popup = m_makePopup(*this);
  m_popup->Open(typed);
}

void DropDownList::showPopup() {
  if (!m_makePopup) {
    QComboBox::showPopup();
  } else {
    OpenPopup({});
  }
}

void DropDownList::hidePopup() {
  if (m_popup != nullptr) m_popup->hide();
  QComboBox::hidePopup();
}

void DropDownList::keyPressEvent(QKeyEvent* event) {
  // Typing into the closed list opens it with what was typed; a space
  // opens it as Qt's list does.
  if (m_makePopup && TypesText(*event) && !event->text().trimmed().isEmpty()) {
    OpenPopup(event->text());
    return;
  }
  QComboBox::keyPressEvent(event);
}

bool TypesText(const QKeyEvent& key) {
  if ((key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) return false;
  const QString text = key.text();
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

}  // namespace platform
