// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/resources/ResourceIds.h"
#include "ui/resources/ResourceParts.h"

namespace ui::resources {

// Custom currencies: a list of three slots and the currency, code and rate of
// the chosen one; under the rate its unit and what one dollar and one unit
// of the currency are worth at it; at the foot what was refused, and why.
DialogTemplate SettingsDialog() {
  constexpr DWORD kField = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
  using K = ControlKind;

  DialogTemplate d;
  d.id = IDD_SETTINGS;
  d.caption = TemplateText("Resources", "Settings");
  d.cx = 137;
  d.cy = 144;
  d.fontName = u"System";
  d.pointSize = 8;
  d.style = WS_VISIBLE | WS_CAPTION | DS_SETFONT;
  d.exStyle = WS_EX_CAPTIONOKBTN;
  d.controls = {
      Control(IDC_CUSTOM_LIST, K::DropDownList, 6, 12, 126, 60, u"",
              WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, TemplateText("Resources", "Custom currency")),
      Labelling(Control(IDC_STATIC, K::StaticText, 6, 32, 40, 8, TemplateText("Resources", "Currency:"), kLabel, u""),
                IDC_CUSTOM_CURRENCY),
      Control(IDC_CUSTOM_CURRENCY, K::Edit, 50, 30, 82, 12, u"", kField, TemplateText("Resources", "Currency")),
      Labelling(Control(IDC_STATIC, K::StaticText, 6, 48, 40, 8, TemplateText("Resources", "Code:"), kLabel, u""),
                IDC_CUSTOM_CODE),
      Control(IDC_CUSTOM_CODE, K::Edit, 50, 46, 82, 12, u"", kField, TemplateText("Resources", "Code")),
      Labelling(Control(IDC_STATIC, K::StaticText, 6, 64, 40, 8, TemplateText("Resources", "Rate:"), kLabel, u""),
                IDC_CUSTOM_RATE),
      Described(Control(IDC_CUSTOM_RATE, K::Edit, 50, 62, 82, 12, u"", kField, TemplateText("Resources", "Rate")),
                TemplateText("Resources", "units per US dollar")),
      Control(IDC_CUSTOM_RATE_UNIT, K::StaticText, 50, 76, 82, 8, TemplateText("Resources", "units per US dollar"),
              kLabel, u""),
      Control(IDC_CUSTOM_USD_LINE, K::StaticText, 6, 88, 126, 8, u"", kLabel, u""),
      Control(IDC_CUSTOM_CODE_LINE, K::StaticText, 6, 98, 126, 8, u"", kLabel, u""),
      Control(IDC_CUSTOM_GROUP, K::GroupBox, 2, 0, 134, 112, TemplateText("Resources", "Custom Currencies"),
              WS_VISIBLE | BS_GROUPBOX, TemplateText("Resources", "Custom Currencies")),
      Control(IDC_CUSTOM_PROBLEM, K::StaticText, 6, 116, 126, 24, u"", kLabel, u""),
  };
  d.controls[0].items = {TemplateText("Resources", "Custom Currency 1"), TemplateText("Resources", "Custom Currency 2"),
                         TemplateText("Resources", "Custom Currency 3")};
  return d;
}

}  // namespace ui::resources
