// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/FrameworkPorts.h"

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

ScreenMetrics* InstallScreenMetrics(ScreenMetrics* metrics) {
  ScreenMetrics* previous = g_metrics;
  g_metrics = metrics;
  return previous;
}

MessageBoxPort& CurrentMessageBoxes() {
  static QtMessageBoxes qtBoxes;
  return g_boxes != nullptr ? *g_boxes : qtBoxes;
}

MessageBoxPort* InstallMessageBoxes(MessageBoxPort* boxes) {
  MessageBoxPort* previous = g_boxes;
  g_boxes = boxes;
  return previous;
}

}  // namespace platform
