/*
 * A two-column table model over a vector of FilterResult, which holds a bet number and its failure
 * count. Every change resets the whole model, so views reload rather than track single rows.
 * Column 0 shows the row's position counting from 1, and column 1 shows the bet text on a
 * background picked from the failure count.
 */
#include "gui/filter/result_model.h"

#include "core/filter/result_file.h"

#include <QColor>

#include <algorithm>
#include <functional>

namespace pentad::gui {

using namespace pentad::filter;

ResultModel::ResultModel(QObject* parent) : QAbstractTableModel(parent) {}

void ResultModel::setResults(std::vector<FilterResult> results) {
    beginResetModel();
    results_ = std::move(results);
    endResetModel();
}

void ResultModel::setBets(const std::vector<int>& bets) {
    // Each bet is wrapped with 0 failures, so the whole grid shows white.
    std::vector<FilterResult> results;
    results.reserve(bets.size());
    for (int bet : bets)
        results.push_back({bet, 0});
    setResults(std::move(results));
}

void ResultModel::removeBets(std::vector<int> rows) {
    // Erasing from the largest row down keeps the rows still to go at their indices. Removing rows
    // 2 and 5 drops 5 first, then 2, which is still the intended row. `unique` after the sort
    // stops a repeated row from being erased twice, which would take out a different row.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // The row numbers of every row below a removed one change with it, so the rows are shown
    // anew.
    beginResetModel();
    // Out-of-range rows are skipped without error.
    for (int row : rows)
        if (row >= 0 && row < rowCount())
            results_.erase(results_.begin() + row);
    endResetModel();
}

std::vector<int> ResultModel::bets() const {
    std::vector<int> bets;
    bets.reserve(results_.size());
    for (const FilterResult& r : results_)
        bets.push_back(r.number);
    return bets;
}

int ResultModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(results_.size());
}

int ResultModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant ResultModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const FilterResult& r = results_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        // Numbers come from the row position, so after a deletion they close up again.
        return index.column() == 0 ? QVariant(index.row() + 1) : QVariant(betText(r.number));
    // Only the number column is coloured; the sequence column keeps the view's default.
    case Qt::BackgroundRole: return index.column() == 1 ? QVariant(shade(r.failures)) : QVariant();
    case Qt::ForegroundRole: return index.column() == 1 ? QVariant(textOn(r.failures)) : QVariant();
    case Qt::TextAlignmentRole: return QVariant(Qt::AlignCenter);
    default: return {};
    }
}

QVariant ResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? QStringLiteral("序号") : QStringLiteral("号码");
}

QColor ResultModel::shade(int failures) {
    // Each step a clear change in lightness and hue, so that neighbours tell apart on any
    // screen.
    static const std::array<QColor, 11> kShades = {
        QColor(255, 255, 255), QColor(255, 237, 160), QColor(254, 217, 118), QColor(254, 178, 76),
        QColor(253, 141, 60),  QColor(252, 78, 42),   QColor(227, 26, 28),   QColor(189, 0, 38),
        QColor(128, 0, 38),    QColor(84, 39, 143),   QColor(45, 0, 75)};
    return kShades[static_cast<std::size_t>(failureShade(failures))];
}

QColor ResultModel::textOn(int failures) {
    // From index 6 (227,26,28) onward the shades are dark enough that the text turns white.
    return failureShade(failures) >= 6 ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace pentad::gui
