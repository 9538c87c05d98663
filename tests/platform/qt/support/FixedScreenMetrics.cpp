// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/support/FixedScreenMetrics.h"

#include <QWidget>

#include "platform/qt/CWnd.h"
#include "platform/qt/FrameworkPorts.h"

namespace testing_support {

// Holds a test's screen size and density in plain fields that may change while a dialog is open.
FixedScreenMetrics::FixedScreenMetrics(int width, int height, int logPixelsX)
    : width_(width), height_(height), logPixelsX_(logPixelsX) {}

FixedScreenMetrics::~FixedScreenMetrics() = default;

void FixedScreenMetrics::Set(int width, int height, int logPixelsX) {
  width_ = width;
  height_ = height;
  logPixelsX_ = logPixelsX;
}

void FixedScreenMetrics::Rotate(CWnd& dialog, int width, int height) {
  // The new size is stored before the resize, so a handler of the resulting WM_SIZE already reads
  // it.
  width_ = width;
  height_ = height;
  if (QWidget* window = dialog.widget()) window->resize(width, height);
}

int FixedScreenMetrics::LogPixelsX() const {
  ++densityReads_;
  return logPixelsX_;
}

}  // namespace testing_support
