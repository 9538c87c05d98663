// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog's construction, its message map and its initialisation: the data
// start, the lists, the restored selections and amount, the first
// conversion, the menu bar and the first layout.
#include <array>
#include <utility>
#include <vector>

#include "conversion/ConversionEngine.h"
#include "conversion/ConversionTriggers.h"
#include "conversion/CurrencyItem.h"
#include "conversion/KeptAmount.h"
#include "conversion/PickByCode.h"
#include "conversion/StartPicks.h"
#include "data/AppGlobals.h"
#include "data/AutoUpdateSetting.h"
#include "data/CurrencyListFile.h"
#include "data/CurrencyTable.h"
#include "data/NumberText.h"
#include "data/RecentCurrencies.h"
#include "data/SettingsStore.h"
#include "platform/files/FileAccess.h"
#include "platform/qt/CWinApp.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/sysinfo/FreedMemory.h"
#include "platform/text/CodePage.h"
#include "platform/text/ShownText.h"
#include "ui/CConverterDlg.h"
#include "ui/OpeningRequest.h"
#include "ui/StartupReport.h"
#include "ui/WhenIdle.h"
#include "ui/resources/TarveloResources.h"
#include "ui/search/SearchPopup.h"

namespace {

// Builds the converter dialog, routes its messages to handlers and brings it to its first
// conversion and layout. OnDialogInit loads the currency table, offers a download when TableUsable
// finds no codes, or rates or names that do not match them in number, then fills the lists,
// restores the selections and converts once. Two pieces of state link the handlers: g_bRecalcReady
// tells the user's edits from the engine's own writes, and m_nSourceColumn keeps the column the
// user last changed, from which later refreshes of the lists convert. The template rectangles must
// be captured before the first layout.
bool TableUsable() {
  const auto& codes = g_currencyTable.codes();
  return !codes.empty() && g_currencyTable.rates().size() == codes.size() &&
         g_currencyTable.names().size() == codes.size();
}

}  // namespace

CConverterDlg::CConverterDlg(RateUpdateServices services)
    : CDialog(ui::TarveloResources(), IDD_TARVELO_DIALOG), m_updater(*this, std::move(services)) {
  m_hAppIcon = LoadIcon(IDI_TARVELO);
  // OnDialogResize compares the current screen width with the one kept here, and lays the controls
  // out again only when they differ; LayoutControls renews both values.
  m_nScreenHeight = GetSystemMetrics(SM_CYSCREEN);
  m_nScreenWidth = GetSystemMetrics(SM_CXSCREEN);
}

CConverterDlg::~CConverterDlg() = default;

const MessageMap* CConverterDlg::GetMessageMap() const {
  // Built at the first call and shared by all instances; being static, it outlives the call, so
  // its address can be returned. The base class's map is handed in as the parent.
  static const MessageMap map{
      CDialog::GetMessageMap(),
      {
          {WM_DESTROY, 0, 0, Handler(&CConverterDlg::OnDialogDestroy)},
          {WM_COMMAND, BN_CLICKED, IDM_UPDATE, Handler(&CConverterDlg::OnUpdateCommand)},
          {WM_COMMAND, BN_CLICKED, IDM_AUTO_UPDATE, Handler(&CConverterDlg::OnAutoUpdateCommand)},
          {WM_COMMAND, BN_CLICKED, IDM_HISTORY, Handler(&CConverterDlg::OnHistoryCommand)},
          {WM_COMMAND, BN_CLICKED, IDM_CUSTOM_CURRENCIES, Handler(&CConverterDlg::OnCustomCurrenciesCommand)},
          {WM_COMMAND, BN_CLICKED, IDM_ABOUT, Handler(&CConverterDlg::ShowAbout)},
          {WM_COMMAND, CBN_SELCHANGE, IDC_CURRENCY1, Handler(&CConverterDlg::OnSelChangeCurrency1)},
          {WM_COMMAND, CBN_SELCHANGE, IDC_CURRENCY2, Handler(&CConverterDlg::OnSelChangeCurrency2)},
          {WM_COMMAND, CBN_SELCHANGE, IDC_CURRENCY3, Handler(&CConverterDlg::OnSelChangeCurrency3)},
          {WM_COMMAND, EN_UPDATE, IDC_AMOUNT1, Handler(&CConverterDlg::OnUpdateAmount1)},
          {WM_COMMAND, EN_UPDATE, IDC_AMOUNT2, Handler(&CConverterDlg::OnUpdateAmount2)},
          {WM_COMMAND, EN_UPDATE, IDC_AMOUNT3, Handler(&CConverterDlg::OnUpdateAmount3)},
          {WM_COMMAND, EN_EDITFINISHED, IDC_AMOUNT1, Handler(&CConverterDlg::OnAmountEditFinished1)},
          {WM_COMMAND, EN_EDITFINISHED, IDC_AMOUNT2, Handler(&CConverterDlg::OnAmountEditFinished2)},
          {WM_COMMAND, EN_EDITFINISHED, IDC_AMOUNT3, Handler(&CConverterDlg::OnAmountEditFinished3)},
          {WM_SIZE, 0, 0, Handler(&CConverterDlg::OnDialogResize)},
          {WM_SETTINGCHANGE, 0, 0, Handler(&CConverterDlg::OnSystemSettingChange)},
      }};
  return &map;
}

