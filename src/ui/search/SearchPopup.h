// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "platform/qt/ListPopup.h"

class QKeyEvent;
class QLabel;
class QListView;

namespace platform {
class DropDownList;
}

namespace ui {

class ListSearch;
class MatchModel;

// The open list of a searchable drop-down list: the typed text and its count
// above the items it finds. The keyboard stays on the items, so that a
// screen reader follows the current one; the typed characters go to the
// search. Up and Down move, Enter (or a click) picks as a pick from the
// whole list does, Escape closes with nothing changed, Backspace widens.
class SearchPopup : public platform::ListPopup {
  Q_OBJECT
 public:
  SearchPopup(platform::DropDownList* list, ListSearch* search);

  // Shows the items that `typed` finds, the list's own item current when it
  // is among them.
  void Open(const QString& typed) override;
  QAbstractItemView* OpenItemView() const override;
  QString typed() const { return m_typed; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // Shows what `typed` finds, the item at position `keep` current if found.
  void Narrow(const QString& typed, int keep);
  // The same, keeping the current item.
  void Narrow(const QString& typed);
  void PickCurrent();
  void Place();
  bool HandleKey(const QKeyEvent& key);

  platform::DropDownList* m_list;
  ListSearch* m_search;
  QLabel* m_summary;
  QListView* m_view;
  MatchModel* m_matches;
  QString m_typed;
};

// What makes a drop-down list open as a SearchPopup that asks `search`
// (platform::DropDownList::SetPopup). The search must outlive the list or be
// replaced first.
platform::ListPopupMaker SearchPopupMaker(ListSearch* search);

// The longest search text: enough for any name, short enough that a held
// key costs nothing.
inline constexpr int kLongestSearchText = 64;

}  // namespace ui
