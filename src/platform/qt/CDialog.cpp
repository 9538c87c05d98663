// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/CDialog.h"

#include <stdexcept>
#include <string>

#include "platform/qt/CWinApp.h"
#include "platform/qt/ControlWidgets.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/qt/DialogWindow.h"
#include "platform/qt/FrameworkPorts.h"
#include "platform/qt/KeyCommands.h"
#include "platform/qt/TemplateTexts.h"
#include "platform/qt/WindowScreenMetrics.h"

// Takes a template-built dialog through its life: DoModal builds the window, lets OnDialogInit
// prepare it, runs the event loop, sends the destroy message and deletes the window. Control
// signals, menu commands and keys become messages for SendMessage, which tries the dialog's map
// before the application's. A null m_window means that no window exists, and calls that need one
// then do nothing or report failure. m_ended and m_result carry the outcome from EndDialog back to
// DoModal, even when the dialog ends before its loop starts.
CDialog::CDialog(const ResourceModule& resources, int templateId, CWnd* parent)
    : m_resources(resources), m_templateId(templateId), m_parent(parent) {}

// Matters when the window still exists, as after an exception out of OnDialogInit; no WM_DESTROY
// is sent on this path.
CDialog::~CDialog() { DestroyDialogWindow(); }

const MessageMap* CDialog::GetMessageMap() const {
  // Built once and shared by all dialogs. OnOK and OnCancel are virtual, so their entries reach an
  // override; the other three handlers are not, so their entries reach the base versions.
  static const MessageMap map{CWnd::GetMessageMap(),
                              {
                                  {WM_COMMAND, BN_CLICKED, IDOK, Handler(&CDialog::OnOK)},
                                  {WM_COMMAND, BN_CLICKED, IDCANCEL, Handler(&CDialog::OnCancel)},
                                  {WM_SIZE, 0, 0, Handler(&CDialog::OnSize)},
                                  {WM_SETTINGCHANGE, 0, 0, Handler(&CDialog::OnSettingChange)},
                                  {WM_DESTROY, 0, 0, Handler(&CDialog::OnDestroy)},
                              }};
  return &map;
}

int CDialog::DoModal() {
  const DialogTemplate* dialog = m_resources.FindDialog(m_templateId);
  // A nested DoModal on the same object gets -1 as well and leaves the running window alone.
  if (dialog == nullptr || m_window != nullptr) return -1;
  CreateDialogWindow(*dialog);

  // Reset before OnDialogInit, which may itself call EndDialog; a later reset would lose that
  // result.
  m_ended = false;
  m_result = IDCANCEL;
  if (OnDialogInit()) {
    const QWidget* client = m_window->clientArea();
    const QObjectList& controls = client->children();
    // Qt keeps siblings from bottom to top, so walking backwards meets the topmost control first,
    // where the focus order begins.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
      auto* control = qobject_cast<QWidget*>(*it);
      if (control != nullptr && !control->isHidden() && (control->focusPolicy() & Qt::TabFocus) != 0) {
        control->setFocus(Qt::OtherFocusReason);
        break;
      }
    }
  }
  // After an EndDialog during OnDialogInit the loop must not start: exec would show the dialog and
  // wait although it has already ended.
  if (!m_ended) {
    const int code = m_window->exec();
    // A loop left without EndDialog gives its own return code as the result.
    if (!m_ended) m_result = code;
  }

  SendMessage(DestroyMessage());
  DestroyDialogWindow();
  return m_result;
}

void CDialog::EndDialog(int result) {
  // Stored before done(), so DoModal finds the final values whatever done() sets off.
  m_result = result;
  m_ended = true;
  if (m_window != nullptr) m_window->done(result);
}

bool CDialog::OnDialogInit() {
  BindControls();
  return true;
}

void CDialog::BindControls() {}
void CDialog::OnOK() { EndDialog(IDOK); }
void CDialog::OnCancel() { EndDialog(IDCANCEL); }
void CDialog::OnSize(UINT, int, int) {}
void CDialog::OnSettingChange(UINT, const char16_t*) {}
void CDialog::OnDestroy() {}

bool CDialog::SendMessage(const WindowMessage& message) {
  if (Dispatch(message)) return true;
  CWinApp* app = CWinApp::Current();
  // Only a command goes on to the application; any other message the dialog's map does not take
  // ends here with false.
  return message.message == WM_COMMAND && app != nullptr && app->Dispatch(message);
}

CWnd* CDialog::GetDlgItem(int id) {
  const auto it = m_items.find(id);
  // An entry can outlast its widget: the pointer in its CWnd turns null when Qt deletes the
  // widget, and the entry then counts as missing.
  return it != m_items.end() && it->second->IsBound() ? it->second.get() : nullptr;
}

void CDialog::SetDlgItemText(int id, const std::u16string& text) {
  if (CWnd* item = GetDlgItem(id)) item->SetWindowText(text);
}

void CDialog::BindControl(int id, CWnd& member) {
  const CWnd* item = GetDlgItem(id);
  if (item == nullptr) throw std::invalid_argument("the dialog has no control " + std::to_string(id));
  // Checked before Attach, so a failed bind leaves `member` addressing what it did before.
  if (!member.CanBind(item->widget())) {
    throw std::invalid_argument("control " + std::to_string(id) + " is not of the member's kind");
  }
  member.Attach(item->widget());
}

