// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/LabelText.h"

#include <QLabel>

namespace platform {

// With a buddy, "R&D" is stored as "R&&D". The buddy must therefore be set before the text, as
// BuildControls does.
void SetLabelText(QLabel& label, const QString& text) {
  label.setText(label.buddy() != nullptr ? QString(text).replace(u'&', QStringLiteral("&&")) : text);
}

// Undoes the doubling under the same condition.
QString LabelText(const QLabel& label) {
  return label.buddy() != nullptr ? label.text().replace(QStringLiteral("&&"), QStringLiteral("&")) : label.text();
}

}  // namespace platform
