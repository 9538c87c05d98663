// SPDX-License-Identifier: GPL-3.0-or-later
// The custom currencies' dialog made as wide as its rate lines need: the
// template's column right of the labels grows, and on a desktop the window
// opens at the size its controls then take, within the screen.
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

#include "data/RateRange.h"
#include "platform/qt/FrameworkPorts.h"
#include "platform/window/ScreenMetrics.h"
#include "ui/CustomCurrenciesDlg.h"
#include "ui/resources/ResourceIds.h"

int CustomCurrenciesDlg::RateLinesNeed() const {
  const QWidget* line = m_usdLine.widget();
  if (line == nullptr) return 0;
  const QFontMetrics metrics(line->font());
  // The widest code, and the band's edges and rates just inside them that
  // have all six significant digits, whose texts are the longest.
  const QString code = QStringLiteral("WWW");
  int need = 0;
  for (const double rate : {kFewestPerDollar, kFewestPerDollar * 9.87654, kMostPerDollar, kMostPerDollar * 0.987654}) {
    const auto [usd, unit] = RateLines(rate, code);
    need = std::max({need, metrics.horizontalAdvance(usd), metrics.horizontalAdvance(unit)});
  }
  // A label's text starts after its frame's margin; one pixel spare for
  // rounding of the text's advance.
  return need + 2 * line->contentsMargins().left() + 1;
}

void CustomCurrenciesDlg::FitToTexts() {
  QWidget* line = m_usdLine.widget();
  QWidget* group = GetDlgItem(IDC_CUSTOM_GROUP) != nullptr ? GetDlgItem(IDC_CUSTOM_GROUP)->widget() : nullptr;
  QWidget* problem = m_problem.widget();
  if (line == nullptr || group == nullptr || problem == nullptr || line->parentWidget() == nullptr) return;
  QWidget* client = line->parentWidget();
  const bool desktop = platform::CurrentScreenMetrics().IsDesktop();
  // The margins of the template: the group box's inset on every side.
  const int margin = group->x();
  const int width = group->geometry().right() + 1 + margin;
  const int room = desktop ? ClientRoom().width() : client->width();
  const int grow = std::clamp(RateLinesNeed() - line->width(), 0, std::max(0, room - width));
  if (grow > 0) {
    // Every control that reaches the right column's edge, which the labels
    // on the left do not.
    const int column = m_rate.widget()->geometry().right();
    for (QObject* child : client->children()) {
      auto* control = qobject_cast<QWidget*>(child);
      if (control != nullptr && control->geometry().right() >= column) {
        control->resize(control->width() + grow, control->height());
      }
    }
  }
  if (!desktop) return;
  const QSize content(width + grow, problem->geometry().bottom() + 1 + margin);
  SetClientMinimum(content.boundedTo(ClientRoom()));
  ResizeClient(content.boundedTo(ClientRoom()));
}
