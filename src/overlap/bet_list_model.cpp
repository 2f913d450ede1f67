/*
 * Exposes an ordered list of bet lists as a two-column Qt model: the file name (with the full name
 * as tooltip) and the bet count. append, remove and move send row-level begin/end notifications to
 * attached views, while clear uses a model reset. Each of these edits then emits listsChanged so
 * the owner can react to the new contents or order. The order matters because the first list plays
 * a special part in the difference.
 */
#include "overlap/bet_list_model.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace pentad::overlap {

BetListModel::BetListModel(QObject* parent) : QAbstractTableModel(parent) {}

void BetListModel::append(std::vector<filter::BetList> lists) {
    // An empty append changes nothing and emits no signal, not even listsChanged.
    if (lists.empty())
        return;
    // New rows go after the existing ones. Example: 3 rows plus 2 lists announces rows 3 to 4.
    beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(lists.size()) - 1);
    std::move(lists.begin(), lists.end(), std::back_inserter(lists_));
    endInsertRows();
    Q_EMIT listsChanged();
}

void BetListModel::remove(std::vector<int> rows) {
    // Rows are removed from the highest down, so lower indexes stay valid. Example: {1,3,1}
    // becomes {3,1}, and row 3 goes before row 1. Out-of-range rows are skipped, and listsChanged
    // is emitted even when nothing was removed.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int row : rows) {
        if (row < 0 || row >= rowCount())
            continue;
        beginRemoveRows({}, row, row);
        lists_.erase(lists_.begin() + row);
        endRemoveRows();
    }
    Q_EMIT listsChanged();
}

bool BetListModel::move(int row, int step) {
    const int to = row + step;
    if (row < 0 || row >= rowCount() || to < 0 || to >= rowCount() || step == 0)
        return false;
    // Qt names the row a moved row goes before: one further down when moving down.
    beginMoveRows({}, row, row, {}, step > 0 ? to + 1 : to);
    std::swap(lists_[static_cast<std::size_t>(row)], lists_[static_cast<std::size_t>(to)]);
    endMoveRows();
    Q_EMIT listsChanged();
    return true;
}

void BetListModel::clear() {
    beginResetModel();
    lists_.clear();
    endResetModel();
    Q_EMIT listsChanged();
}

int BetListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lists_.size());
}

int BetListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant BetListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const filter::BetList& list = lists_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        // Column 0 shows only the file-name part, so "dir/a.txt" shows "a.txt"; column 1 shows the
        // bet count.
        return index.column() == 0 ? QVariant(QFileInfo(list.name).fileName())
                                   : QVariant(static_cast<qulonglong>(list.bets.size()));
    case Qt::ToolTipRole: return list.name;
    case Qt::TextAlignmentRole:
        return index.column() == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant BetListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    // Horizontal section 0 is "文件" and every other section is "注数".
    return section == 0 ? QStringLiteral("文件") : QStringLiteral("注数");
}

} // namespace pentad::overlap