void CConverterDlg::BindControls() {
  CDialog::BindControls();
  BindControl(IDC_CODE3, m_codeLabel3);
  BindControl(IDC_CODE2, m_codeLabel2);
  BindControl(IDC_CODE1, m_codeLabel1);
  BindControl(IDC_CURRENCIES_GROUP, m_currencyGroup);
  BindControl(IDC_CONVERSION_GROUP, m_conversionGroup);
  BindControl(IDC_AMOUNT3, m_amountEdit3);
  BindControl(IDC_AMOUNT2, m_amountEdit2);
  BindControl(IDC_AMOUNT1, m_amountEdit1);
  BindControl(IDC_CURRENCY3, m_currencyList3);
  BindControl(IDC_CURRENCY2, m_currencyList2);
  BindControl(IDC_CURRENCY1, m_currencyList1);
  // The three lists share one m_currencySearch through its address, so the recent currencies need
  // to be set only once, below.
  for (int k = 1; k <= 3; ++k) CurrencyList(k).SetPopup(ui::SearchPopupMaker(&m_currencySearch));
  // Passed as a function and not as a finished list, so that picks noted after this binding are
  // found when it is called.
  m_currencySearch.SetRecent([] { return RecentCurrencies(); });
}

bool CConverterDlg::OnDialogInit() {
  CDialog::OnDialogInit();
  SetIcon(m_hAppIcon, ICON_BIG);
  SetIcon(m_hAppIcon, ICON_SMALL);
  CenterWindow();
  // The device hides the caption's OK button here; a desktop window keeps its
  // close button, which ends the dialog the same way.

  InitDataPaths();
  if (!TableUsable()) PromptLoadFailure();
  // Asked again because the prompt may have loaded a list meanwhile. With no names the lists stay
  // empty and nothing is converted, but the window still opens.
  if (!g_currencyTable.names().empty()) {
    const std::vector<std::u16string> items = FillCurrencyLists(*this);
    RestoreSelectionsAndAmount(items);
    // Armed only after the restored texts are written, so that they need not convert one by one;
    // the single run from column 1, which holds the restored amount, then fills the other two.
    g_bRecalcReady = true;
    Recalculate(*this, 1);
  }
  platform::GiveFreedMemoryBack();

  CreateSoftKeys();
  // LayoutControls returns at once until these rectangles are captured, and OpenAtFittingSize
  // needs the content height that a layout has computed, so these steps keep their order.
  CaptureTemplateRects();
  SetCodeLabelsFromLists();
  LayoutControls();
  ShowLastUpdate();
  OpenAtFittingSize();
  ui::ReportStartupWhenIdle(widget());
  // Off the start's path: the setting and any fetch wait for the shown window.
  ui::WhenDrawnAndIdle(widget(), [this] {
    // CreateSoftKeys ticked the menu entry from m_autoUpdate before the stored setting was read;
    // the tick is set again here from the setting itself.
    const bool on = LoadAutoUpdateSetting();
    if (CMenuBar* bar = GetMenuBar()) bar->CheckMenuItem(IDM_AUTO_UPDATE, on);
    m_autoUpdate.Start(on);
  });
  return false;
}

void CConverterDlg::PromptLoadFailure() {
  try {
    // Removal comes before the question, so the answer "No" does not bring the old list back.
    platform::RemoveFile(g_appGlobals.currencyFilePath);
  } catch (const platform::CFileException&) {
    // No current list, or one that cannot be removed: the next start reads
    // whatever it finds, as this one did.
  }
  if (MessageBox(tr("Error loading currency file. Download updates now?").toStdU16String(),
                 MB_YESNO | MB_ICONQUESTION) != IDYES) {
    return;
  }
  BeginWaitCursor();
  m_updater.UpdateRates();
  // What UpdateRates achieved is not asked: the names in the table after this load decide whether
  // the engine is armed.
  LoadCurrentFile();
  if (!g_currencyTable.names().empty()) g_bRecalcReady = true;
  EndWaitCursor();
}