bool CDialog::CreateMenuBar(int menuBarId) {
  const MenuBarTemplate* bar = m_resources.FindMenuBar(menuBarId);
  // All the lookups come before the old bar is deleted, so a missing resource leaves the present
  // menu bar in place.
  if (m_window == nullptr || bar == nullptr || m_resources.FindMenu(bar->menuId) == nullptr) return false;
  // The window owns the bar's widget, so replacing the CMenuBar object alone would leave the old
  // widget behind.
  if (m_menuBar != nullptr) delete m_menuBar->widget();
  m_menuBar = std::make_unique<CMenuBar>(m_window, [this](int command) { SendMessage(CommandMessage(command)); });
  const bool loaded = m_menuBar->Load(m_resources, *bar);
  m_window->SetMenuBar(m_menuBar->widget());
  return loaded;
}

bool CDialog::LoadAccelerators(int tableId) {
  const AcceleratorTable* table = m_resources.FindAccelerators(tableId);
  if (m_window == nullptr || table == nullptr) return false;
  new platform::KeyCommands(m_window, *table, [this](int command) { RunKeyCommand(command); });
  return true;
}

void CDialog::RunKeyCommand(int command) {
  if (m_menuBar != nullptr && m_menuBar->PressButton(command)) return;
  SendMessage(CommandMessage(command));
}

void CDialog::CenterWindow() {
  if (m_window != nullptr) m_window->CentreInScreen();
}

void CDialog::ResizeClient(QSize size) {
  if (m_window != nullptr) m_window->ResizeClient(size);
}

QSize CDialog::ClientRoom() const { return m_window != nullptr ? m_window->ClientRoom() : QSize(); }

void CDialog::SetClientMinimum(QSize size) {
  // The larger value counts on each side: a 240 x 200 template and a `size` of 300 x 100 give 300
  // x 200.
  if (m_window != nullptr) m_window->SetClientMinimum(m_templateSize.expandedTo(size));
}

int CDialog::GetDeviceCaps(int index) const {
  return index == LOGPIXELSX || index == LOGPIXELSY ? platform::CurrentScreenMetrics().LogPixelsX() : 0;
}

void CDialog::CreateDialogWindow(const DialogTemplate& dialog) {
  // The window's close button sends this command, so closing runs OnOK or OnCancel like any other
  // command.
  const int closeCommand = (dialog.exStyle & WS_EX_CAPTIONOKBTN) != 0 ? IDOK : IDCANCEL;
  QWidget* parent = m_parent != nullptr ? m_parent->widget() : nullptr;
  m_window = new platform::DialogWindow(
      parent, [this](const WindowMessage& m) { SendMessage(m); }, closeCommand);
  m_window->setObjectName(QString::number(dialog.id));
  m_window->setWindowTitle(platform::TemplateShown(dialog.caption));
  m_window->setAccessibleName(platform::TemplateShown(dialog.caption));

  const platform::ScreenMetrics& metrics = platform::CurrentScreenMetrics();
  const int logPixelsX = metrics.LogPixelsX();
  const QFont font = platform::DialogFont(dialog, logPixelsX);
  const platform::DialogUnitScale scale = platform::ScaleFor(font, logPixelsX);
  m_window->resize(metrics.ScreenWidth(), metrics.ScreenHeight());
  platform::WindowScreenMetrics::OfferScreenWindow(m_window);
  // At the template's own size every control lies inside.
  m_templateSize =
      QSize(platform::HorizontalUnitsToPixels(dialog.cx, scale), platform::VerticalUnitsToPixels(dialog.cy, scale));
  m_window->SetClientMinimum(m_templateSize);

  // The font `scale` was worked out from, so sizes given in dialog units match the text.
  m_window->setFont(font);
  for (const platform::BuiltControl& built : platform::BuildControls(dialog, m_window->clientArea(), scale)) {
    const int id = built.control->id;
    if (auto* edit = qobject_cast<platform::EditField*>(built.widget)) {
      QObject::connect(edit, &platform::EditField::updated, m_window,
                       [this, id] { SendMessage(CommandMessage(id, EN_UPDATE)); });
      QObject::connect(edit, &QLineEdit::editingFinished, m_window,
                       [this, id] { SendMessage(CommandMessage(id, EN_EDITFINISHED)); });
    } else if (auto* list = qobject_cast<platform::DropDownList*>(built.widget)) {
      // Qt emits activated for the user's pick only, unlike currentIndexChanged, so SetCurSel
      // raises no CBN_SELCHANGE.
      QObject::connect(list, &QComboBox::activated, m_window,
                       [this, id] { SendMessage(CommandMessage(id, CBN_SELCHANGE)); });
    }
    // IDC_STATIC controls get no entry and cannot be reached by GetDlgItem. Should another number
    // occur twice, the control built last replaces the earlier one.
    if (id != IDC_STATIC) {
      auto item = std::make_unique<CWnd>();
      item->Attach(built.widget);
      m_items[id] = std::move(item);
    }
  }
  m_window->ArrangeFrame();
  m_window->ChainFocusOrder();
  // Until this line widget() is null, so a handler run while the controls are being built finds
  // the dialog itself unbound.
  Attach(m_window);
}

void CDialog::DestroyDialogWindow() {
  if (m_window == nullptr) return;
  // Comes before the delete, during which Qt can still raise events. The objects cleared
  // afterwards hold guarded pointers, which are null once the window has deleted its children.
  m_window->StopMessages();
  delete m_window;
  m_window = nullptr;
  m_items.clear();
  m_menuBar.reset();
}
