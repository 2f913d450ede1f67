#pragma once

#include "core/filter/backtest.h"
#include "core/lab/money_replay.h"

#include <QWidget>

#include <optional>

class QSpinBox;

namespace pentad::gui {

class ChartView;
class TableSection;

// 资金回放 of the backtest window: the calculator's multiplied-bet rule (预期收益率, 起始倍数,
// 资金上限, 单注奖金, checked as the calculator checks them) played over the result counts of
// the backtest shown; the draws, the summary and the cumulative net as a chart.
class MoneyReplayTab : public QWidget {
    Q_OBJECT
  public:
    explicit MoneyReplayTab(QWidget* parent);

    // The backtest the money is played over; replayed at once when the fields are valid.
    void setBacktest(pentad::filter::Backtest backtest);
    // "回放": replays, or says why it cannot.
    void replay();

  private:
    pentad::lab::ReplayRule fieldsRule() const;
    // The rule of the fields, or nothing after saying why it is refused.
    std::optional<pentad::lab::ReplayRule> checkedRule();
    void show(const pentad::lab::ReplayRule& rule);

    QSpinBox* txtYield_;
    QSpinBox* txtStart_;
    QSpinBox* txtCap_;
    QSpinBox* txtPrize_;
    TableSection* draws_;
    TableSection* summary_;
    ChartView* chart_;
    std::optional<pentad::filter::Backtest> backtest_;
};

} // namespace pentad::gui
