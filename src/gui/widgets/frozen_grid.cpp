/*
 * Keeps the leading draw columns in place by laying a second table view over the grid's left edge.
 * followColumns counts the leading columns whose headings name a draw, copies the grid's behaviour
 * and sizes to the overlay, and hides every other column there. placeOverlay then sets the
 * overlay's geometry; both run after each geometry update, and placeOverlay also runs on resize.
 * The two vertical scroll bars drive each other, while moveCursor and scrollTo keep the horizontal
 * scrolling clear of the frozen columns.
 */
#include "gui/widgets/frozen_grid.h"

#include <QHeaderView>
#include <QScrollBar>

namespace pentad::gui {

namespace {

// The headings of the columns that name a draw.
bool namesTheDraw(const QVariant& heading) {
    // A heading that is missing or not text converts to an empty string and does not count.
    const QString text = heading.toString();
    return text == QStringLiteral("期号") || text == QStringLiteral("奖号") ||
           text == QStringLiteral("开奖号码");
}

} // namespace

FrozenGrid::FrozenGrid(QWidget* parent) : QTableView(parent), overlay_(new QTableView(this)) {
    overlay_->setFocusPolicy(Qt::NoFocus);
    overlay_->setFrameShape(QFrame::NoFrame); // it lies inside the grid's own frame
    overlay_->verticalHeader()->hide();
    overlay_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    overlay_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    overlay_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    overlay_->setVerticalScrollMode(ScrollPerPixel);
    overlay_->hide();
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    // Puts the overlay above the grid's viewport so it paints over the scrolled columns beneath
    // it.
    viewport()->stackUnder(overlay_);

    connect(verticalHeader(), &QHeaderView::sectionResized, overlay_,
            [this](int row, int, int size) { overlay_->setRowHeight(row, size); });
    // Each vertical scroll bar sets the other. setValue with an unchanged value emits nothing, so
    // the two-way link stops after one round.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, overlay_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(overlay_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
            &QScrollBar::setValue);
}

void FrozenGrid::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    overlay_->setModel(model);
    // Sharing the selection model makes a cell selected in either view selected in both.
    overlay_->setSelectionModel(selectionModel());
}

void FrozenGrid::followColumns() {
    const QAbstractItemModel* source = model();
    const int columns = source ? source->columnCount() : 0;
    frozen_ = 0;
    // Counting stops at the first heading that does not name a draw. With headings 期号, 奖号, 和值 this
    // gives frozen_ = 2; a draw heading after 和值 is not frozen.
    while (frozen_ < columns && namesTheDraw(source->headerData(frozen_, Qt::Horizontal)))
        ++frozen_;
    overlay_->setSelectionBehavior(selectionBehavior());
    overlay_->setEditTriggers(editTriggers());
    overlay_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    overlay_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    for (int c = 0; c < columns; ++c) {
        // A column shows in the overlay only when it is frozen and not hidden in the grid.
        const bool shown = c < frozen_ && !isColumnHidden(c);
        if (overlay_->isColumnHidden(c) == shown)
            overlay_->setColumnHidden(c, !shown);
        if (shown && overlay_->columnWidth(c) != columnWidth(c))
            overlay_->setColumnWidth(c, columnWidth(c));
    }
    // With no visible frozen column the overlay is hidden altogether.
    overlay_->setVisible(frozenWidth() > 0);
}

int FrozenGrid::frozenWidth() const {
    int width = 0;
    for (int c = 0; c < frozen_; ++c)
        if (!isColumnHidden(c))
            width += columnWidth(c);
    return width;
}

void FrozenGrid::placeOverlay() {
    // Sits right of the vertical header and inside the frame, as wide as the visible frozen
    // columns and tall enough to cover the header row and the viewport.
    overlay_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), frozenWidth(),
                          viewport()->height() + horizontalHeader()->height());
    // Realigns the overlay's rows with the grid after the geometry changes.
    overlay_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void FrozenGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    placeOverlay();
}

void FrozenGrid::updateGeometries() {
    QTableView::updateGeometries();
    followColumns();
    placeOverlay();
}

QModelIndex FrozenGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = QTableView::moveCursor(action, modifiers);
    // A cell reached by moving left is scrolled out from under the frozen columns.
    const int hiddenBy = frozenWidth() - visualRect(current).left();
    if (action == MoveLeft && current.column() >= frozen_ && hiddenBy > 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hiddenBy);
    return current;
}

void FrozenGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // A frozen column is always in sight: only the rows scroll to it.
    const int sideways = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    // Restores the sideways position that the base scroll may have changed for a frozen cell.
    if (index.column() < frozen_)
        horizontalScrollBar()->setValue(sideways);
}

} // namespace pentad::gui
