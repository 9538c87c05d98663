// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/resources/ResourceIds.h"
#include "ui/resources/ResourceParts.h"

namespace ui::resources {

namespace {

// Describes the main dialog as plain data: its frame, its font and its controls in three columns
// of amount, code label and currency list. The styles here are shared by the controls of one kind,
// so a change to one reaches the whole row. MainDialog builds a fresh template on each call and
// then patches the one member that the control builders do not set.
constexpr DWORD kAmountStyle = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// CBS_SORT orders the items by their text, so an item's index does not tell when it was added.
constexpr DWORD kListStyle = WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kLabelStyle = WS_VISIBLE | SS_LEFT;
constexpr DWORD kGroupStyle = WS_VISIBLE | BS_GROUPBOX;

}  // namespace

// The columns start at x 6, 50 and 94, each 38 wide with a gap of 6 (6 + 38 + 6 = 50), and end at
// 132, as the lists do (6 + 126). LayoutPlacements reads its margins and gap from these edges, so
// moving one here changes the layout at every width.
DialogTemplate MainDialog() {
  DialogTemplate d;
  d.id = IDD_TARVELO_DIALOG;
  d.caption = u"Tarvelo";
  d.cx = 137;
  d.cy = 102;
  d.fontName = u"System";
  d.pointSize = 8;
  // DS_SETFONT is what makes a template's font name and point size count.
  d.style = WS_VISIBLE | WS_CAPTION | DS_SETFONT;
  d.exStyle = WS_EX_CAPTIONOKBTN | WS_EX_APPWINDOW;

  using K = ControlKind;
  // Template order: the creation, sibling and focus order. The code labels and
  // the last-update line are named by their texts, each amount field by the
  // code label above it, each list by its current item.
  d.controls = {
      Described(Control(IDC_AMOUNT1, K::Edit, 6, 17, 38, 12, u"", kAmountStyle, u""),
                TemplateText("Resources", "Amount in the first currency")),
      Described(Control(IDC_AMOUNT2, K::Edit, 50, 17, 38, 12, u"", kAmountStyle, u""),
                TemplateText("Resources", "Amount in the second currency")),
      Described(Control(IDC_AMOUNT3, K::Edit, 94, 17, 38, 12, u"", kAmountStyle, u""),
                TemplateText("Resources", "Amount in the third currency")),
      Described(Control(IDC_CURRENCY1, K::DropDownList, 6, 47, 126, 65, u"", kListStyle, u""),
                TemplateText("Resources", "First currency")),
      Described(Control(IDC_CURRENCY2, K::DropDownList, 6, 61, 126, 65, u"", kListStyle, u""),
                TemplateText("Resources", "Second currency")),
      Described(Control(IDC_CURRENCY3, K::DropDownList, 6, 75, 126, 65, u"", kListStyle, u""),
                TemplateText("Resources", "Third currency")),
      Labelling(Control(IDC_CODE1, K::StaticText, 6, 8, 38, 8, u"USD", kLabelStyle, u""), IDC_AMOUNT1),
      Labelling(Control(IDC_CODE2, K::StaticText, 50, 8, 38, 8, u"USD", kLabelStyle, u""), IDC_AMOUNT2),
      Labelling(Control(IDC_CODE3, K::StaticText, 94, 8, 38, 8, u"USD", kLabelStyle, u""), IDC_AMOUNT3),
      Control(IDC_CONVERSION_GROUP, K::GroupBox, 2, 0, 134, 35, TemplateText("Resources", "Conversion"), kGroupStyle,
              u""),
      Control(IDC_CURRENCIES_GROUP, K::GroupBox, 2, 37, 134, 63, TemplateText("Resources", "Select Currencies"),
              kGroupStyle, u""),
      // The device's input-panel preference control; hidden, never addressed.
      Control(IDC_STATIC, K::Placeholder, -10, -10, 5, 5, u"", 0, TemplateText("Resources", "Input panel preference")),
      Control(IDC_LAST_UPDATE, K::StaticText, 6, 89, 126, 8,
              TemplateText("Resources", "Updated on: 23rd December 2006"), kLabelStyle, u""),
  };
  // Index 11 is the placeholder: amounts 0 to 2, lists 3 to 5, code labels 6 to 8, group boxes 9
  // and 10. A control inserted before it shifts the index, and the class name would land on
  // another control.
  d.controls[11].windowClass = u"SIPPREF";
  return d;
}

}  // namespace ui::resources
