// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/DialogBuilder.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <algorithm>

#include "platform/qt/ControlWidgets.h"
#include "platform/qt/LabelText.h"
#include "platform/qt/TemplateTexts.h"

namespace platform {

namespace {

// A closed drop-down list is as tall as an edit field; the template gives its
// height with the list dropped.
constexpr int kClosedListUnits = 12;
constexpr int kListItemUnits = 8;

QWidget* MakeWidget(const ControlTemplate& c, QWidget* client, const DialogUnitScale& scale, PixelRect& rect) {
  const QString text = TemplateShown(c.text);
  switch (c.kind) {
    case ControlKind::Edit: {
      auto* edit = new EditField(client);
      edit->setFrame((c.style & WS_BORDER) != 0);
      edit->setText(text);
      return edit;
    }
    case ControlKind::DropDownList: {
      auto* list = new DropDownList(client, (c.style & CBS_SORT) != 0);
      for (const std::u16string& item : c.items) list->AddItemText(TemplateShown(item));
      const int closedUnits = std::min(c.cy, kClosedListUnits);
      list->setMaxVisibleItems(std::max(1, (c.cy - closedUnits) / kListItemUnits));
      rect.height = VerticalUnitsToPixels(c.y + closedUnits, scale) - rect.y;
      return list;
    }
    case ControlKind::StaticText: {
      auto* label = new QLabel(text, client);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setWordWrap(true);
      return label;
    }
    case ControlKind::GroupBox: return new QGroupBox(text, client);
    case ControlKind::Placeholder: return new QWidget(client);
  }
  return new QWidget(client);
}

}  // namespace

QFont DialogFont(const DialogTemplate& dialog, int logPixelsX) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  if ((dialog.style & DS_SETFONT) != 0 && !dialog.fontName.empty() && dialog.fontName != u"System") {
    font.setFamily(QString::fromStdU16String(dialog.fontName));
  }
  const int points = (dialog.style & DS_SETFONT) != 0 && dialog.pointSize > 0 ? dialog.pointSize : 8;
  // In pixels, so that a density other than the display's (a metrics double)
  // gives the same font the device would draw.
  font.setPixelSize(std::max(1, MulDiv(points, logPixelsX, 72)));
  return font;
}

DialogUnitScale ScaleFor(const QFont& font, int logPixelsX) {
  return DialogUnitScale{logPixelsX, QFontMetrics(font).height()};
}

std::vector<BuiltControl> BuildControls(const DialogTemplate& dialog, QWidget* client, const DialogUnitScale& scale) {
  std::vector<BuiltControl> built;
  for (const ControlTemplate& c : dialog.controls) {
    PixelRect rect = DialogRectToPixels(c.x, c.y, c.cx, c.cy, scale);
    QWidget* w = MakeWidget(c, client, scale, rect);
    if (c.id != IDC_STATIC) w->setObjectName(QString::number(c.id));
    w->setAccessibleName(TemplateShown(c.accessibleName));
    w->setAccessibleDescription(TemplateShown(c.accessibleDescription));
    w->setGeometry(rect.x, rect.y, rect.width, rect.height);
    if (w->focusPolicy() != Qt::NoFocus)
      w->setFocusPolicy((c.style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
    if ((c.style & WS_VISIBLE) == 0) w->hide();
    built.push_back({&c, w});
  }
  // Qt stacks later children above earlier ones; the template's first control
  // is the topmost.
  for (const BuiltControl& b : built) b.widget->lower();
  for (const BuiltControl& b : built) {
    // A window of its own, never shown, keeps a placeholder out of the
    // dialog's children as screen readers see them; made one after the
    // lowering above, it keeps its place among the siblings.
    if (b.control->kind == ControlKind::Placeholder) b.widget->setWindowFlags(Qt::Window);
  }
  for (const BuiltControl& b : built) {
    auto* label = qobject_cast<QLabel*>(b.widget);
    if (label == nullptr || b.control->labelFor == IDC_STATIC) continue;
    const auto target = std::find_if(built.begin(), built.end(), [&b](const BuiltControl& other) {
      return other.control->id == b.control->labelFor;
    });
    if (target == built.end()) continue;
    // The buddy gives the pair their labelled-by and label-for relations and
    // names the labelled control by the label's text.
    label->setBuddy(target->widget);
    SetLabelText(*label, TemplateShown(b.control->text));
  }
  return built;
}

}  // namespace platform
