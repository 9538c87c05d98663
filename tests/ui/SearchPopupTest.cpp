// SPDX-License-Identifier: GPL-3.0-or-later
// A drop-down list that searches: what it shows as the user types, and that
// its pick is the whole list's pick of the same position, with CBN_SELCHANGE.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QLabel>
#include <QTest>
#include <memory>

#include "platform/qt/ControlWidgets.h"
#include "platform/qt/TestDialogs.h"
#include "ui/search/ListSearch.h"
#include "ui/search/SearchPopup.h"

namespace {

using namespace test_dialogs;
using Log = std::vector<std::string>;

// A list search that finds the items holding the typed text; every item
// for no text. Its summary is the text and the count, "b: 2".
struct ContainingSearch : ui::ListSearch {
  std::vector<int> Matches(const QStringList& items, const QString& typed) override {
    std::vector<int> found;
    for (int i = 0; i < items.size(); ++i) {
      if (items[i].contains(typed)) found.push_back(i);
    }
    return found;
  }
  QString Summary(const QString& typed, int matches) const override {
    return typed + QStringLiteral(": %1").arg(matches);
  }
};

QStringList Shown(const QAbstractItemView* items) {
  QStringList texts;
  for (int row = 0; row < items->model()->rowCount(); ++row)
    texts.append(items->model()->index(row, 0).data().toString());
  return texts;
}

QString Summary(const QAbstractItemView* items) { return items->window()->findChild<QLabel*>()->text(); }

TEST(SearchPopup, aPickFromWhatTheTextFindsIsThePickOfThatPositionInTheWholeList) {
  RecordingDialog dialog;
  RunModal(dialog, [&] {
    for (const char16_t* item : {u"cab", u"a", u"b", u"ab"}) dialog.m_sorted.AddString(item);
    auto* list = qobject_cast<platform::DropDownList*>(dialog.m_sorted.widget());
    ASSERT_NE(list, nullptr);
    auto first = std::make_unique<ContainingSearch>();
    dialog.m_sorted.SetPopup(ui::SearchPopupMaker(first.get()));
    list->showPopup();
    QAbstractItemView* items = list->OpenItemView();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(Shown(items), (QStringList{"a", "ab", "b", "cab"}));
    QTest::keyClick(items, Qt::Key_Escape);
    EXPECT_EQ(list->OpenItemView(), nullptr);

    // Another search from now on; the first is gone.
    dialog.m_sorted.SetPopup({});
    first.reset();
    ContainingSearch second;
    dialog.m_sorted.SetPopup(ui::SearchPopupMaker(&second));
    dialog.log.clear();
    QTest::keyClicks(list, "b");
    items = list->OpenItemView();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(Shown(items), (QStringList{"ab", "b", "cab"}));
    EXPECT_EQ(Summary(items), "b: 3");
    EXPECT_EQ(items->currentIndex().row(), 0);
    QTest::keyClick(items, Qt::Key_Down);
    EXPECT_TRUE(dialog.log.empty());  // moving picks nothing
    QTest::keyClick(items, Qt::Key_Return);
    EXPECT_EQ(list->OpenItemView(), nullptr);
    EXPECT_EQ(dialog.log, Log{"CBN_SELCHANGE 20"});
    EXPECT_EQ(dialog.m_sorted.GetCurSel(), 2);
    EXPECT_EQ(dialog.m_sorted.GetWindowText(), u"b");
    dialog.m_sorted.SetPopup({});
  });
}

}  // namespace
