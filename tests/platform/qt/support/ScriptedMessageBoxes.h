// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "data/ServicesScope.h"
#include "platform/window/MessageBoxPort.h"
#include "support/ScriptedAnswers.h"

namespace testing_support {

// Message boxes answered by the test. Installed for its lifetime. A box with
// only an OK button answers IDOK by itself; a Yes/No question takes the next
// scripted answer, and one asked without an answer fails the test (and is
// answered IDNO). Answers left over at the end fail the test too.
class ScriptedMessageBoxes : public platform::MessageBoxPort {
 public:
  struct Box {
    std::u16string title;
    std::u16string text;
    UINT style = 0;
    std::u16string detail;
  };

  ScriptedMessageBoxes();
  ~ScriptedMessageBoxes() override;
  ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
  ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

  // The answer to the next question: IDYES or IDNO.
  void Answer(int id) { answers_.Add(id); }

  int Show(const std::u16string& title, const std::u16string& text, UINT style, const std::u16string& detail) override;

  // Every box shown, in order.
  const std::vector<Box>& shown() const { return shown_; }

 private:
  ScriptedAnswers answers_;
  std::vector<Box> shown_;
  // Last, so that it is the first to go: these boxes for the object's
  // lifetime, over whatever services are installed.
  ServicesScope installed_{platform::InstalledServices().With(&platform::PlatformServices::messageBoxes, this)};
};

}  // namespace testing_support
