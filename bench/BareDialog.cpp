// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of Tarvelo's start-up and idle memory: a plain Qt dialog with the
// controls of the main dialog (two group boxes, three code labels, three
// amount fields, three drop-down lists holding as many items as the shipped
// list gives, the last-update line and the bar with "Menu" and "Exit"), built
// directly in Qt with fixed texts. It reads no file, no settings and converts
// nothing; what Tarvelo spends beyond it is the program's own.
//
// With TARVELO_REPORT_STARTUP=1 it prints "startup-ready" on standard output
// once the dialog is shown and the event loop is about to wait, the same
// line that Tarvelo prints when its first converted amounts are shown.
#include <QAbstractEventDispatcher>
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
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The base row and the 29 records of the shipped default list.
constexpr int kListItems = 30;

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
  for (int k = 0; k < 3; ++k) {
    auto* list = new QComboBox;
    for (int i = 0; i < kListItems; ++i) list->addItem(QStringLiteral("C%1 Currency %1").arg(i, 2, 10, QLatin1Char('0')));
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

bool ReportStartup() {
  const char* value = std::getenv("TARVELO_REPORT_STARTUP");
  return value != nullptr && std::strcmp(value, "1") == 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QDialog dialog;
  BuildDialog(dialog);
  dialog.show();

  if (ReportStartup()) {
    // aboutToBlock: every event the show queued has been handled and the
    // loop is about to wait for more, so the dialog is on screen and idle.
    auto* dispatcher = QAbstractEventDispatcher::instance();
    auto reported = std::make_shared<bool>(false);
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &dialog, [reported] {
      if (*reported) return;
      *reported = true;
      std::fputs("startup-ready\n", stdout);
      std::fflush(stdout);
    });
  }
  dialog.exec();
  return 0;
}
