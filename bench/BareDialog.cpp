// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of Tarvelo's start-up and idle memory: a plain Qt dialog with the
// controls of the main dialog (two group boxes, three code labels, three
// amount fields, three drop-down lists holding as many items as the shipped
// list gives, or TARVELO_BARE_ITEMS, filled from one model, the last-update
// line and the bar with "Menu" and "Exit"), built directly in Qt with fixed
// texts. It reads no file, no settings and converts
// nothing; what Tarvelo spends beyond it is the program's own.
//
// With TARVELO_REPORT_STARTUP=1 it prints "startup-ready" on standard output
// through Tarvelo's own start-up report, so both programs are timed to the
// same moment: the dialog drawn and the event loop idle.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <QStringListModel>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/StartupReport.h"

namespace {

// The base row and the 163 records of the shipped default list.
constexpr int kShippedItems = 164;

int ListItems() {
  bool read = false;
  const int items = qEnvironmentVariableIntValue("TARVELO_BARE_ITEMS", &read);
  return read && items > 0 ? items : kShippedItems;
}

void BuildDialog(QDialog& dialog) {
  dialog.setWindowTitle(QStringLiteral("Tarvelo"));
  auto* layout = new QVBoxLayout(&dialog);

  auto* conversion = new QGroupBox(QStringLiteral("Conversion"));
  auto* amounts = new QGridLayout(conversion);
  const QString shown[] = {QStringLiteral("1"), QStringLiteral("0.87604"), QStringLiteral("162.34")};
  for (int k = 0; k < 3; ++k) {
    amounts->addWidget(new QLabel(QStringLiteral("USD")), 0, k);
    amounts->addWidget(new QLineEdit(shown[k]), 1, k);
  }
  layout->addWidget(conversion);

  auto* currencies = new QGroupBox(QStringLiteral("Select Currencies"));
  auto* lists = new QVBoxLayout(currencies);
  QStringList items;
  const int count = ListItems();
  items.reserve(count);
  for (int i = 0; i < count; ++i) items.append(QStringLiteral("C%1 Currency %1").arg(i, 3, 10, QLatin1Char('0')));
  auto* model = new QStringListModel(items, &dialog);
  for (int k = 0; k < 3; ++k) {
    auto* list = new QComboBox;
    list->setModel(model);
    // Its width from a fixed length, as the dialog's lists have theirs from
    // the template: not from the widest of all the items.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(24);
    list->setCurrentIndex(0);
    lists->addWidget(list);
  }
  lists->addWidget(new QLabel(QStringLiteral("Last Update: 6 July 2026")));
  layout->addWidget(currencies);

  auto* bar = new QHBoxLayout;
  auto* menuKey = new QToolButton;
  menuKey->setText(QStringLiteral("Menu"));
  menuKey->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(menuKey);
  menu->addAction(QStringLiteral("Update"));
  menu->addSeparator();
  menu->addAction(QStringLiteral("About"));
  menuKey->setMenu(menu);
  auto* exitKey = new QPushButton(QStringLiteral("Exit"));
  QObject::connect(exitKey, &QPushButton::clicked, &dialog, &QDialog::reject);
  bar->addWidget(menuKey);
  bar->addStretch();
  bar->addWidget(exitKey);
  layout->addLayout(bar);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QDialog dialog;
  BuildDialog(dialog);
  // The same report as Tarvelo's: after the first paint, when the event loop
  // first has nothing left to do.
  ui::ReportStartupWhenIdle(&dialog);
  dialog.exec();
  return 0;
}
