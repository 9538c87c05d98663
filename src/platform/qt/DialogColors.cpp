// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/DialogColors.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <iterator>

namespace platform {

namespace {

QColor ToColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// The windows drawn in the dialog colours, by class: the dialogs of our own
// framework and the message boxes. Every other window (the history, the
// progress window) keeps the desktop's palette. A class palette also covers
// every subclass.
constexpr const char* kDialogColoured[] = {"platform::DialogWindow", "QMessageBox"};

// Widgets inside those windows drawn in the desktop's colours whatever the
// dialog colours are. A widget without a class palette takes its parent's.
constexpr const char* kDesktopColoured[] = {
    "QLineEdit",         "QComboBox", "QComboBoxPrivateContainer", "platform::ListPopup",
    "QAbstractItemView", "QMenu",     "QAbstractButton",
};

// The application palette is the desktop's, and whoever sets it anew (the
// desktop's theme, a colour scheme set from outside) wipes every class
// palette: the keeper lays the dialog colours over each new one.
class DialogColorKeeper : public QObject {
 public:
  void Apply(COLORREF background, COLORREF text) {
    m_background = ToColor(background);
    m_text = ToColor(text);
    Lay();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange && !m_laying) Lay();
    return QObject::eventFilter(watched, event);
  }

 private:
  void Lay() {
    // Setting a class palette announces itself with the same event.
    m_laying = true;
    const QPalette desktop = QApplication::palette();
    QPalette dialog = OwnCopy(desktop);
    dialog.setColor(QPalette::Window, m_background);
    dialog.setColor(QPalette::WindowText, m_text);
    for (const char* className : kDialogColoured) QApplication::setPalette(dialog, className);
    const QPalette own = OwnCopy(desktop);
    for (const char* className : kDesktopColoured) QApplication::setPalette(own, className);
    // Qt tells a new class palette to the widgets inside windows only; the
    // open windows of those classes (dialogs, message boxes, an open list)
    // take it, and hand it down, here.
    for (QWidget* window : QApplication::topLevelWidgets()) {
      const auto ofClass = [window](const char* className) { return window->inherits(className); };
      if (std::any_of(std::begin(kDialogColoured), std::end(kDialogColoured), ofClass) ||
          std::any_of(std::begin(kDesktopColoured), std::end(kDesktopColoured), ofClass)) {
        QEvent changed(QEvent::ApplicationPaletteChange);
        QCoreApplication::sendEvent(window, &changed);
      }
    }
    m_laying = false;
  }

  // A class palette that shares the application palette's data counts as
  // none, and its widgets take their parent's: each class gets a copy of
  // its own. A palette parts with shared data only when it changes.
  static QPalette OwnCopy(const QPalette& palette) {
    QPalette own = palette;
    own.setResolveMask(0);
    own.setColor(QPalette::Window, palette.color(QPalette::Window));
    return own;
  }

  QColor m_background;
  QColor m_text;
  bool m_laying = false;
};

}  // namespace

void ApplyDialogColors(COLORREF background, COLORREF text) {
  // One keeper per application object, which owns it.
  static QPointer<DialogColorKeeper> keeper;
  if (keeper.isNull()) {
    keeper = new DialogColorKeeper;
    keeper->setParent(qApp);
    qApp->installEventFilter(keeper);
  }
  keeper->Apply(background, text);
}

}  // namespace platform
