// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/search/SearchPopup.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "platform/qt/ControlWidgets.h"
#include "ui/search/ListSearch.h"

namespace ui {

using platform::DropDownList;

// The found items, each row standing for one position of the list; the
// texts are the list's own (a shared copy of its string list). While nothing
// is typed the search's recent items may lead, newest first, set apart from
// the whole list by a row that stands for no item.
class MatchModel : public QAbstractListModel {
 public:
  static constexpr int kSeparatorRole = Qt::UserRole + 1;

  explicit MatchModel(QObject* parent) : QAbstractListModel(parent) {}

  void Show(QStringList items, std::vector<int> lead, std::vector<int> positions) {
    beginResetModel();
    m_items = std::move(items);
    m_lead = std::move(lead);
    m_positions = std::move(positions);
    endResetModel();
  }
  // The leading rows and the separator after them.
  int LeadRows() const { return m_lead.empty() ? 0 : static_cast<int>(m_lead.size()) + 1; }
  bool IsSeparator(int row) const { return !m_lead.empty() && row == static_cast<int>(m_lead.size()); }
  int PositionAt(int row) const {
    if (row < 0 || row >= Rows() || IsSeparator(row)) return -1;
    if (row < LeadRows()) return m_lead[static_cast<std::size_t>(row)];
    return m_positions[static_cast<std::size_t>(row - LeadRows())];
  }
  // The row of `position` in the whole list's part.
  int RowOf(int position) const {
    const auto found = std::lower_bound(m_positions.begin(), m_positions.end(), position);
    return found != m_positions.end() && *found == position ? static_cast<int>(found - m_positions.begin()) + LeadRows()
                                                            : -1;
  }
  // The row of `position` among the leading ones.
  int LeadRowOf(int position) const {
    const auto found = std::find(m_lead.begin(), m_lead.end(), position);
    return found != m_lead.end() ? static_cast<int>(found - m_lead.begin()) : -1;
  }
  int Matches() const { return static_cast<int>(m_positions.size()); }
  int Rows() const { return LeadRows() + Matches(); }

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Rows(); }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return IsSeparator(index.row()) ? Qt::NoItemFlags : QAbstractListModel::flags(index);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role == kSeparatorRole) return IsSeparator(index.row());
    const int position = PositionAt(index.row());
    if (position < 0 || position >= m_items.size() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
      return {};
    }
    if (role == Qt::AccessibleTextRole && index.row() < LeadRows()) {
      return QCoreApplication::translate("Framework", "%1, recent").arg(m_items[position]);
    }
    return m_items[position];
  }

 private:
  QStringList m_items;
  std::vector<int> m_lead;       // newest first
  std::vector<int> m_positions;  // ascending, as the list orders its items
};

namespace {

// Draws the row that sets the recent items apart as a line across the list.
class SeparatorDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (!index.data(MatchModel::kSeparatorRole).toBool()) return QStyledItemDelegate::paint(painter, option, index);
    const int y = option.rect.center().y();
    painter->save();
    painter->setPen(option.palette.color(QPalette::Mid));
    painter->drawLine(option.rect.left() + 3, y, option.rect.right() - 3, y);
    painter->restore();
  }
};

}  // namespace

platform::ListPopupMaker SearchPopupMaker(ListSearch* search) {
  return [search](DropDownList& list) { return new SearchPopup(&list, search); };
}

SearchPopup::SearchPopup(DropDownList* list, ListSearch* search)
    : ListPopup(list),
      m_list(list),
      m_search(search),
      m_summary(new QLabel(this)),
      m_view(new QListView(this)),
      m_matches(new MatchModel(this)) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
  setAccessibleName(list->accessibleDescription());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->setSpacing(1);
  m_summary->setTextFormat(Qt::PlainText);
  m_summary->setIndent(3);
  layout->addWidget(m_summary);
  m_view->setModel(m_matches);
  m_view->setItemDelegate(new SeparatorDelegate(m_view));
  // Every row is one line of text: the view lays out thousands at the cost
  // of one.
  m_view->setUniformItemSizes(true);
  m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_view->setSelectionMode(QAbstractItemView::SingleSelection);
  m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_view->setTextElideMode(Qt::ElideRight);
  m_view->setFrameStyle(QFrame::NoFrame);
  layout->addWidget(m_view);
  m_view->installEventFilter(this);
  // The item under the pointer is the current one, as in Qt's own lists.
  m_view->setMouseTracking(true);
  connect(m_view, &QListView::entered, m_view, &QListView::setCurrentIndex);
  connect(m_view, &QListView::clicked, this, [this](const QModelIndex& index) {
    m_view->setCurrentIndex(index);
    PickCurrent();
  });
}

void SearchPopup::Open(const QString& typed) {
  // A window takes nothing from its parent: it shows the list's own font.
  setFont(m_list->font());
  Narrow(typed.left(kLongestSearchText), m_list->currentIndex());
  Place();
  show();
  m_view->setFocus(Qt::PopupFocusReason);
}

