// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/HistoryWindow.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGraphicsLineItem>
#include <QGuiApplication>
#include <QLabel>
#include <QPen>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/history/ChartLook.h"
#include "ui/history/OpeningSize.h"
#include "ui/history/RateText.h"
#include "ui/language/LocaleDates.h"

namespace history {

namespace {

QLabel* TextLine(const QString& name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  // The chart takes the room to spare; a text line keeps to its lines.
  label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  label->setText(text);
  return label;
}

// Sizes in the font's measure: average characters across, lines down.
QSize InTextUnits(const QFont& font, int characters, int lines) {
  const QFontMetrics metrics(font);
  return {characters * metrics.averageCharWidth(), lines * metrics.lineSpacing()};
}

// The smallest window whose chart still reads: five dates and both scales'
// labels whole across, and down, besides about eleven lines of texts, the
// legend, the dates and the Close button, a plot that keeps five ticks
// apart by more than a label's height.
// Scales' labels longer than six characters (a small unit's "0.0000320")
// widen it by as much on each side.
QSize SmallestReadable(const QFont& font, int longestScaleLabel) {
  return InTextUnits(font, 60 + 2 * std::max(0, longestScaleLabel - 6), 24);
}

// The characters of the longest tick label of the chart's value axes.
int LongestScaleLabel(const HistoryPlot* plot) {
  int longest = 0;
  if (plot == nullptr) return longest;
  for (const PlottedLine& line : plot->lines) {
    // ValueAxis writes "%.Nf".
    const int decimals = line.axis->labelFormat().mid(2).chopped(1).toInt();
    for (const double value : {line.axis->min(), line.axis->max()}) {
      const QString text = QString::number(value, 'f', decimals);
      longest = std::max(longest, static_cast<int>(text.size()));
    }
  }
  return longest;
}

}  // namespace

HistoryWindow::HistoryWindow(const HistoryChart& chart, QWidget* parent) : QDialog(parent), m_readout(chart) {
  setWindowTitle(tr("Tarvelo – History"));
  setWindowModality(Qt::WindowModal);

  auto* layout = new QVBoxLayout(this);
  if (chart.newest) {
    const QString newest = ui::ShownDate(ToQDate(*chart.newest));
    layout->addWidget(TextLine(QStringLiteral("newest"), tr("Rates up to %1").arg(newest), this));
  }
  if (!chart.leftOut.empty()) {
    layout->addWidget(TextLine(QStringLiteral("leftOut"), QString::fromStdU16String(chart.leftOut), this));
  }

  if (chart.lines.empty()) {
    QLabel* message = TextLine(QStringLiteral("message"), QString::fromStdU16String(chart.nothingDrawn), this);
    message->setAlignment(Qt::AlignCenter);
    message->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    layout->addWidget(message, 1);
  } else {
    m_plot = BuildPlot(chart, m_readout);
    m_view = new PlotView(m_plot->chart, this);
    m_view->setAccessibleName(tr("Rate history chart"));
    m_view->setAccessibleDescription(
        tr("Left and Right move the readout by a day, Home and End to the first and last day"));
    layout->addWidget(m_view, 1);
    m_longestScaleLabel = LongestScaleLabel(&*m_plot);
    // The readout's day across the plot: above its grid and below its lines,
    // which Qt Charts stacks at 2 and 4.
    m_dayLine = new QGraphicsLineItem(m_plot->chart);
    m_dayLine->setZValue(3.5);

    m_readoutLabel = TextLine(QStringLiteral("readout"), QString(), this);
    m_readoutLabel->setAccessibleDescription(tr("The rates on the day under the pointer"));
    layout->addWidget(m_readoutLabel);

    connect(m_view, &PlotView::pointedAt, this, [this](double msecs) {
      if (const auto day = m_readout.NearestDay(msecs)) ShowDay(*day);
    });
    connect(m_view, &PlotView::stepped, this, &HistoryWindow::StepDay);
    connect(m_plot->chart, &QChart::plotAreaChanged, this, [this] {
      PlaceDayLine();
      PlaceMarkLabels(*m_plot);
    });
    ShowDay(m_readout.Days().size() - 1);
    m_view->setFocus();
  }

  // A button of its own text: the standard Close button looks its icon up
  // in the desktop's theme, a search of icon folders at every opening.
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  setMinimumSize(SmallestReadable(font(), m_longestScaleLabel));
  ApplyLook();
}

QSize HistoryWindow::sizeHint() const { return InTextUnits(font(), 80, 28); }

void HistoryWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
    const QSize smallest = SmallestReadable(font(), m_longestScaleLabel);
    const QSize room = screen() != nullptr ? screen()->availableGeometry().size() : smallest;
    setMinimumSize(smallest.boundedTo(room));
    ApplyLook();
  }
}

