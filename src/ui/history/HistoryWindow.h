// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rate history window: a line chart of one unit of the first currency
// in each of the others, over the days the history holds, with the date of
// its newest set, the currencies left out, and a readout of the values on
// the day under the pointer (or reached with Left, Right, Home and End).
// When nothing can be drawn it shows why instead of a chart. A desktop
// window of the user's palette and font, modal to its parent.

#include <QDialog>
#include <optional>

#include "ui/history/HistoryPlot.h"
#include "ui/history/HistoryWindowSizing.h"
#include "ui/history/PlotView.h"
#include "ui/history/RateReadout.h"
#include "update/HistoryChart.h"

class QGraphicsLineItem;
class QLabel;

namespace history {

class HistoryWindow : public QDialog {
  Q_OBJECT

 public:
  HistoryWindow(const HistoryChart& chart, QWidget* parent);

  // The chart drawn; null when the window shows why there is none.
  QChart* chart() const { return m_plot ? m_plot->chart : nullptr; }
  const std::optional<HistoryPlot>& plot() const { return m_plot; }

  QSize sizeHint() const override;

  // Where the window tells its size as the user closes it; null: nowhere.
  void KeepSizeWith(KeepHistorySizeFunction keep) { m_keep = keep; }

 public slots:
  void done(int result) override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void ApplyLook();
  void ShowDay(std::size_t day);
  void StepDay(PlotView::Step step);
  void PlaceDayLine();

  RateReadout m_readout;
  std::optional<HistoryPlot> m_plot;
  // The characters of its scales' longest label; the smallest window widens with it.
  int m_longestScaleLabel = 0;
  PlotView* m_view = nullptr;
  QLabel* m_readoutLabel = nullptr;
  QGraphicsLineItem* m_dayLine = nullptr;
  std::size_t m_day = 0;
  KeepHistorySizeFunction m_keep = nullptr;
};

// Opens a window of `chart` over `parent` with open(), modal to it, at its
// opening size on the parent's screen (OpeningSize); the window deletes
// itself when closed.
HistoryWindow* OpenHistoryWindow(const HistoryChart& chart, QWidget* parent, const HistoryWindowSizing& sizing = {});

}  // namespace history
