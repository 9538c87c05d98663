// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPointer>
#include <QScreen>
#include <QString>
#include <functional>

#include "platform/qt/MessageMap.h"

namespace platform {

// The top-level window of a dialog: the client area with the controls, and
// under it the menu bar once there is one. It turns Qt's events into the
// dialog's messages: a resize into WM_SIZE (with the client size), the
// window's close button into a command (1 when the caption has an OK button,
// else 2), and a change of the desktop's theme, fonts or locale into
// WM_SETTINGCHANGE. Escape does nothing, as in a desktop main window. Nothing
// closes it but the dialog's own end.
class DialogWindow : public QDialog {
  Q_OBJECT
 public:
  using MessageSink = std::function<void(const WindowMessage&)>;

  DialogWindow(QWidget* parent, MessageSink sink, int closeCommand);

  QWidget* clientArea() const { return m_client; }
  QWidget* menuBar() const { return m_menuBar.data(); }
  void SetMenuBar(QWidget* bar);

  // Client area on top, menu bar along the bottom, both the window's width.
  void ArrangeFrame();
  // The window is never made smaller than a client area of this size with
  // the menu bar under it.
  void SetClientMinimum(QSize size);
  // The window sized for a client area of `size` with the menu bar under it;
  // its WM_SIZE arrives before this returns, shown or not.
  void ResizeClient(QSize size);
  // The largest client area that, with the menu bar under it and the
  // window's frame around it (known once it is shown), fits the available
  // area of its screen.
  QSize ClientRoom() const;
  // Focus order = siblings' order of the controls, topmost first, then the
  // soft keys from left to right.
  void ChainFocusOrder();

  void SetIconImage(bool big, const QString& resourcePath);

  // Centres the window in its screen's available area, inside it (see
  // OpeningFrame): at once when it is visible, else as it is shown, when its
  // menu bar and its minimum have made its size final.
  void CentreInScreen();

  // No messages after this: the dialog is being destroyed.
  void StopMessages() { m_sink = nullptr; }

 public slots:
  void reject() override;

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Send(const WindowMessage& message);
  void ApplyMinimum();
  void PlaceInScreen();
  int BarHeight() const;
  const QScreen* ScreenOrPrimary() const;

  MessageSink m_sink;
  int m_closeCommand;
  QWidget* m_client;
  QPointer<QWidget> m_menuBar;
  QSize m_clientMinimum{0, 0};
  QString m_bigIcon;
  QString m_smallIcon;
  bool m_centreWhenShown = false;
};

}  // namespace platform
