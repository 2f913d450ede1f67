#pragma once

#include "core/filter/bet_overlap.h"

#include <QAbstractTableModel>

#include <vector>

namespace pentad::overlap {

// The result grid: "号码" and "出现次数" (in how many lists the number stands), sorted by
// either column; a new result keeps the sort the user chose.
class OverlapModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit OverlapModel(QObject* parent = nullptr);

    void setNumbers(std::vector<filter::OverlapNumber> numbers);
    // The numbers in the order shown.
    std::vector<int> bets() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

  private:
    void applySort();

    std::vector<filter::OverlapNumber> numbers_;
    int sortColumn_ = 0;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

} // namespace pentad::overlap
