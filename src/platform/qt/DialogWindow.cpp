// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/DialogWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <vector>

#include "platform/qt/OpeningPlacement.h"

namespace platform {

DialogWindow::DialogWindow(QWidget* parent, MessageSink sink, int closeCommand)
    : QDialog(parent), m_sink(std::move(sink)), m_closeCommand(closeCommand), m_client(new QWidget(this)) {
  m_client->setObjectName(QStringLiteral("client"));
}

// The frame is arranged here directly because a window already larger than the new minimum keeps
// its size and gets no resize event that would do it.
void DialogWindow::SetMenuBar(QWidget* bar) {
  m_menuBar = bar;
  ApplyMinimum();
  ArrangeFrame();
  ChainFocusOrder();
}

void DialogWindow::SetClientMinimum(QSize size) {
  m_clientMinimum = size;
  ApplyMinimum();
}

int DialogWindow::BarHeight() const { return m_menuBar ? m_menuBar->sizeHint().height() : 0; }

void DialogWindow::ApplyMinimum() { setMinimumSize(m_clientMinimum.width(), m_clientMinimum.height() + BarHeight()); }

void DialogWindow::ResizeClient(QSize size) {
  const QSize before = this->size();
  resize(size.width(), size.height() + BarHeight());
  // Qt holds a hidden window's resize event back until it is shown; the
  // dialog's WM_SIZE comes at once, as the device sends it.
  if (!isVisible() && this->size() != before) {
    ArrangeFrame();
    Send(SizeMessage(SIZE_RESTORED, m_client->width(), m_client->height()));
  }
}

const QScreen* DialogWindow::ScreenOrPrimary() const {
  return screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
}

QSize DialogWindow::ClientRoom() const {
  const QScreen* screen = ScreenOrPrimary();
  if (screen == nullptr) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
  const QSize border = frameGeometry().size() - size();
  return screen->availableGeometry().size() - border - QSize(0, BarHeight());
}

void DialogWindow::ArrangeFrame() {
  const int barHeight = BarHeight();
  const int clientHeight = std::max(0, height() - barHeight);
  m_client->setGeometry(0, 0, width(), clientHeight);
  if (m_menuBar) m_menuBar->setGeometry(0, clientHeight, width(), barHeight);
}

void DialogWindow::ChainFocusOrder() {
  std::vector<QWidget*> chain;
  const QObjectList& controls = m_client->children();
  // Qt keeps children in stacking order, the topmost last, so walking backwards starts at the
  // topmost control. After BuildControls has lowered each widget in turn, that is the template's
  // order.
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    auto* control = qobject_cast<QWidget*>(*it);
    if (control != nullptr && (control->focusPolicy() & Qt::TabFocus) != 0) chain.push_back(control);
  }
  if (m_menuBar && m_menuBar->layout() != nullptr) {
    const QLayout* keys = m_menuBar->layout();
    for (int i = 0; i < keys->count(); ++i) {
      QWidget* key = keys->itemAt(i)->widget();
      if (key != nullptr && (key->focusPolicy() & Qt::TabFocus) != 0) chain.push_back(key);
    }
  }
  // setTabOrder links one pair at a time, so the pairs must be joined from front to back for the
  // chain to hold.
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void DialogWindow::SetIconImage(bool big, const QString& resourcePath) {
  (big ? m_bigIcon : m_smallIcon) = resourcePath;
  // The icon is rebuilt from both stored paths, so that setting one size keeps the other.
  QIcon icon;
  if (!m_bigIcon.isEmpty()) icon.addFile(m_bigIcon);
  if (!m_smallIcon.isEmpty()) icon.addFile(m_smallIcon);
  setWindowIcon(icon);
}

void DialogWindow::CentreInScreen() {
  if (isVisible()) {
    PlaceInScreen();
  } else {
    m_centreWhenShown = true;
  }
}

void DialogWindow::PlaceInScreen() {
  const QScreen* screen = ScreenOrPrimary();
  if (screen == nullptr) return;
  // The border is known once the window has its native window, so on the
  // first show and not before; on X11 only once the window manager framed it.
  const QSize border = frameGeometry().size() - size();
  const QRect frame = OpeningFrame(screen->availableGeometry(), frameGeometry().size(), minimumSize() + border);
  resize(frame.size() - border);
  move(frame.topLeft());
}

void DialogWindow::Send(const WindowMessage& message) {
  // The sink is empty after StopMessages, while Qt can still deliver events during destruction.
  if (m_sink) m_sink(message);
}

// QDialog's answer to Escape. An open list or menu has taken its Escape
// before this; the window itself stays.
void DialogWindow::reject() {}

bool DialogWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::LocaleChange: Send(SettingChangeMessage(0, u"intl")); break;
    case QEvent::ThemeChange:
    case QEvent::ApplicationFontChange: Send(SettingChangeMessage(0, nullptr)); break;
    default: break;
  }
  return QDialog::event(event);
}

void DialogWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The children are laid out first, since the message reports the client's size, which is the
  // window's less the menu bar.
  ArrangeFrame();
  Send(SizeMessage(SIZE_RESTORED, m_client->width(), m_client->height()));
}

void DialogWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, such as a restore from minimised, and must
  // not move the window. Clearing the flag makes the centring happen once for each request.
  if (!m_centreWhenShown || event->spontaneous()) return;
  m_centreWhenShown = false;
  PlaceInScreen();
}

void DialogWindow::closeEvent(QCloseEvent* event) {
  // The dialog decides: its handler of the command ends it, or not.
  event->ignore();
  Send(CommandMessage(m_closeCommand));
}

}  // namespace platform
