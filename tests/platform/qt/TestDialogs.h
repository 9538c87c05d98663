// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small resource module and a dialog class that records its messages, for
// the framework's tests.

#include <functional>
#include <string>
#include <vector>

#include "platform/qt/CComboBox.h"
#include "platform/qt/CDialog.h"
#include "platform/qt/CEdit.h"
#include "platform/qt/CGroupBox.h"
#include "platform/qt/CStatic.h"

namespace test_dialogs {

// Dialog kTestDialog: two edits, a sorted and an unsorted drop-down list, a
// label (of the second edit, which has a description; neither has a fixed
// name), a group box and a hidden placeholder, in that template order. The
// caption has an OK button. kPlainDialog has the same controls and none.
constexpr int kTestDialog = 200;
constexpr int kPlainDialog = 201;
constexpr int kMenuBar = 300;  // also its menu
constexpr int kMenuKey = 32771;
constexpr int kMenuString = 500;
constexpr int kUpdateCommand = 1002;
constexpr int kAboutCommand = 1009;

constexpr int kEdit = 10;
constexpr int kOtherEdit = 11;
constexpr int kSortedList = 20;
constexpr int kUnsortedList = 21;
constexpr int kLabel = 30;
constexpr int kGroup = 40;

const ResourceModule& TestResources();

// Records every message its map routes, as text: "command 1002",
// "EN_UPDATE 10", "CBN_SELCHANGE 20", "size", "setting intl", "destroy".
class RecordingDialog : public CDialog {
 public:
  explicit RecordingDialog(int templateId = kTestDialog) : CDialog(TestResources(), templateId) {}

  const MessageMap* GetMessageMap() const override;
  void BindControls() override;
  bool OnDialogInit() override;

  // Optional steps of the tests, run inside the handlers.
  std::function<void(RecordingDialog&)> onInit;
  std::function<void(RecordingDialog&)> onEditUpdate;
  std::function<void(RecordingDialog&)> onDestroy;

  std::vector<std::string> log;
  int lastWidth = 0;
  int lastHeight = 0;

  CEdit m_edit;
  CEdit m_otherEdit;
  CComboBox m_sorted;
  CComboBox m_unsorted;
  CStatic m_label;
  CGroupBox m_group;

 private:
  void OnEditUpdate();
  void OnOtherEditUpdate();
  void OnSortedPick();
  void OnUnsortedPick();
  void OnUpdateCommand();
  void OnAboutCommand();
  void OnResize(UINT type, int cx, int cy);
  void OnSetting(UINT flags, const char16_t* section);
  void OnDestroying();
};

// Runs the dialog modally with `body` running inside its loop; a dialog that
// is still open after the body is ended with -2, so no test can hang.
int RunModal(CDialog& dialog, const std::function<void()>& body);

}  // namespace test_dialogs
