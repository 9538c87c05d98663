// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/FrameworkPorts.h"

#include <utility>

#include "platform/qt/QtMessageBoxes.h"
#include "platform/qt/WindowScreenMetrics.h"

namespace platform {

namespace {

ScreenMetrics* g_metrics = nullptr;
MessageBoxPort* g_boxes = nullptr;

}  // namespace

ScreenMetrics& CurrentScreenMetrics() {
  static WindowScreenMetrics qtMetrics;
  return g_metrics != nullptr ? *g_metrics : qtMetrics;
}

ScreenMetrics* InstallScreenMetrics(ScreenMetrics* metrics) { return std::exchange(g_metrics, metrics); }

MessageBoxPort& CurrentMessageBoxes() {
  static QtMessageBoxes qtBoxes;
  return g_boxes != nullptr ? *g_boxes : qtBoxes;
}

MessageBoxPort* InstallMessageBoxes(MessageBoxPort* boxes) { return std::exchange(g_boxes, boxes); }

}  // namespace platform
