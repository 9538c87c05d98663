// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Qt widgets behind the edit and drop-down list controls, with the
// device's behaviour where Qt's differs.

#include <QComboBox>
#include <QLineEdit>
#include <QStringListModel>
#include <string_view>

class QAbstractItemView;

namespace platform {

class ListSearch;
class SearchPopup;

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
  // reader hears it in the field's description.
  void SetInvalidMark(bool on);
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
// With a search (SetSearch), the list opens as a SearchPopup: typing into
// it, open or closed, narrows what it shows; a pick from it is the same pick,
// of the same position, as from the whole list.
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

  // The search the list opens with from now on; null for Qt's own list.
  // It must outlive the list or be replaced first.
  void SetSearch(ListSearch* search);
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
  void OpenSearch(const QString& typed);

  bool m_sorted;
  QStringListModel* m_items;
  ListSearch* m_search = nullptr;
  SearchPopup* m_searchPopup = nullptr;  // made as the list first opens
};

}  // namespace platform