void HistoryWindow::ApplyLook() {
  if (!m_plot) return;
  ApplyChartLook(*m_plot, palette(), font());
  m_view->setBackgroundBrush(palette().color(QPalette::Window));
  m_dayLine->setPen(QPen(palette().color(QPalette::Text), 0, Qt::DotLine));
}

void HistoryWindow::ShowDay(std::size_t day) {
  m_day = day;
  const QString text = m_readout.Text(day);
  if (text == m_readoutLabel->text()) return;
  m_readoutLabel->setText(text);
  // Named by its text, as a static text of the main dialog is: a screen
  // reader hears each new day through the name's change.
  m_readoutLabel->setAccessibleName(text);
  PlaceDayLine();
}

void HistoryWindow::StepDay(PlotView::Step step) {
  const std::size_t last = m_readout.Days().size() - 1;
  switch (step) {
    case PlotView::Step::Previous: ShowDay(m_day > 0 ? m_day - 1 : 0); break;
    case PlotView::Step::Next: ShowDay(std::min(m_day + 1, last)); break;
    case PlotView::Step::First: ShowDay(0); break;
    case PlotView::Step::Last: ShowDay(last); break;
  }
}

void HistoryWindow::PlaceDayLine() {
  const QRectF area = m_plot->chart->plotArea();
  const double msecs = static_cast<double>(m_readout.DayStart(m_day));
  const double x = m_plot->chart->mapToPosition(QPointF(msecs, 0), m_plot->lines.front().line).x();
  m_dayLine->setLine(x, area.top(), x, area.bottom());
}

void HistoryWindow::done(int result) {
  if (m_keep != nullptr) {
    const QSize size = isMaximized() || isFullScreen() ? normalGeometry().size() : this->size();
    m_keep(size.width(), size.height());
  }
  QDialog::done(result);
}

namespace {

// The room for the window on its parent's screen: the screen's available
// area less a frame like the parent's (a window's own frame is known only
// once it is shown).
QSize RoomOnScreen(const QWidget* parent) {
  const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
  QSize room = screen->availableGeometry().size();
  if (parent != nullptr && parent->window()->isVisible()) {
    const QWidget* frame = parent->window();
    room -= frame->frameGeometry().size() - frame->geometry().size();
  }
  return room;
}

}  // namespace

HistoryWindow* OpenHistoryWindow(const HistoryChart& chart, QWidget* parent, const HistoryWindowSizing& sizing) {
  auto* window = new HistoryWindow(chart, parent);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->KeepSizeWith(sizing.keep);
  const QSize room = RoomOnScreen(parent);
  const std::optional<QSize> kept = sizing.keptWidth > 0 && sizing.keptHeight > 0
                                        ? std::optional(QSize(sizing.keptWidth, sizing.keptHeight))
                                        : std::nullopt;
  window->setMinimumSize(window->minimumSize().boundedTo(room));
  window->resize(OpeningSize(kept, room, window->minimumSize()));
  window->open();
  return window;
}

}  // namespace history
