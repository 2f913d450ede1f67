#pragma once

#include "core/filter/bet_overlap.h"

#include <QAbstractTableModel>

#include <vector>

namespace pentad::overlap {

// The lists to combine, in order (差集 keeps what only the first holds): the file name, or the
// name of a pasted text, and its bet count.
class BetListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit BetListModel(QObject* parent = nullptr);

    const std::vector<filter::BetList>& lists() const { return lists_; }

    void append(std::vector<filter::BetList> lists);
    void remove(std::vector<int> rows); // any order, repeats allowed
    // Moves a row one place up (-1) or down (+1); false when it is at that end already.
    bool move(int row, int step);
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  Q_SIGNALS:
    void listsChanged();

  private:
    std::vector<filter::BetList> lists_;
};

} // namespace pentad::overlap
