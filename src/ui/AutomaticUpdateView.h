// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace ui {

// What the automatic update (AutomaticUpdate.h) asks of the window whose
// list it keeps fresh. The dialog implements it and holds the update, which
// so knows the dialog only through this.
class AutomaticUpdateView {
 public:
  virtual ~AutomaticUpdateView() = default;

  // Whether the lists hold currencies (the table was loaded as the window opened).
  virtual bool ShowsRates() const = 0;
  // The current list's date as the last-update line shows it.
  virtual const std::u16string& ListDate() const = 0;
  // The last-update line from the current list's header.
  virtual void ShowLastUpdate() = 0;
  // After an automatic update reloaded the table: the lists, the amounts and
  // the line anew, the picks, the amount typed and the caret where they were.
  virtual void ShowQuietUpdate() = 0;
};

}  // namespace ui
