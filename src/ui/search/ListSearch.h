// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace ui {

// What an open searching list (SearchPopup.h) asks as the user
// types into it: which of its items the typed text finds, and the words that
// say so.
class ListSearch {
 public:
  virtual ~ListSearch() = default;
  // The positions, in list order, of the items that `typed` finds; all of
  // them for an empty text. `items` are the list's texts in list order.
  virtual std::vector<int> Matches(const QStringList& items, const QString& typed) = 0;
  // Shown above the open list and read out by a screen reader: the typed text
  // and how many items it finds.
  virtual QString Summary(const QString& typed, int matches) const = 0;
  // The positions of the items that the open list shows first, above all of
  // them, while nothing is typed: the user's recent ones, newest first. The
  // list itself keeps its order. None unless the search knows of such items.
  virtual std::vector<int> Recent(const QStringList& /*items*/) { return {}; }
};

}  // namespace ui
