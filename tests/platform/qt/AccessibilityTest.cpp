// SPDX-License-Identifier: GPL-3.0-or-later
// What a dialog built from a template tells assistive technology, read
// through Qt's accessibility interfaces (the bus that screen readers use is
// read by tests/ui/atspi).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <vector>

#include "TestDialogs.h"

namespace {

using namespace test_dialogs;

QAccessibleInterface* Interface(CDialog& dialog, int id) {
  return QAccessible::queryAccessibleInterface(dialog.widget()->findChild<QWidget*>(QString::number(id)));
}

std::vector<QAccessibleInterface*> Related(QAccessibleInterface* from, QAccessible::Relation relation) {
  std::vector<QAccessibleInterface*> related;
  for (const auto& [other, kind] : from->relations(relation)) related.push_back(other);
  return related;
}

void Walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit) {
  visit(node);
  for (int i = 0; i < node->childCount(); ++i) {
    if (QAccessibleInterface* child = node->child(i)) Walk(child, visit);
  }
}

// Qt's name-changed event, which a reader announces, leaves the process only
// through the bus: tests/ui/atspi hears it.
TEST(Accessibility, aStaticTextIsNamedByItsText) {
  const char16_t* const texts[] = {u"EUR", u"", u"A&B", u"&&"};
  RecordingDialog dialog;
  RunModal(dialog, [&] {
    QAccessibleInterface* label = Interface(dialog, kLabel);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(QAccessible::Name), "label");
    for (const char16_t* text : texts) {
      dialog.m_label.SetWindowText(text);
      // Shown, read out and read back as written: "&" is no mnemonic mark.
      EXPECT_EQ(label->text(QAccessible::Name), QString::fromStdU16String(text));
      EXPECT_EQ(dialog.m_label.GetWindowText(), text);
    }
  });
}

TEST(Accessibility, aLabelledControlIsNamedByItsLabelAndTheTwoAreRelated) {
  RecordingDialog dialog;
  RunModal(dialog, [&] {
    QAccessibleInterface* label = Interface(dialog, kLabel);
    QAccessibleInterface* edit = Interface(dialog, kOtherEdit);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(Related(edit, QAccessible::Label), (std::vector<QAccessibleInterface*>{label}));
    EXPECT_EQ(Related(label, QAccessible::Labelled), (std::vector<QAccessibleInterface*>{edit}));
    EXPECT_EQ(edit->text(QAccessible::Name), "label");
    EXPECT_EQ(edit->text(QAccessible::Description), "The second field");
    dialog.m_label.SetWindowText(u"GBP & co");
    EXPECT_EQ(edit->text(QAccessible::Name), "GBP & co");
    // A control without a label has none.
    EXPECT_TRUE(Related(Interface(dialog, kEdit), QAccessible::Label).empty());
  });
}

TEST(Accessibility, theHiddenPlaceholderIsNotAmongTheDialogsControls) {
  RecordingDialog dialog;
  RunModal(dialog, [&] {
    std::vector<QString> names;
    Walk(QAccessible::queryAccessibleInterface(dialog.widget()),
         [&](QAccessibleInterface* node) { names.push_back(node->text(QAccessible::Name)); });
    EXPECT_NE(std::find(names.begin(), names.end(), "Amount"), names.end()) << "the walk reaches the controls";
    EXPECT_EQ(std::find(names.begin(), names.end(), "Placeholder"), names.end());
  });
}

}  // namespace
