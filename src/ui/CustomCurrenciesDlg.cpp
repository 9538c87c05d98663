// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CustomCurrenciesDlg.h"

#include <QWidget>
#include <algorithm>
#include <climits>

#include "conversion/AmountFormat.h"
#include "conversion/TypedNumber.h"
#include "data/CurrencyTable.h"
#include "data/RateRange.h"
#include "data/SettingsStore.h"
#include "platform/window/DecimalSeparator.h"
#include "ui/language/IsoNames.h"
#include "ui/language/LocaleNumbers.h"
#include "ui/resources/ResourceIds.h"
#include "ui/resources/TarveloResources.h"

namespace {

// Edits the custom currency slots through a single set of fields. m_typed holds the text of every
// slot, while the fields show only the one that m_slot names. TakeTypedSlot moves text from the
// fields to m_typed and ShowSlot moves it back, so a switch has to take the old slot before it
// shows the new one. Rates stay in the field's form in m_typed and are turned into the engine's
// form just before they are read. OK checks the slots in order and saves them together, or goes to
// the first one refused.
std::u16string Text(CWnd& field) { return field.GetWindowText(); }

}  // namespace

QString CustomCurrenciesDlg::Shown(const std::u16string& number) {
  return ui::ShownNumber(QString::fromStdU16String(number));
}

// The second line comes from the reciprocal, so perDollar must not be zero: 4 units per dollar
// make one unit 1 / 4 = 0.25 dollars. Both values go into one arg() call, so a percent sign typed
// in the code is not taken for a placeholder.
std::pair<QString, QString> CustomCurrenciesDlg::RateLines(double perDollar, const QString& code) {
  return {tr("1 USD = %1 %2").arg(Shown(PrintAmount(perDollar)), code),
          tr("1 %1 = %2 USD").arg(code, Shown(PrintAmount(1.0 / perDollar)))};
}

CustomCurrenciesDlg::CustomCurrenciesDlg(CWnd* parent) : CDialog(ui::TarveloResources(), IDD_SETTINGS, parent) {
  m_kept = g_customCurrencies.held;
  for (std::size_t i = 0; i < kCustomSlotCount; ++i) {
    const CustomCurrency& slot = m_kept.at(i);
    m_typed.at(i) = {slot.name, slot.code,
                     slot.rate.empty() ? std::u16string() : ui::ShownAmount(slot.rate, false).toStdU16String()};
  }
}

const MessageMap* CustomCurrenciesDlg::GetMessageMap() const {
  static const MessageMap map{
      CDialog::GetMessageMap(),
      {
          {WM_COMMAND, CBN_SELCHANGE, IDC_CUSTOM_LIST, Handler(&CustomCurrenciesDlg::OnSlotChange)},
          {WM_COMMAND, EN_UPDATE, IDC_CUSTOM_CURRENCY, Handler(&CustomCurrenciesDlg::OnFieldChange)},
          {WM_COMMAND, EN_UPDATE, IDC_CUSTOM_CODE, Handler(&CustomCurrenciesDlg::OnFieldChange)},
          {WM_COMMAND, EN_UPDATE, IDC_CUSTOM_RATE, Handler(&CustomCurrenciesDlg::OnFieldChange)},
      }};
  return &map;
}

void CustomCurrenciesDlg::BindControls() {
  CDialog::BindControls();
  BindControl(IDC_CUSTOM_LIST, m_slotList);
  BindControl(IDC_CUSTOM_CURRENCY, m_name);
  BindControl(IDC_CUSTOM_CODE, m_code);
  BindControl(IDC_CUSTOM_RATE, m_rate);
  BindControl(IDC_CUSTOM_USD_LINE, m_usdLine);
  BindControl(IDC_CUSTOM_CODE_LINE, m_codeLine);
  BindControl(IDC_CUSTOM_PROBLEM, m_problem);
}

bool CustomCurrenciesDlg::OnDialogInit() {
  CDialog::OnDialogInit();
  CreateMenuBar(IDR_SETTINGS_BAR);
  LoadAccelerators(IDR_SETTINGS_BAR);
  m_slotList.SetCurSel(0);
  ShowSlot(0);
  FitToTexts();
  CenterWindow();
  // The slot list first: the keyboard picks a slot, then Tab goes to its name.
  if (QWidget* list = m_slotList.widget()) list->setFocus();
  // False, as in MFC, tells the framework that the focus has been set here and is to stay there.
  return false;
}

void CustomCurrenciesDlg::ShowSlot(int slot) {
  // Keeps m_slot a valid index for m_typed: a list without a selection, position -1, gives slot 0.
  m_slot = std::clamp(slot, 0, static_cast<int>(kCustomSlotCount) - 1);
  const TypedCustomCurrency& typed = m_typed.at(static_cast<std::size_t>(m_slot));
  // Writing a field raises its change at once. Without the flag, OnFieldChange would work out rate
  // lines from the new slot's code and the old slot's rate; ShowRateLines runs once below instead.
  m_showing = true;
  m_name.SetWindowText(typed.name);
  m_code.SetWindowText(typed.code);
  m_rate.SetWindowText(typed.rate);
  m_showing = false;
  ClearProblem();
  ShowRateLines();
}

void CustomCurrenciesDlg::TakeTypedSlot() {
  m_typed.at(static_cast<std::size_t>(m_slot)) = {Text(m_name), Text(m_code), Text(m_rate)};
}

