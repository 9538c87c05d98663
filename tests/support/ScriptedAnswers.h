// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "platform/text/Utf.h"
#include "platform/types/WinTypes.h"

namespace testing_support {

// The answers a test scripts for the program's Yes/No questions, in order. A
// box with only an OK button answers IDOK by itself; a question with no answer
// left fails the test and is answered IDNO; answers never asked for fail the
// test when this goes.
class ScriptedAnswers {
 public:
  ScriptedAnswers() = default;
  ScriptedAnswers(const ScriptedAnswers&) = delete;
  ScriptedAnswers& operator=(const ScriptedAnswers&) = delete;
  ~ScriptedAnswers() { EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted answer(s) were never asked for"; }

  void Add(int answer) { answers_.push_back(answer); }

  int AnswerFor(const std::u16string& text, UINT style) {
    if ((style & 0x0F) != MB_YESNO) return IDOK;
    if (answers_.empty()) {
      ADD_FAILURE() << "unscripted question: " << platform::ToUtf8(text);
      return IDNO;
    }
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  }

 private:
  std::deque<int> answers_;
};

}  // namespace testing_support
