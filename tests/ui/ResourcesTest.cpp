// SPDX-License-Identifier: GPL-3.0-or-later
// The program's resources as data, and as what the framework builds from them.
#include "ui/resources/TarveloResources.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QTimer>

#include "platform/qt/CDialog.h"
#include "platform/text/Utf.h"

namespace {

const ResourceModule& R() { return ui::TarveloResources(); }

TEST(Resources, mainDialogTemplate) {
  const DialogTemplate* d = R().FindDialog(IDD_TARVELO_DIALOG);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->caption, u"Tarvelo");
  EXPECT_EQ(d->cx, 137);
  EXPECT_EQ(d->cy, 102);
  EXPECT_EQ(d->fontName, u"System");
  EXPECT_EQ(d->pointSize, 8);
  EXPECT_EQ(d->style, WS_VISIBLE | WS_CAPTION | DS_SETFONT);
  EXPECT_EQ(d->exStyle, WS_EX_CAPTIONOKBTN | WS_EX_APPWINDOW);

  constexpr DWORD edit = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  constexpr DWORD list = WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
  constexpr DWORD label = WS_VISIBLE | SS_LEFT;
  constexpr DWORD group = WS_VISIBLE | BS_GROUPBOX;
  using K = ControlKind;
  const struct {
    int id;
    ControlKind kind;
    int x, y, cx, cy;
    std::u16string text;
    DWORD style;
    std::u16string name;  // a fixed name; empty: the control's text or label names it
    std::u16string description;
    int labelFor;
  } expected[] = {
      {1005, K::Edit, 6, 17, 38, 12, u"", edit, u"", u"Amount in the first currency", IDC_STATIC},
      {1006, K::Edit, 50, 17, 38, 12, u"", edit, u"", u"Amount in the second currency", IDC_STATIC},
      {1013, K::Edit, 94, 17, 38, 12, u"", edit, u"", u"Amount in the third currency", IDC_STATIC},
      {1003, K::DropDownList, 6, 47, 126, 65, u"", list, u"", u"First currency", IDC_STATIC},
      {1004, K::DropDownList, 6, 61, 126, 65, u"", list, u"", u"Second currency", IDC_STATIC},
      {1012, K::DropDownList, 6, 75, 126, 65, u"", list, u"", u"Third currency", IDC_STATIC},
      {1018, K::StaticText, 6, 8, 38, 8, u"USD", label, u"", u"", 1005},
      {1019, K::StaticText, 50, 8, 38, 8, u"USD", label, u"", u"", 1006},
      {1020, K::StaticText, 94, 8, 38, 8, u"USD", label, u"", u"", 1013},
      {1021, K::GroupBox, 2, 0, 134, 35, u"Conversion", group, u"", u"", IDC_STATIC},
      {1022, K::GroupBox, 2, 37, 134, 63, u"Select Currencies", group, u"", u"", IDC_STATIC},
      {IDC_STATIC, K::Placeholder, -10, -10, 5, 5, u"", 0, u"Input panel preference", u"", IDC_STATIC},
      {1023, K::StaticText, 6, 89, 126, 8, u"Updated on: 23rd December 2006", label, u"", u"", IDC_STATIC},
  };
  ASSERT_EQ(d->controls.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const ControlTemplate& c = d->controls[i];
    const auto& e = expected[i];
    SCOPED_TRACE("control #" + std::to_string(i + 1));
    EXPECT_EQ(c.id, e.id);
    EXPECT_EQ(c.kind, e.kind);
    EXPECT_EQ((std::array{c.x, c.y, c.cx, c.cy}), (std::array{e.x, e.y, e.cx, e.cy}));
    EXPECT_EQ(c.text, e.text);
    EXPECT_EQ(c.style, e.style);
    EXPECT_EQ(c.accessibleName, e.name);
    EXPECT_EQ(c.accessibleDescription, e.description);
    EXPECT_EQ(c.labelFor, e.labelFor);
  }
  EXPECT_EQ(d->controls[11].windowClass, u"SIPPREF");
}

