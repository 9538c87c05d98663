// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A modal dialog built from a dialog template of a resource module.
//
// DoModal creates the window, sized to the screen (see SystemMetrics.h; on a
// desktop the dialog may size it anew as it opens) and never smaller than the
// template,
// with the template's caption, font and controls, then calls OnDialogInit
// (whose base calls BindControls), then runs until EndDialog. Before the window and
// its controls are destroyed, WM_DESTROY goes through the message map, so its
// handler still reads the controls.
//
// Messages reach the message map (see MessageMap.h) from the controls as
// WM_COMMAND with the control's number and EN_UPDATE (an edit field's text
// changed, by the user or the program) or CBN_SELCHANGE (the user picked an
// item; selecting from code raises nothing); from the menu bar and the
// window's close button as WM_COMMAND with a command number and code 0; and
// as WM_SIZE and WM_SETTINGCHANGE. Commands the dialog's map does not take go
// to the application's. Command 1 (OK) and 2 (cancel) end the dialog by
// default.

#include <QSize>
#include <map>
#include <memory>

#include "platform/qt/CMenuBar.h"
#include "platform/qt/CWnd.h"
#include "platform/window/DialogUnits.h"
#include "platform/window/ResourceModule.h"

namespace platform {
class DialogWindow;
}

class CDialog : public CWnd {
 public:
  // `resources` must outlive the dialog.
  CDialog(const ResourceModule& resources, int templateId, CWnd* parent = nullptr);
  ~CDialog() override;

  // The value given to EndDialog, or -1 when the template is missing and no
  // window could be made.
  virtual int DoModal();
  // Ends the modal run with `result`, at once or, called during OnDialogInit,
  // as soon as that returns.
  void EndDialog(int result);

  // The dialog's initialisation: the base binds the controls (BindControls)
  // and returns true, which puts the focus on the first control that takes it.
  virtual bool OnDialogInit();
  // Binds the control members (BindControl); the base binds nothing.
  virtual void BindControls();
  // Commands 1 and 2: EndDialog(IDOK), EndDialog(IDCANCEL).
  virtual void OnOK();
  virtual void OnCancel();

  const MessageMap* GetMessageMap() const override;

  // Runs the message through this dialog's map and then, for a command, the
  // application's. False when no handler took it.
  bool SendMessage(const WindowMessage& message);

  // A control by number, null when there is none or no window.
  CWnd* GetDlgItem(int id);
  void SetDlgItemText(int id, const std::u16string& text);

  // Makes `member` address control `id`. Throws std::invalid_argument when the
  // dialog has no such control or it is of another kind than the member.
  void BindControl(int id, CWnd& member);

  // The menu bar of menu bar resource `menuBarId`, along the bottom of the
  // window. False when the resource or its menu is missing.
  bool CreateMenuBar(int menuBarId);
  CMenuBar* GetMenuBar() { return m_menuBar.get(); }

  // The keys of key table `tableId`, each sending its command: a key whose
  // command is a soft key's presses that key (a drop-down key opens its menu),
  // any other sends the command as WM_COMMAND with code 0. False when the
  // table is missing.
  bool LoadAccelerators(int tableId);

  // Null when the module has no such icon.
  HICON LoadIcon(int id) const { return m_resources.FindIcon(id); }
  // Centres the window in the screen's available area, inside it, as it
  // opens (see DialogWindow::CentreInScreen).
  void CenterWindow();
  // The client area's size with the menu bar under it: the window is resized
  // to it (a desktop window, which the screen does not size).
  void ResizeClient(QSize size);
  // The largest client area that fits the screen's available area with the
  // window's frame (once known) and its menu bar.
  QSize ClientRoom() const;
  // The window is never smaller than a client area of `size` with the menu
  // bar under it, nor than the template.
  void SetClientMinimum(QSize size);
  // LOGPIXELSX (and LOGPIXELSY, the same): the screen's pixels per logical
  // inch from the installed screen metrics; 0 for any other index.
  int GetDeviceCaps(int index) const;

  const ResourceModule& resources() const { return m_resources; }

 protected:
  // The default handling a handler passes its message on to.
  void OnSize(UINT type, int cx, int cy);
  void OnSettingChange(UINT flags, const char16_t* section);
  void OnDestroy();

 private:
  void CreateDialogWindow(const DialogTemplate& dialog);
  void DestroyDialogWindow();
  void RunKeyCommand(int command);

  const ResourceModule& m_resources;
  int m_templateId;
  CWnd* m_parent;
  platform::DialogWindow* m_window = nullptr;
  std::map<int, std::unique_ptr<CWnd>> m_items;
  std::unique_ptr<CMenuBar> m_menuBar;
  bool m_ended = false;
  int m_result = IDCANCEL;
  QSize m_templateSize;
};
