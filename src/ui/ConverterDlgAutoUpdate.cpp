// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the automatic update: what it shows once a list
// fetched in the background has been stored and loaded.
#include <QLineEdit>

#include "conversion/ConversionTriggers.h"
#include "data/CurrencyTable.h"
#include "ui/CConverterDlg.h"

bool CConverterDlg::ShowsRates() const { return !g_currencyTable.names().empty(); }

void CConverterDlg::ShowQuietUpdate() {
  // The field being typed into keeps its caret and selection: the engine
  // writes a text with a "." back whole, which moves the caret to its end.
  QLineEdit* typing = nullptr;
  for (int k = 1; k <= 3; ++k) {
    auto* field = qobject_cast<QLineEdit*>(AmountEdit(k).widget());
    if (field != nullptr && field->hasFocus()) typing = field;
  }
  const QString text = typing != nullptr ? typing->text() : QString();
  const int caret = typing != nullptr ? typing->cursorPosition() : 0;
  const int selectionStart = typing != nullptr ? typing->selectionStart() : -1;
  const int selectionLength = typing != nullptr ? typing->selectionLength() : 0;

  RefreshCurrencyLists(*this, m_nSourceColumn);
  ShowLastUpdate();

  if (typing == nullptr || typing->text() != text) return;
  if (selectionStart >= 0 && selectionLength > 0) {
    // The caret stays at the selection's end it was at.
    if (caret == selectionStart) {
      typing->setSelection(selectionStart + selectionLength, -selectionLength);
    } else {
      typing->setSelection(selectionStart, selectionLength);
    }
  } else {
    typing->setCursorPosition(caret);
  }
}