TEST(Resources, menuAndMenuBar134) {
  const MenuTemplate* menu = R().FindMenu(IDR_MENUBAR);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->popups.size(), 1u);
  const std::vector<MenuItemTemplate>& items = menu->popups[0].items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].text, u"&Update");
  EXPECT_EQ(items[0].command, 1002);
  EXPECT_TRUE(items[1].separator);
  EXPECT_EQ(items[2].text, u"&About");
  EXPECT_EQ(items[2].command, 1009);

  const MenuBarTemplate* bar = R().FindMenuBar(IDR_MENUBAR);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->menuId, 134);
  ASSERT_EQ(bar->keys.size(), 1u);
  const SoftKeyTemplate& key = bar->keys[0];
  EXPECT_EQ(key.image, I_IMAGENONE);
  EXPECT_EQ(key.command, 32771);
  EXPECT_EQ(key.state, TBSTATE_ENABLED);
  EXPECT_EQ(key.style, TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE);
  EXPECT_EQ(key.subMenu, 0);
  EXPECT_EQ(R().LoadString(key.textStringId), u"Menu");
  EXPECT_EQ(R().LoadString(32773), u"Menu");
  EXPECT_EQ(R().LoadString(1), u"");

  const AcceleratorTable* keys = R().FindAccelerators(IDR_MENUBAR);
  ASSERT_NE(keys, nullptr);
  std::vector<std::pair<std::u16string, int>> entries;
  for (const AcceleratorTemplate& entry : keys->entries) entries.emplace_back(entry.keys, entry.command);
  EXPECT_EQ(entries, (std::vector<std::pair<std::u16string, int>>{
                         {u"F10", 32771}, {u"Alt+M", 32771}, {u"F5", 1002}, {u"Ctrl+U", 1002}, {u"Ctrl+Q", IDCANCEL}}));
}

TEST(Resources, icon128HasBothImagesWithoutAlphaAndADrawing) {
  HICON icon = R().FindIcon(IDI_TARVELO);
  ASSERT_NE(icon, nullptr);
  std::vector<int> sizes;
  for (const IconImage& image : icon->images) {
    const QImage loaded(QString::fromStdString(image.path));
    ASSERT_FALSE(loaded.isNull()) << image.path;
    EXPECT_EQ(loaded.size(), QSize(image.size, image.size));
    EXPECT_FALSE(loaded.hasAlphaChannel()) << image.path;
    EXPECT_EQ(loaded.depth(), 32) << image.path;  // 24-bit RGB, held by Qt as 0xffRRGGBB
    sizes.push_back(image.size);
  }
  EXPECT_EQ(sizes, (std::vector<int>{32, 16}));
  QFile svg(QString::fromStdString(icon->scalablePath));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  EXPECT_TRUE(svg.readAll().contains("<svg"));
}

TEST(Resources, theHighResolutionMarker) {
  ASSERT_EQ(R().markers.size(), 1u);
  EXPECT_EQ(R().markers[0].type, u"CEUX");
  EXPECT_EQ(R().markers[0].name, u"HI_RES_AWARE");
  EXPECT_EQ(R().markers[0].value, 1u);
}

TEST(Resources, theSettingsDialogIsKeptAsData) {
  const DialogTemplate* d = R().FindDialog(IDD_SETTINGS);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->caption, u"Settings");
  std::vector<std::u16string> names;
  for (const ControlTemplate& c : d->controls) {
    if (c.kind == ControlKind::GroupBox) {
      EXPECT_EQ(c.text, u"Custom Currencies");
    }
    if (c.kind == ControlKind::DropDownList) {
      EXPECT_EQ(c.items, (std::vector<std::u16string>{u"Custom Currency 1", u"Custom Currency 2", u"Custom Currency 3"}));
    }
    if (c.kind == ControlKind::Edit) names.push_back(c.accessibleName);
  }
  EXPECT_EQ(names, (std::vector<std::u16string>{u"Currency", u"Code", u"Rate"}));

  // The data builds into a working dialog, though the program never opens it.
  CDialog dialog(R(), IDD_SETTINGS);
  QTimer start;
  start.setSingleShot(true);
  QObject::connect(&start, &QTimer::timeout, [&] {
    auto* list = dialog.widget()->findChild<QComboBox*>(QString::number(IDC_CUSTOM_LIST));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentIndex(), -1);
    dialog.EndDialog(IDOK);
  });
  start.start(0);
  EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST(Resources, theMainDialogBuildsWithEveryControlFoundByNumber) {
  CDialog dialog(R(), IDD_TARVELO_DIALOG);
  QTimer start;
  start.setSingleShot(true);
  QObject::connect(&start, &QTimer::timeout, [&] {
    for (const ControlTemplate& c : R().FindDialog(IDD_TARVELO_DIALOG)->controls) {
      if (c.id == IDC_STATIC) continue;
      CWnd* item = dialog.GetDlgItem(c.id);
      ASSERT_NE(item, nullptr) << c.id;
      EXPECT_EQ(item->widget()->accessibleName().toStdU16String(), c.accessibleName);
      EXPECT_EQ(item->widget()->accessibleDescription().toStdU16String(), c.accessibleDescription);
      if (c.kind != ControlKind::DropDownList) {
        EXPECT_EQ(item->GetWindowText(), c.text) << c.id;
      }
    }
    EXPECT_EQ(dialog.GetWindowText(), u"Tarvelo");
    dialog.EndDialog(IDOK);
  });
  start.start(0);
  EXPECT_EQ(dialog.DoModal(), IDOK);
}

}  // namespace
