// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QString>
#include <functional>

class QAbstractItemView;

namespace platform {

class DropDownList;

// An open list that a drop-down list shows in place of Qt's own
// (DropDownList::SetPopup): a popup window of the list's, which the
// application makes. Drawn in the desktop's colours, as Qt's own list is.
class ListPopup : public QFrame {
  Q_OBJECT
 public:
  // `list` is the drop-down list it opens for.
  explicit ListPopup(QWidget* list);

  // Opens it; `typed` is what the user typed into the closed list, empty
  // when it opened without typing.
  virtual void Open(const QString& typed) = 0;
  // The view of its items while it is open; null while it is closed.
  virtual QAbstractItemView* OpenItemView() const = 0;
};

// Makes the open list of `list`, a child of the list.
using ListPopupMaker = std::function<ListPopup*(DropDownList& list)>;

}  // namespace platform