void CConverterDlg::RestoreSelectionsAndAmount(const std::vector<std::u16string>& items) {
  const auto& values = g_appGlobals.settingValues;
  std::array<int, 3> positions = StartPositions(items);
  StartAmount amount = StartAmountOf(values[AppGlobals::Amount]);
  // exchange takes the request out and leaves none behind, so it is used for one opening only.
  if (const std::optional<ui::OpeningRequest> request = std::exchange(ui::RequestedOpening(), std::nullopt)) {
    // A code that is not in the list keeps the position from the settings. For 100 USD to EUR the
    // first two lists change and the third stays as it was stored.
    positions[0] = ListPositionOfCode(items, request->from).value_or(positions[0]);
    positions[1] = ListPositionOfCode(items, request->to).value_or(positions[1]);
    // A requested amount has only its text, no exact value, so nothing is noted for it below.
    amount = StartAmount{request->amount, std::nullopt};
  }
  for (int k = 1; k <= 3; ++k) CurrencyList(k).SetCurSel(positions[static_cast<std::size_t>(k - 1)]);
  // Each write raises the field's EN_UPDATE; it converts only when a download
  // at the load-failure prompt has armed the engine already.
  ShowAmount(1, amount.text, amount.exact.has_value());
  if (amount.exact) WrittenAmounts().Note(1, amount.text, *amount.exact);
  ShowAmount(2, u"", false);
  ShowAmount(3, u"", false);
}

void CConverterDlg::CreateSoftKeys() {
  // Without a bar there is nothing to add the button to, and the accelerators are not loaded
  // either.
  if (!CreateMenuBar(IDR_MENUBAR)) return;
  GetMenuBar()->InsertButton(1, SoftKeyButton{I_IMAGENONE, IDCANCEL, TBSTATE_ENABLED, TBSTYLE_AUTOSIZE, 0,
                                              platform::TemplateText("Resources", "Exit")});
  GetMenuBar()->CheckMenuItem(IDM_AUTO_UPDATE, m_autoUpdate.Enabled());
  LoadAccelerators(IDR_MENUBAR);
}

void CConverterDlg::SetCodeLabelsFromLists() {
  // OnHistoryCommand reads its three codes from these labels, so they must agree with the lists'
  // selections.
  for (int k = 1; k <= 3; ++k) SetCodeLabel(k, std::u16string(CurrencyItemCode(GetCurrencyText(k))));
}

void CConverterDlg::OnUpdateCommand() {
  // The named object lives until the function returns and so spans the whole download, as it does
  // around the fetch in OnHistoryCommand.
  const ui::AutomaticUpdate::Command command(m_autoUpdate);
  m_updater.UpdateRates();
}

void CConverterDlg::OnAutoUpdateCommand() {
  // The new state is the reverse of what m_autoUpdate holds, not of the menu's tick, so the
  // command also works where there is no bar.
  const bool on = !m_autoUpdate.Enabled();
  SaveAutoUpdateSetting(on);
  if (CMenuBar* bar = GetMenuBar()) bar->CheckMenuItem(IDM_AUTO_UPDATE, on);
  m_autoUpdate.SetEnabled(on);
}

// A notification while the engine is armed is the user's own edit: the
// engine's writes come while it is not.
void CConverterDlg::OnUpdateAmount1() {
  // Only the source column depends on the flag; the notification is passed on either way. The ::
  // names the free function, since the method of the same name would otherwise be found first.
  if (g_bRecalcReady) m_nSourceColumn = 1;
  ::OnUpdateAmount1(*this);
}
void CConverterDlg::OnUpdateAmount2() {
  if (g_bRecalcReady) m_nSourceColumn = 2;
  ::OnUpdateAmount2(*this);
}
void CConverterDlg::OnUpdateAmount3() {
  if (g_bRecalcReady) m_nSourceColumn = 3;
  ::OnUpdateAmount3(*this);
}
// Leaves m_nSourceColumn alone: finishing a field, where "200+10%" gives way to 220, does not make
// it the source.
void CConverterDlg::OnAmountEditFinished1() { CompleteCalculation(*this, 1); }
void CConverterDlg::OnAmountEditFinished2() { CompleteCalculation(*this, 2); }
void CConverterDlg::OnAmountEditFinished3() { CompleteCalculation(*this, 3); }
// A pick changes the last-update line too: it names the shown currencies
// whose rates are older than the list.
// The pick is a recent currency too, for the lists' next opening.
void CConverterDlg::OnSelChangeCurrency1() {
  // A pick makes its column the source without asking g_bRecalcReady, unlike an edit of an amount.
  m_nSourceColumn = 1;
  ::OnSelChangeCurrency1(*this);
  NoteRecentCurrency(CurrencyItemCode(GetCurrencyText(1)));
  ShowLastUpdate();
}
void CConverterDlg::OnSelChangeCurrency2() {
  m_nSourceColumn = 2;
  ::OnSelChangeCurrency2(*this);
  NoteRecentCurrency(CurrencyItemCode(GetCurrencyText(2)));
  // Comes after the pick because it reads all three selections: one currency of the user's own
  // among them replaces the dated line with the one for own rates.
  ShowLastUpdate();
}
void CConverterDlg::OnSelChangeCurrency3() {
  m_nSourceColumn = 3;
  ::OnSelChangeCurrency3(*this);
  NoteRecentCurrency(CurrencyItemCode(GetCurrencyText(3)));
  ShowLastUpdate();
}
