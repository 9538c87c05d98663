// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/WindowScreenMetrics.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include "platform/window/DialogUnits.h"

namespace platform {

namespace {

// Answers size and density from one shared slot: the first window offered fills it, and later
// offers change nothing until that window is destroyed and the QPointer reads null. While the slot
// is empty, the size comes from the portrait constants, scaled by the density.
QPointer<QWidget>& ScreenWindowSlot() {
  static QPointer<QWidget> window;
  return window;
}

constexpr int kPortraitWidth = 240;
constexpr int kPortraitHeight = 320;

}  // namespace

void WindowScreenMetrics::OfferScreenWindow(QWidget* window) {
  if (ScreenWindowSlot().isNull()) ScreenWindowSlot() = window;
}

QWidget* WindowScreenMetrics::ScreenWindow() { return ScreenWindowSlot().data(); }

int WindowScreenMetrics::ScreenWidth() const {
  if (const QWidget* window = ScreenWindow()) return window->width();
  // At 120 dots per inch the width is 240 * 120 / 96 = 300.
  return MulDiv(kPortraitWidth, LogPixelsX(), 96);
}

int WindowScreenMetrics::ScreenHeight() const {
  if (const QWidget* window = ScreenWindow()) return window->height();
  return MulDiv(kPortraitHeight, LogPixelsX(), 96);
}

int WindowScreenMetrics::LogPixelsX() const {
  const QWidget* window = ScreenWindow();
  const QScreen* screen = window != nullptr ? window->screen() : QGuiApplication::primaryScreen();
  // Without a screen, 96 leaves the portrait size unscaled.
  return screen != nullptr ? qRound(screen->logicalDotsPerInchX()) : 96;
}

}  // namespace platform
