// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The chart of a HistoryChart: one line per pair, on a date axis and a value
// axis of its own, with its lowest and highest point marked.

#include <QChart>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <vector>

#include "update/HistoryChart.h"

namespace history {

struct PlottedLine {
  QLineSeries* line;
  QValueAxis* axis;
  // One point each; one mark alone when the line never changes.
  std::vector<QScatterSeries*> marks;
};

struct HistoryPlot {
  QChart* chart;  // owned by the caller
  QDateTimeAxis* dates;
  std::vector<PlottedLine> lines;
};

// "1 EUR in USD".
QString LineName(const HistoryChart& chart, const HistoryChart::Line& line);

// A new chart of `chart.lines`, which must not be empty. Its look comes
// from ApplyChartLook.
HistoryPlot BuildPlot(const HistoryChart& chart);

}  // namespace history
