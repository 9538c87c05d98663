// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/support/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include "platform/qt/FrameworkPorts.h"
#include "platform/text/Utf.h"

namespace testing_support {

ScriptedMessageBoxes::ScriptedMessageBoxes() : previous_(platform::InstallMessageBoxes(this)) {}

ScriptedMessageBoxes::~ScriptedMessageBoxes() {
  platform::InstallMessageBoxes(previous_);
  EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted answer(s) were never asked for";
}

int ScriptedMessageBoxes::Show(const std::u16string& title, const std::u16string& text, UINT style) {
  shown_.push_back({title, text, style});
  if ((style & 0x0F) != MB_YESNO) return IDOK;
  if (answers_.empty()) {
    ADD_FAILURE() << "unscripted question: " << platform::ToUtf8(text);
    return IDNO;
  }
  const int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

}  // namespace testing_support
