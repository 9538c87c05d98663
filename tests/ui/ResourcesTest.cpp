// SPDX-License-Identifier: GPL-3.0-or-later
// The program's resources as data, and as what the framework builds from them.
#include "ui/resources/TarveloResources.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "platform/qt/CDialog.h"
#include "platform/text/Utf.h"

namespace {

// Checks the resource module on two levels: the templates, images and strings read straight from
// it, and the dialogs CDialog builds from it. The dialog tests start a single-shot timer of 0 ms
// before DoModal blocks, so their checks run inside the modal event loop, on live widgets. Those
// checks finish with EndDialog(IDOK), and the value DoModal then returns is compared last. R()
// hands out the module by reference, and the tests share nothing else.
const ResourceModule& R() { return ui::TarveloResources(); }

// What the main dialog's template is for, as the user meets it: amounts in a
// row under their code labels inside "Conversion", the three lists one under
// another and the last-update line below them inside "Select Currencies".
// The screen reader's view of the same controls is tests/ui/atspi, the tab
// order and the layout at other widths are MainDialogLayoutTest.
TEST(Resources, theMainDialogShowsTheConverterAsTheDeviceDrewIt) {
  CDialog dialog(R(), IDD_TARVELO_DIALOG);
  QTimer start;
  start.setSingleShot(true);
  QObject::connect(&start, &QTimer::timeout, [&] {
    const auto widget = [&](int id) { return dialog.GetDlgItem(id)->widget(); };
    // geometry() is relative to the parent widget, so the comparisons below, the group boxes'
    // contains() included, hold only while all these controls share one parent.
    const auto place = [&](int id) { return widget(id)->geometry(); };
    // The index k ties these arrays together: amount, code label, list and ordinal at the same k
    // belong to one currency.
    const int amounts[] = {IDC_AMOUNT1, IDC_AMOUNT2, IDC_AMOUNT3};
    const int codes[] = {IDC_CODE1, IDC_CODE2, IDC_CODE3};
    const int lists[] = {IDC_CURRENCY1, IDC_CURRENCY2, IDC_CURRENCY3};
    // Two spellings, because the ordinal stands inside one description and opens the other: for k
    // = 0, "Amount in the first currency" and "First currency".
    const char16_t* columns[] = {u"first", u"second", u"third"};
    const char16_t* listNames[] = {u"First", u"Second", u"Third"};
    const QRect conversion = place(IDC_CONVERSION_GROUP);
    const QRect currencies = place(IDC_CURRENCIES_GROUP);
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE("column " + std::to_string(k + 1));
      ASSERT_NE(qobject_cast<QLineEdit*>(widget(amounts[k])), nullptr);
      auto* label = qobject_cast<QLabel*>(widget(codes[k]));
      ASSERT_NE(label, nullptr);
      ASSERT_NE(qobject_cast<QComboBox*>(widget(lists[k])), nullptr);
      EXPECT_EQ(label->text(), "USD");
      EXPECT_EQ(label->buddy(), widget(amounts[k])) << "the code label names its amount field";
      EXPECT_EQ(widget(amounts[k])->accessibleDescription().toStdU16String(),
                u"Amount in the " + std::u16string(columns[k]) + u" currency");
      EXPECT_EQ(widget(lists[k])->accessibleDescription().toStdU16String(),
                std::u16string(listNames[k]) + u" currency");

      EXPECT_EQ(place(codes[k]).left(), place(amounts[k]).left());
      EXPECT_LE(place(codes[k]).bottom(), place(amounts[k]).top()) << "the label stands above its field";
      EXPECT_EQ(place(amounts[k]).top(), place(IDC_AMOUNT1).top()) << "the amounts stand in one row";
      if (k > 0) {
        EXPECT_GT(place(amounts[k]).left(), place(amounts[k - 1]).right()) << "left to right, apart";
        EXPECT_GT(place(lists[k]).top(), place(lists[k - 1]).top()) << "one list under another";
      }
      EXPECT_EQ(place(lists[k]).left(), place(IDC_AMOUNT1).left());
      EXPECT_EQ(place(lists[k]).right(), place(IDC_AMOUNT3).right()) << "as wide as the row of amounts";
      EXPECT_TRUE(conversion.contains(place(codes[k])) && conversion.contains(place(amounts[k])));
      EXPECT_TRUE(currencies.contains(place(lists[k])));
    }
    // QRect::bottom() is the last row inside the rectangle: a group at 0 with height 100 ends at
    // 99, so one starting at 100 still passes.
    EXPECT_LT(conversion.bottom(), currencies.top());
    EXPECT_GT(place(IDC_LAST_UPDATE).top(), place(IDC_CURRENCY3).bottom());
    EXPECT_TRUE(currencies.contains(place(IDC_LAST_UPDATE)));
    EXPECT_EQ(dialog.GetDlgItem(IDC_LAST_UPDATE)->GetWindowText(), u"Updated on: 23rd December 2006");
    EXPECT_EQ(dialog.GetDlgItem(IDC_CONVERSION_GROUP)->GetWindowText(), u"Conversion");
    EXPECT_EQ(dialog.GetDlgItem(IDC_CURRENCIES_GROUP)->GetWindowText(), u"Select Currencies");
    EXPECT_EQ(dialog.GetWindowText(), u"Tarvelo");
    dialog.EndDialog(IDOK);
  });
  start.start(0);
  EXPECT_EQ(dialog.DoModal(), IDOK);
}