void CustomCurrenciesDlg::OnSlotChange() {
  // m_slot still names the slot being left, although the list already stands on the new one.
  TakeTypedSlot();
  ShowSlot(m_slotList.GetCurSel());
}

void CustomCurrenciesDlg::OnFieldChange() {
  if (m_showing) return;
  ShowRateLines();
}

void CustomCurrenciesDlg::ShowRateLines() {
  const std::u16string code = CustomCodeAsMeant(Text(m_code));
  const QString shownCode = code.empty() ? QStringLiteral("…") : QString::fromStdU16String(code);
  const std::u16string engineRate = ui::EngineAmount(QString::fromStdU16String(Text(m_rate)), false);
  const std::optional<double> rate = ReadTypedNumber(engineRate, platform::UserUsesDecimalComma());
  // Text that is no number, or a rate out of range, blanks both lines, so no stale value stays
  // beside a half-typed rate.
  if (!rate || !IsPlausibleRate(*rate)) {
    m_usdLine.SetWindowText({});
    m_codeLine.SetWindowText({});
    return;
  }
  const auto [usd, unit] = RateLines(*rate, shownCode);
  m_usdLine.SetWindowText(usd.toStdU16String());
  m_codeLine.SetWindowText(unit.toStdU16String());
}

void CustomCurrenciesDlg::ClearProblem() {
  for (CEdit* field : {&m_name, &m_code, &m_rate}) field->MarkInvalid(false);
  m_problem.SetWindowText({});
}

void CustomCurrenciesDlg::ShowProblem(CEdit& field, const std::u16string& message) {
  field.MarkInvalid(true, message);
  m_problem.SetWindowText(message);
  if (QWidget* w = field.widget()) w->setFocus();
  // An end beyond the text selects all of it, so typing replaces the refused entry.
  field.SetSel(0, INT_MAX);
}

// Reads the code from m_typed, not from the field, so TakeTypedSlot must have run before.
std::u16string CustomCurrenciesDlg::ProblemText(const CustomCheck& check, std::size_t slot) const {
  const QString code = QString::fromStdU16String(CustomCodeAsMeant(m_typed.at(slot).code));
  switch (check.problem) {
    case CustomProblem::NameForm:
      return tr("The name needs 1 to %1 characters, without tabs or line breaks.")
          .arg(static_cast<int>(kLongestCustomName))
          .toStdU16String();
    case CustomProblem::CodeForm:
      return tr("The code is three capital letters or digits, such as ARB.").toStdU16String();
    case CustomProblem::CodeTaken: {
      // Here check.other is a position in the currency table; for CodeTwice it is a slot counted
      // from 0, so slot 0 is shown as 1.
      const std::u16string& listed = g_currencyTable.names().at(check.other);
      const std::u16string name = ui::CurrencyName(g_currencyTable.codes().at(check.other), listed);
      return tr("The list already has %1: %2. Choose another code.")
          .arg(code, QString::fromStdU16String(name))
          .toStdU16String();
    }
    case CustomProblem::CodeTwice:
      return tr("Custom currency %1 has the code %2 already.")
          .arg(static_cast<int>(check.other) + 1)
          .arg(code)
          .toStdU16String();
    case CustomProblem::RateForm:
      return tr("The rate is the number of units that one US dollar buys, such as 1450.5 or 1000/0.69.")
          .toStdU16String();
    case CustomProblem::RateBand:
      return tr("The rate must lie between %1 and %2 units per US dollar.")
          .arg(Shown(CustomRateText(kFewestPerDollar)), Shown(CustomRateText(kMostPerDollar)))
          .toStdU16String();
    case CustomProblem::None: break;
  }
  return {};
}

void CustomCurrenciesDlg::OnOK() {
  TakeTypedSlot();
  ClearProblem();
  // The rates in the engine's form, as the check reads them.
  std::array<TypedCustomCurrency, kCustomSlotCount> typed = m_typed;
  // Only the copy is converted: ShowSlot may still have to show m_typed as the user typed it.
  for (TypedCustomCurrency& t : typed) t.rate = ui::EngineAmount(QString::fromStdU16String(t.rate), false);
  CustomSlots held;
  for (std::size_t i = 0; i < kCustomSlotCount; ++i) {
    const CustomCheck check = CheckCustomCurrency(typed, i, platform::UserUsesDecimalComma());
    if (check.problem != CustomProblem::None) {
      // The switch comes before ShowProblem, because ShowSlot clears every mark and the message.
      if (static_cast<int>(i) != m_slot) {
        m_slotList.SetCurSel(static_cast<int>(i));
        ShowSlot(static_cast<int>(i));
      }
      CEdit& field = check.field == CustomField::Name ? m_name : check.field == CustomField::Code ? m_code : m_rate;
      ShowProblem(field, ProblemText(check, i));
      return;
    }
    held.at(i) = check.slot;
  }
  // Unchanged slots are not written again, unless the stored ones are not marked as known.
  if (held != g_customCurrencies.held || !g_customCurrencies.known) {
    if (!SaveCustomCurrencies(held)) {
      m_problem.SetWindowText(tr("Not saved: the settings are busy or read-only. Try OK again.").toStdU16String());
      return;
    }
  }
  // Reached only with every slot accepted and any needed save done; until then Kept() returns the
  // slots the dialog opened with.
  m_kept = held;
  EndDialog(IDOK);
}
