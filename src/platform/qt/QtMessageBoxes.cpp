// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace platform {

namespace {

// The low four bits of a style choose the buttons and the next four the icon.
constexpr UINT kButtonMask = 0x0F;
constexpr UINT kIconMask = 0xF0;
constexpr UINT kIconStop = 0x10;
constexpr UINT kIconExclamation = 0x30;

// Icons are numbers, not single flags: 0x30 includes the bit of 0x10, so the whole masked field is
// compared.
QMessageBox::Icon IconOf(UINT style) {
  switch (style & kIconMask) {
    case MB_ICONINFORMATION: return QMessageBox::Information;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case kIconExclamation: return QMessageBox::Warning;
    case kIconStop: return QMessageBox::Critical;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

int QtMessageBoxes::Show(const std::u16string& title, const std::u16string& text, UINT style,
                         const std::u16string& detail) {
  const bool yesNo = (style & kButtonMask) == MB_YESNO;
  // An open modal dialog comes first, so that the box belongs to it; with no active window either,
  // the box has no parent.
  QWidget* parent = QApplication::activeModalWidget();
  if (parent == nullptr) parent = QApplication::activeWindow();

  QMessageBox box(IconOf(style), QString::fromStdU16String(title), QString::fromStdU16String(text),
                  yesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok, parent);
  // Qt's default format would render text that looks like HTML as markup.
  box.setTextFormat(Qt::PlainText);
  // Always plain text: it quotes what a server or the system said.
  if (!detail.empty()) box.setDetailedText(QString::fromStdU16String(detail));
  if (yesNo) box.setEscapeButton(QMessageBox::No);
  // Runs a nested event loop: timers and other events are still handled before this returns.
  const int answer = box.exec();
  if (yesNo) return answer == QMessageBox::Yes ? IDYES : IDNO;
  // However an OK box is closed, the answer is IDOK.
  return IDOK;
}

}  // namespace platform