// One id, IDR_MENUBAR, finds three separate resources: the menu, the bar and the accelerator
// table. Most commands are written as numbers, so renumbering a constant shows up here.
TEST(Resources, menuAndMenuBar134) {
  const MenuTemplate* menu = R().FindMenu(IDR_MENUBAR);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->popups.size(), 1u);
  const std::vector<MenuItemTemplate>& items = menu->popups[0].items;
  // Five commands and a separator, which takes up an index of its own. The assertion also keeps
  // the fixed indexes below in range.
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[0].text, u"&Update");
  EXPECT_EQ(items[0].command, 1002);
  EXPECT_EQ(items[1].text, u"Update Au&tomatically");
  EXPECT_EQ(items[1].command, 1011);
  EXPECT_TRUE(items[1].checkable);
  EXPECT_EQ(items[2].text, u"&History");
  EXPECT_EQ(items[2].command, 1010);
  EXPECT_EQ(items[3].text, u"&Custom Currencies…");
  EXPECT_EQ(items[3].command, 1014);
  EXPECT_TRUE(items[4].separator);
  EXPECT_EQ(items[5].text, u"&About");
  EXPECT_EQ(items[5].command, 1009);
  // The commands other than items[1]; index 4 is the separator.
  for (const std::size_t i : {0u, 2u, 3u, 5u}) EXPECT_FALSE(items[i].checkable) << i;

  const MenuBarTemplate* bar = R().FindMenuBar(IDR_MENUBAR);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->menuId, 134);
  ASSERT_EQ(bar->keys.size(), 1u);
  const SoftKeyTemplate& key = bar->keys[0];
  EXPECT_EQ(key.image, I_IMAGENONE);
  EXPECT_EQ(key.command, 32771);
  EXPECT_EQ(key.state, TBSTATE_ENABLED);
  // Compared for equality, so an extra style flag fails as well as a missing one.
  EXPECT_EQ(key.style, TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE);
  EXPECT_EQ(key.subMenu, 0);
  // The key holds a string id, not its label, so the text is looked up in the module.
  EXPECT_EQ(R().LoadString(key.textStringId), u"Menu");
  EXPECT_EQ(R().LoadString(32773), u"Menu");
  EXPECT_EQ(R().LoadString(1), u"");

  const AcceleratorTable* keys = R().FindAccelerators(IDR_MENUBAR);
  ASSERT_NE(keys, nullptr);
  // Flattened to pairs so that one comparison covers keys, commands, count and order. F10 and
  // Alt+M send the soft key's command 32771, F5 and Ctrl+U the menu's Update, Ctrl+H its History.
  std::vector<std::pair<std::u16string, int>> entries;
  for (const AcceleratorTemplate& entry : keys->entries) entries.emplace_back(entry.keys, entry.command);
  EXPECT_EQ(entries, (std::vector<std::pair<std::u16string, int>>{{u"F10", 32771},
                                                                  {u"Alt+M", 32771},
                                                                  {u"F5", 1002},
                                                                  {u"Ctrl+U", 1002},
                                                                  {u"Ctrl+H", 1010},
                                                                  {u"Ctrl+Q", IDCANCEL}}));
}

