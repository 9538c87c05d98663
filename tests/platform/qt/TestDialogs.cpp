// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestDialogs.h"

#include <QTimer>
#include <QWidget>

#include "platform/text/Utf.h"

namespace test_dialogs {

namespace {

// Supplies what the dialog tests run on: resources built in memory, a dialog that logs the
// messages it handles, and a helper that runs test code inside a modal loop. The two dialog
// templates share one set of controls and differ in id and extended style. RecordingDialog binds
// its members to these controls by id, and its handlers append short texts that tests compare in
// order. RunModal queues the test body and enters DoModal, whose event loop then runs it.
ControlTemplate Control(int id, ControlKind kind, int y, std::u16string text, DWORD style, std::u16string name) {
  ControlTemplate c;
  c.id = id;
  c.kind = kind;
  c.x = 6;
  c.y = y;
  c.cx = 60;
  // As in Win32 resources, the height of a drop-down list includes its opened part, so it gets 40
  // where other controls get 12.
  c.cy = kind == ControlKind::DropDownList ? 40 : 12;
  c.text = std::move(text);
  c.style = style;
  c.accessibleName = std::move(name);
  return c;
}

DialogTemplate Dialog(int id, DWORD exStyle) {
  constexpr DWORD kEditStyle = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  constexpr DWORD kListStyle = WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
  using K = ControlKind;
  DialogTemplate d;
  d.id = id;
  d.caption = u"Test";
  d.cx = 137;
  d.cy = 102;
  d.fontName = u"System";
  d.pointSize = 8;
  d.style = WS_VISIBLE | WS_CAPTION | DS_SETFONT;
  d.exStyle = exStyle;
  d.controls = {
      Control(kEdit, K::Edit, 4, u"", kEditStyle, u"Amount"),
      Control(kOtherEdit, K::Edit, 18, u"start", kEditStyle, u""),
      Control(kSortedList, K::DropDownList, 32, u"", kListStyle | CBS_SORT, u"Sorted list"),
      Control(kUnsortedList, K::DropDownList, 46, u"", kListStyle, u"Unsorted list"),
      Control(kLabel, K::StaticText, 60, u"label", WS_VISIBLE | SS_LEFT, u""),
      Control(kGroup, K::GroupBox, 0, u"Group", WS_VISIBLE | BS_GROUPBOX, u"Group"),
      Control(IDC_STATIC, K::Placeholder, -10, u"", 0, u"Placeholder"),
  };
  // The indexes follow the order of the list above: 3 is kUnsortedList, 1 is kOtherEdit and 4 is
  // kLabel. A control inserted before them shifts these numbers.
  d.controls[3].items = {u"pear", u"apple"};
  d.controls[1].accessibleDescription = u"The second field";
  d.controls[4].labelFor = kOtherEdit;
  return d;
}

}  // namespace

const ResourceModule& TestResources() {
  // Built on first use and kept until the program ends, so the returned reference stays valid.
  // kMenuBar is the id of both the menu and the bar, and the bar's single key gets its caption
  // "Menu" through kMenuString.
  static const ResourceModule module{
      {Dialog(kTestDialog, WS_EX_CAPTIONOKBTN), Dialog(kPlainDialog, 0)},
      {MenuTemplate{kMenuBar,
                    {PopupTemplate{u"Menu",
                                   {MenuItemTemplate{kUpdateCommand, u"Update", false}, MenuItemTemplate{0, u"", true},
                                    MenuItemTemplate{kAboutCommand, u"About", false}}}}}},
      {MenuBarTemplate{kMenuBar,
                       kMenuBar,
                       {SoftKeyTemplate{I_IMAGENONE, kMenuKey, TBSTATE_ENABLED, TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE,
                                        kMenuString, 0}}}},
      {{kMenuString, u"Menu"}},
      {},
      {},
      {},
  };
  return module;
}

const MessageMap* RecordingDialog::GetMessageMap() const {
  // Both fields and both lists have a handler of their own, so the log shows which control sent a
  // message.
  static const MessageMap map{CDialog::GetMessageMap(),
                              {
                                  {WM_COMMAND, EN_UPDATE, kEdit, Handler(&RecordingDialog::OnEditUpdate)},
                                  {WM_COMMAND, EN_UPDATE, kOtherEdit, Handler(&RecordingDialog::OnOtherEditUpdate)},
                                  {WM_COMMAND, CBN_SELCHANGE, kSortedList, Handler(&RecordingDialog::OnSortedPick)},
                                  {WM_COMMAND, CBN_SELCHANGE, kUnsortedList, Handler(&RecordingDialog::OnUnsortedPick)},
                                  {WM_COMMAND, BN_CLICKED, kUpdateCommand, Handler(&RecordingDialog::OnUpdateCommand)},
                                  {WM_COMMAND, BN_CLICKED, kAboutCommand, Handler(&RecordingDialog::OnAboutCommand)},
                                  {WM_SIZE, 0, 0, Handler(&RecordingDialog::OnResize)},
                                  {WM_SETTINGCHANGE, 0, 0, Handler(&RecordingDialog::OnSetting)},
                                  {WM_DESTROY, 0, 0, Handler(&RecordingDialog::OnDestroying)},
                              }};
  return &map;
}

void RecordingDialog::BindControls() {
  CDialog::BindControls();
  BindControl(kEdit, m_edit);
  BindControl(kOtherEdit, m_otherEdit);
  BindControl(kSortedList, m_sorted);
  BindControl(kUnsortedList, m_unsorted);
  BindControl(kLabel, m_label);
  BindControl(kGroup, m_group);
}

bool RecordingDialog::OnDialogInit() {
  CDialog::OnDialogInit();
  // The controls are already bound here, so the hook may fill them or end the dialog before its
  // loop starts.
  if (onInit) onInit(*this);
  return false;
}

void RecordingDialog::OnEditUpdate() {
  log.push_back("EN_UPDATE 10");
  if (onEditUpdate) onEditUpdate(*this);
}
void RecordingDialog::OnOtherEditUpdate() { log.push_back("EN_UPDATE 11"); }
void RecordingDialog::OnSortedPick() { log.push_back("CBN_SELCHANGE 20"); }
void RecordingDialog::OnUnsortedPick() { log.push_back("CBN_SELCHANGE 21"); }
void RecordingDialog::OnUpdateCommand() { log.push_back("command 1002"); }
void RecordingDialog::OnAboutCommand() { log.push_back("command 1009"); }

void RecordingDialog::OnResize(UINT type, int cx, int cy) {
  // The entry in this class hides the one in CDialog, so the base handler has to be called by
  // hand. The same holds for OnSetting and OnDestroying.
  CDialog::OnSize(type, cx, cy);
  log.push_back("size");
  lastWidth = cx;
  lastHeight = cy;
}

void RecordingDialog::OnSetting(UINT flags, const char16_t* section) {
  CDialog::OnSettingChange(flags, section);
  // A null section must not reach ToUtf8, so it is logged without a name.
  log.push_back(section != nullptr ? "setting " + platform::ToUtf8(section) : std::string("setting"));
}

void RecordingDialog::OnDestroying() {
  log.push_back("destroy");
  // The hook comes after the log entry but before the base handler, while the controls can still
  // be read.
  if (onDestroy) onDestroy(*this);
  CDialog::OnDestroy();
}

int RunModal(CDialog& dialog, const std::function<void()>& body) {
  // Owned here, so that a dialog ended before its loop started leaves no
  // timer behind for a later test.
  QTimer start;
  start.setSingleShot(true);
  // Capturing by reference works because the caller's dialog and body outlive this local timer.
  QObject::connect(&start, &QTimer::timeout, [&dialog, &body] {
    body();
    // A body that ended the dialog keeps its own result. Otherwise -2 ends the run, so a test that
    // leaves its dialog open does not wait forever.
    if (dialog.widget() != nullptr && dialog.widget()->isVisible()) dialog.EndDialog(-2);
  });
  // A delay of zero only queues the timeout, and the body runs once DoModal processes events. If
  // the dialog ends during initialisation, the loop does not start and the body is skipped.
  start.start(0);
  return dialog.DoModal();
}

}  // namespace test_dialogs
