// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/PlotView.h"

#include <QAbstractSeries>
#include <QKeyEvent>
#include <QMouseEvent>

namespace history {

// Reports where the pointer is on the date axis and which plain navigation key was pressed, both
// as signals; the view keeps no current day, so its receiver picks and shows one.
PlotView::PlotView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {
  setRenderHint(QPainter::Antialiasing);
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::StrongFocus);
  // The readout follows the pointer without a button held.
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
}

void PlotView::mouseMoveEvent(QMouseEvent* event) {
  QChartView::mouseMoveEvent(event);
  const QList<QAbstractSeries*> series = chart()->series();
  if (series.isEmpty()) return;
  // The event comes in viewport pixels, but plotArea and mapToValue use the chart's coordinates,
  // so the point goes through the scene.
  const QPointF inChart = chart()->mapFromScene(mapToScene(event->position().toPoint()));
  if (!chart()->plotArea().contains(inChart)) return;
  emit pointedAt(chart()->mapToValue(inChart, series.front()).x());
}

void PlotView::keyPressEvent(QKeyEvent* event) {
  // Keypad arrows carry KeypadModifier; with Shift, Ctrl or Alt held the key goes on to the base
  // class.
  if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
    switch (event->key()) {
      case Qt::Key_Left: emit stepped(Step::Previous); return;
      case Qt::Key_Right: emit stepped(Step::Next); return;
      case Qt::Key_Home: emit stepped(Step::First); return;
      case Qt::Key_End: emit stepped(Step::Last); return;
      default: break;
    }
  }
  QChartView::keyPressEvent(event);
}

}  // namespace history