TEST(Resources, icon128HasBothImagesWithoutAlphaAndADrawing) {
  HICON icon = R().FindIcon(IDI_TARVELO);
  ASSERT_NE(icon, nullptr);
  std::vector<int> sizes;
  for (const IconImage& image : icon->images) {
    const QImage loaded(QString::fromStdString(image.path));
    // Stops here for a missing or unreadable image, as the checks below would only describe a null
    // one.
    ASSERT_FALSE(loaded.isNull()) << image.path;
    EXPECT_EQ(loaded.size(), QSize(image.size, image.size));
    // Needed beside the depth check: a format with alpha is 32 bits deep too.
    EXPECT_FALSE(loaded.hasAlphaChannel()) << image.path;
    EXPECT_EQ(loaded.depth(), 32) << image.path;  // 24-bit RGB, held by Qt as 0xffRRGGBB
    sizes.push_back(image.size);
  }
  // Filled in the icon's own order, so the larger image has to come first.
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

// Reads the template first and then runs the dialog built from it, so a failure tells wrong data
// from a wrong build.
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
      EXPECT_EQ(c.items,
                (std::vector<std::u16string>{u"Custom Currency 1", u"Custom Currency 2", u"Custom Currency 3"}));
    }
    // Collected in template order, which the comparison after the loop therefore fixes too.
    if (c.kind == ControlKind::Edit) names.push_back(c.accessibleName);
  }
  EXPECT_EQ(names, (std::vector<std::u16string>{u"Currency", u"Code", u"Rate"}));

  // The data builds into a working dialog.
  CDialog dialog(R(), IDD_SETTINGS);
  QTimer start;
  start.setSingleShot(true);
  QObject::connect(&start, &QTimer::timeout, [&] {
    // Found by object name: the built widget carries its control id as decimal text.
    auto* list = dialog.widget()->findChild<QComboBox*>(QString::number(IDC_CUSTOM_LIST));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 3);
    // Filled, yet with nothing chosen. A QComboBox selects index 0 by itself when its first item
    // is added, so the build has to clear that selection.
    EXPECT_EQ(list->currentIndex(), -1);
    dialog.EndDialog(IDOK);
  });
  start.start(0);
  EXPECT_EQ(dialog.DoModal(), IDOK);
}

// Walks the template and looks up each control in the built dialog, so a control added to the
// template is covered without a change here.
TEST(Resources, theMainDialogBuildsWithEveryControlFoundByNumber) {
  CDialog dialog(R(), IDD_TARVELO_DIALOG);
  QTimer start;
  start.setSingleShot(true);
  QObject::connect(&start, &QTimer::timeout, [&] {
    for (const ControlTemplate& c : R().FindDialog(IDD_TARVELO_DIALOG)->controls) {
      // IDC_STATIC is the id shared by controls that are not looked up, so it cannot identify one
      // of them.
      if (c.id == IDC_STATIC) continue;
      CWnd* item = dialog.GetDlgItem(c.id);
      ASSERT_NE(item, nullptr) << c.id;
      EXPECT_EQ(item->widget()->accessibleName().toStdU16String(), c.accessibleName);
      EXPECT_EQ(item->widget()->accessibleDescription().toStdU16String(), c.accessibleDescription);
      // A drop-down list's window text is its current pick, not the text in the template.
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
