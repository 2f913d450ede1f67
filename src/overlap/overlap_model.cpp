/*
 * Holds the combined result as numbers with their list counts, keeps them sorted by the user's
 * chosen column and order, and serves them to a two-column view. setNumbers re-sorts each new
 * result under the stored sort. sort is the view's entry point when a header is clicked: it stores
 * the choice and re-sorts between layout-change signals. bets returns the numbers in the order
 * shown.
 */
#include "overlap/overlap_model.h"

#include "core/filter/result_file.h"

#include <algorithm>

namespace pentad::overlap {

OverlapModel::OverlapModel(QObject* parent) : QAbstractTableModel(parent) {}

void OverlapModel::setNumbers(std::vector<filter::OverlapNumber> numbers) {
    beginResetModel();
    numbers_ = std::move(numbers);
    // Sorting inside the reset means the view first sees the rows already in the stored order.
    applySort();
    endResetModel();
}

std::vector<int> OverlapModel::bets() const {
    return filter::numbersOf(numbers_);
}

void OverlapModel::sort(int column, Qt::SortOrder order) {
    // Only the row order changes here, not the row count, so a layout change is signalled instead
    // of a reset.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    sortColumn_ = column;
    sortOrder_ = order;
    applySort();
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Equal counts stay in number order, so "出现次数" descending lists the numbers most lists
// agree on first, each group ascending.
void OverlapModel::applySort() {
    const bool byLists = sortColumn_ == 1;
    const bool descending = sortOrder_ == Qt::DescendingOrder;
    std::sort(
        numbers_.begin(), numbers_.end(),
        [byLists, descending](const filter::OverlapNumber& a, const filter::OverlapNumber& b) {
            // Example: by column 1 descending, (12,3), (7,1) and (5,3) become (5,3), (12,3),
            // (7,1).
            if (byLists && a.lists != b.lists)
                return descending ? a.lists > b.lists : a.lists < b.lists;
            // Any column other than 1 sorts by number alone, and descending simply reverses the
            // order.
            if (!byLists && descending)
                return a.number > b.number;
            return a.number < b.number;
        });
}

int OverlapModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(numbers_.size());
}

int OverlapModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant OverlapModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const filter::OverlapNumber& n = numbers_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        // Column 0 shows the number as filter::betText formats it; column 1 shows its list count.
        return index.column() == 0 ? QVariant(filter::betText(n.number)) : QVariant(n.lists);
    case Qt::TextAlignmentRole: return QVariant(Qt::AlignCenter);
    default: return {};
    }
}

QVariant OverlapModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section == 0 ? QStringLiteral("号码") : QStringLiteral("出现次数");
}

} // namespace pentad::overlap
