// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/support/ScriptedMessageBoxes.h"

namespace testing_support {

// Records each box and takes its reply from the scripted answers.
ScriptedMessageBoxes::ScriptedMessageBoxes() = default;

ScriptedMessageBoxes::~ScriptedMessageBoxes() = default;

int ScriptedMessageBoxes::Show(const std::u16string& title, const std::u16string& text, UINT style,
                               const std::u16string& detail) {
  // Recorded before answering, so a question without a scripted answer still appears in shown().
  shown_.push_back({title, text, style, detail});
  return answers_.AnswerFor(text, style);
}

}  // namespace testing_support
