// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/support/ChildOrder.h"

#include <QWidget>

#include "platform/qt/CDialog.h"
#include "platform/qt/DialogWindow.h"

namespace testing_support {

// Walks the client area's child list backwards and turns each widget's object name into a control
// number; the result is empty when the dialog's widget is not a DialogWindow.
std::vector<int> ChildOrderFromTop(const CDialog& dialog) {
  std::vector<int> order;
  const auto* window = qobject_cast<const platform::DialogWindow*>(dialog.widget());
  if (window == nullptr) return order;
  // Qt keeps the children bottom first.
  const QObjectList& controls = window->clientArea()->children();
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    const auto* control = qobject_cast<const QWidget*>(*it);
    if (control == nullptr) continue;
    bool ok = false;
    const int id = control->objectName().toInt(&ok);
    // toInt also returns 0 for a name it cannot parse, so only ok tells the two apart.
    order.push_back(ok ? id : IDC_STATIC);
  }
  return order;
}

}  // namespace testing_support
