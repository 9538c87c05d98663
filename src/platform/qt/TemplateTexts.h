// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

namespace platform {

// A template's English text (a caption, a control's text or description, a
// menu item, a soft key) in the user's language: the catalogues' context
// "Resources", in which the resources mark their texts (TemplateText).
QString TemplateShown(const std::u16string& english);

}  // namespace platform
