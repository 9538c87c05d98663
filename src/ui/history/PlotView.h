// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The chart's view: it tells where on the date axis the pointer is, and
// turns Left, Right, Home and End into steps of the readout's day.

#include <QChartView>

namespace history {

class PlotView : public QChartView {
  Q_OBJECT

 public:
  enum class Step { Previous, Next, First, Last };

  PlotView(QChart* chart, QWidget* parent);

 signals:
  // The pointer is over the plot, at `msecs` on the date axis.
  void pointedAt(double msecs);
  void stepped(PlotView::Step step);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace history
