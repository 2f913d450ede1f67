#pragma once

#include "core/chart/chart.h"
#include "gui/chart/chart_axes.h"
#include "gui/chart/value_marks.h"

#include <QChartView>

class QAbstractAxis;
class QCategoryAxis;
class QValueAxis;

namespace pentad::gui {

class ValueMarksItem;

// Shows any chart value: its series with their colours and markers, their value marks above
// every shape (placed and thinned by layOutValueMarks), the fixed value axis, the places'
// labels under the bottom axis (or a second value scale, when the chart asks for one), the
// axes' titles, a title, a white background and no legend of its own (the panels show
// theirs). A paged chart shows one page at a time; the mouse over a point or bar shows the
// point's own tip, else its label and value (on a value scale: its label and both values).
class ChartView : public QChartView {
    Q_OBJECT
  public:
    ChartView(const QString& objectName, QWidget* parent);

    // Shows the chart on its last page (the newest places at the right end).
    void display(chart::Chart chart);
    const chart::Chart& shown() const { return chart_; }

    int pageCount() const { return pageCountOf(chart_); }
    int page() const { return page_; }
    void showPage(int page);

    // What the mouse at `at` (view coordinates) shows: the tip of the point or bar under it,
    // else its "label：value", or nothing.
    QString hoverTextAt(QPoint at) const;
    // The labels written under the bottom axis now.
    QStringList bottomLabels() const;
    // The value marks written now, in the chart's coordinates.
    const std::vector<ValueMark>& valueMarks() const;

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void drawSeries(const std::vector<chart::Series>& series);
    // The bottom axis the chart in front uses: the places' labels or a value scale.
    QAbstractAxis* bottomAxis() const;
    QString hoverText(const chart::Series& series, const chart::Point& point) const;
    void labelBottomAxis();
    void layOutValueMarks();
    QString placeLabel(double x) const;

    QChart* qchart_;
    QValueAxis* left_;
    QCategoryAxis* bottom_;
    QValueAxis* bottomValues_;
    ValueMarksItem* marks_;
    chart::Chart chart_;
    std::vector<chart::Series> shownSeries_; // the points of the page in front
    std::vector<Place> places_;
    int page_ = 1;
    int labelStep_ = 0;
};

} // namespace pentad::gui
