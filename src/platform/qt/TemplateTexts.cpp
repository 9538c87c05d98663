// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/TemplateTexts.h"

#include <QCoreApplication>

namespace platform {

// Looks the text up as UTF-8, the form translate() takes; an empty text skips the lookup.
QString TemplateShown(const std::u16string& english) {
  if (english.empty()) return {};
  return QCoreApplication::translate("Resources", QString::fromStdU16String(english).toUtf8().constData());
}

}  // namespace platform