QAbstractItemView* SearchPopup::OpenItemView() const { return isVisible() ? m_view : nullptr; }

void SearchPopup::Narrow(const QString& typed) { Narrow(typed, m_matches->PositionAt(m_view->currentIndex().row())); }

void SearchPopup::Narrow(const QString& typed, int keep) {
  m_typed = typed;
  const QStringList items = m_list->ItemTexts();
  std::vector<int> recent = m_typed.isEmpty() ? m_search->Recent(items) : std::vector<int>();
  m_matches->Show(items, std::move(recent), m_search->Matches(items, m_typed));
  const QString summary = m_search->Summary(m_typed, m_matches->Matches());
  m_summary->setText(summary);
  // The list's name carries the summary: a reader says it as it changes
  // on the focused list, before the current item.
  m_view->setAccessibleName(summary);
  // With recent items the first of them is current, or the list's own item
  // among them, and they are in sight. Otherwise `keep` stays the current
  // item while it is found; else the list's own item, else the first.
  int row = -1;
  if (m_matches->LeadRows() > 0) {
    row = m_matches->LeadRowOf(keep);
    if (row < 0) row = m_matches->LeadRowOf(m_list->currentIndex());
    if (row < 0) row = 0;
  } else {
    row = m_matches->RowOf(keep);
    if (row < 0) row = m_matches->RowOf(m_list->currentIndex());
    if (row < 0 && m_matches->Rows() > 0) row = 0;
  }
  if (row >= 0) {
    const QModelIndex index = m_matches->index(row, 0);
    m_view->setCurrentIndex(index);
    if (m_matches->LeadRows() > 0) {
      m_view->scrollToTop();
    } else {
      m_view->scrollTo(index, QAbstractItemView::PositionAtCenter);
    }
  }
}

void SearchPopup::PickCurrent() {
  const int position = m_matches->PositionAt(m_view->currentIndex().row());
  if (position < 0) return;
  hide();
  m_list->PickItem(position);
}

void SearchPopup::Place() {
  const int rows = std::clamp(m_list->count(), 1, std::max(1, m_list->maxVisibleItems()));
  const int rowHeight = std::max(m_view->sizeHintForRow(0), m_view->fontMetrics().height() + 2);
  const QMargins frame = contentsMargins() + layout()->contentsMargins();
  const int height = frame.top() + frame.bottom() + m_summary->sizeHint().height() + layout()->spacing() +
                     rows * rowHeight + 2 * m_view->frameWidth();
  QRect place(m_list->mapToGlobal(QPoint(0, m_list->height())), QSize(m_list->width(), height));
  // Inside the screen: above the list when there is no room below it.
  const QScreen* screen = m_list->screen() != nullptr ? m_list->screen() : QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    const QRect room = screen->availableGeometry();
    if (place.bottom() > room.bottom()) place.moveBottom(m_list->mapToGlobal(QPoint(0, 0)).y() - 1);
    place.moveLeft(std::clamp(place.left(), room.left(), std::max(room.left(), room.right() - place.width() + 1)));
    place.moveTop(std::clamp(place.top(), room.top(), std::max(room.top(), room.bottom() - place.height() + 1)));
  }
  setGeometry(place);
}

bool SearchPopup::HandleKey(const QKeyEvent& key) {
  const bool alt = (key.modifiers() & Qt::AltModifier) != 0;
  switch (key.key()) {
    case Qt::Key_Escape: hide(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F4: PickCurrent(); return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (!alt) return false;  // the view moves through the items
      PickCurrent();
      return true;
    case Qt::Key_Backspace:
      if (!m_typed.isEmpty()) Narrow(m_typed.chopped(1));
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return true;
    default: break;
  }
  if (!platform::TypesText(key)) return false;
  // A space before any text finds nothing more; it would only hide the
  // text from the eye.
  QString typed = m_typed + key.text();
  if (typed.trimmed().isEmpty()) return true;
  if (typed.size() <= kLongestSearchText) Narrow(typed);
  return true;
}

bool SearchPopup::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_view && event->type() == QEvent::KeyPress) return HandleKey(*static_cast<QKeyEvent*>(event));
  return ListPopup::eventFilter(watched, event);
}

void SearchPopup::mousePressEvent(QMouseEvent* event) {
  // A click on the closed list closes the open one, and does not open it
  // again as it is replayed to the list.
  if (m_list->rect().contains(m_list->mapFromGlobal(event->globalPosition().toPoint()))) {
    setAttribute(Qt::WA_NoMouseReplay);
  }
  ListPopup::mousePressEvent(event);
}

void SearchPopup::hideEvent(QHideEvent* event) {
  m_typed.clear();
  ListPopup::hideEvent(event);
}

}  // namespace ui
