// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The text of a static text control. A QLabel with a buddy (the control it
// labels) takes "&" as the mark of a keyboard mnemonic and hides it; these
// store and read the text so that it is shown, read out and given back
// exactly as written.

#include <QString>

class QLabel;

namespace platform {

void SetLabelText(QLabel& label, const QString& text);
QString LabelText(const QLabel& label);

}  // namespace platform
