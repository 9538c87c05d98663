// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The chart of a HistoryChart: one line per pair, on a date axis and a value
// axis of its own, with its lowest and highest point marked.

#include <QChart>
#include <QDateTimeAxis>
#include <QGraphicsEllipseItem>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QValueAxis>
#include <vector>

#include "ui/history/RateReadout.h"
#include "update/HistoryChart.h"

namespace history {

// The lowest or the highest point of a line: a dot, and its value written
// below the lowest and above the highest, where the line does not run, or
// on another side when a label of the other line is there.
// The dot is an item of the chart's own rather than a series: a series
// brings a legend entry, a theme and a layout pass of its own.
struct PointMark {
  QPointF value;  // (the day's start in milliseconds, the rate), on the line's axes
  QGraphicsEllipseItem* dot;
  QGraphicsSimpleTextItem* label;
  bool highest;
};

struct PlottedLine {
  QLineSeries* line;
  QValueAxis* axis;
  // The lowest and the highest; the lowest alone when the line never changes.
  std::vector<PointMark> marks;
};

struct HistoryPlot {
  QChart* chart;  // owned by the caller
  QDateTimeAxis* dates;
  std::vector<PlottedLine> lines;
};

// "1 EUR in USD".
QString LineName(const HistoryChart& chart, const HistoryChart::Line& line);

// A new chart of `chart.lines`, which must not be empty, its days placed
// where `days` (the readout of the same chart) starts them. Its look comes
// from ApplyChartLook.
HistoryPlot BuildPlot(const HistoryChart& chart, const RateReadout& days);

// Puts the marks' dots on their points and their labels beside them, inside
// the plot; for each new plot area and font.
void PlaceMarkLabels(const HistoryPlot& plot);

}  // namespace history
