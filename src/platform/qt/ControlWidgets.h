// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Qt widgets behind the edit and drop-down list controls, with the
// device's behaviour where Qt's differs.

#include <QComboBox>
#include <QLineEdit>
#include <QStringListModel>
#include <string_view>

#include "platform/qt/ListPopup.h"

class QAbstractItemView;
class QKeyEvent;

namespace platform {

// An edit control. `updated` is its EN_UPDATE: raised once for every
// programmatic replacement of the text, inside SetTextNotifying, even when the
// text stays the same, and once for every change the user makes.
//
// The field takes at most kLongestText characters. A change by the user that
// would make it longer is taken back whole, raising nothing: a paste (or a
// drop) marks the field invalid; a keystroke is ignored, as a full line edit
// ignores it. Qt's own limit would cut a paste to fit and let it through.
class EditField : public QLineEdit {
  Q_OBJECT
 public:
  // What a line edit takes by default.
  static constexpr int kLongestText = 32767;

  explicit EditField(QWidget* parent);
  // Replaces the text and puts the caret at its start, so that the field
  // shows it from its first character as the device's control does (Qt puts
  // the caret at the end and scrolls there).
  void SetTextNotifying(const QString& text);

  // Shows the field as holding invalid input, or no longer: a tinted
  // background, as desktop forms mark a field to correct, and a screen
  // reader hears `reason` in the field's description (without a reason:
  // that it holds an invalid amount).
  void SetInvalidMark(bool on, const QString& reason = {});
  bool InvalidMarked() const { return m_invalid; }

  // Inside `updated` for a change by the user: whether it put in more than
  // one character at once (a paste, a drop, an undo), rather than a
  // keystroke's one. False for a programmatic replacement and outside `updated`.
  bool ChangePutInAtOnce() const { return m_putInAtOnce; }

  // The narrowest width at which this field, in its style and font, shows
  // `text` whole without scrolling.
  int WidthShowing(const QString& text) const;

 signals:
  void updated();

 private:
  void OnTextChanged(const QString& text);
  // Back to the text before a change that made it too long.
  void TakeBack(qsizetype at, bool mark);

  int m_settingText = 0;  // a counter: a handler may set the text again
  QString m_lastText;     // the text as the last change left it
  bool m_putInAtOnce = false;
  bool m_invalid = false;
  QString m_validDescription;  // the description without the invalid mark
};

// The text of a list item, as the list order compares it.
std::u16string_view ListItemText(const QString& text);

// A drop-down list. Items never select themselves (Qt picks the first item
// added to an empty box; the device does not), and a sorted list puts each
// new item at its place in platform::ListItemSortsBefore order, after any equal
// ones.
//
// With a popup of its own (SetPopup), the list opens as that popup, and
// typing text into the closed list opens it with what was typed.
//
// The items are plain strings (a QStringList model rather than Qt's default
// item model, which costs far more memory and time per item), so that a list
// of many thousand currencies is built, and held, as one list of texts.
class DropDownList : public QComboBox {
  Q_OBJECT
 public:
  DropDownList(QWidget* parent, bool sorted);
  bool sorted() const { return m_sorted; }
  // Returns the position the item went to.
  int AddItemText(const QString& text);
  // Adds the items as AddItemText would one by one, in one pass over the
  // list; a sorted list takes them sorted by SortListItems (so that lists
  // with the same items sort them once).
  void AddItemTexts(const QStringList& texts);
  // The items' texts in list order (a shared copy).
  QStringList ItemTexts() const { return m_items->stringList(); }

  // The popup the list opens as from now on, made by `maker` as the list
  // first opens; an empty maker gives Qt's own list back.
  void SetPopup(ListPopupMaker maker);
  // What the user's pick of the item at `position` does: the item becomes
  // the selected one and the list reports it as activated.
  void PickItem(int position);
  // The view of the open list, whichever kind it is; null while closed.
  QAbstractItemView* OpenItemView() const;

  void showPopup() override;
  void hidePopup() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OpenPopup(const QString& typed);

  bool m_sorted;
  QStringListModel* m_items;
  ListPopupMaker m_makePopup;
  ListPopup* m_popup = nullptr;  // made as the list first opens
};

// Whether the key types text: printable characters, no shortcut modifier.
bool TypesText(const QKeyEvent& key);

}  // namespace platform
