#include "gui/chart/chart_view.h"

#include "gui/chart/chart_series.h"
#include "gui/chart/value_marks_item.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetrics>
#include <QLegend>
#include <QMouseEvent>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace pentad::gui {

namespace {

// How near the mouse must come to a line point, in pixels.
constexpr double kHoverReach = 6;

// A new range and tick interval for a value axis: a range many times wider than the last,
// ticked at the last interval even for a moment, would make millions of ticks.
void setValueRange(QValueAxis* axis, double min, double max) {
    // The axis makes a tick for every interval of its range at each step: the larger interval
    // goes first, so no step asks for the ticks of a wide range at a narrow one's interval.
    const double interval = tickInterval(max - min);
    if (interval > axis->tickInterval()) {
        axis->setTickInterval(interval);
        axis->setRange(min, max);
    } else {
        axis->setRange(min, max);
        axis->setTickInterval(interval);
    }
}

} // namespace

ChartView::ChartView(const QString& objectName, QWidget* parent)
    : QChartView(new QChart, parent), qchart_(chart()), left_(new QValueAxis),
      bottom_(new QCategoryAxis), bottomValues_(new QValueAxis),
      marks_(new ValueMarksItem(qchart_)) {
    setObjectName(objectName);
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    // Every repaint covers the whole view, so no piece of a removed value mark or label stays.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setBackgroundBrush(Qt::white);
    qchart_->setBackgroundBrush(Qt::white);
    qchart_->setBackgroundRoundness(0);
    qchart_->setMargins(QMargins(4, 4, 8, 4));
    qchart_->legend()->hide();
    QFont titleFont = qchart_->titleFont();
    titleFont.setBold(true);
    qchart_->setTitleFont(titleFont);
    const QPen grid(QColor(224, 224, 224));
    left_->setGridLinePen(grid);
    left_->setTickType(QValueAxis::TicksDynamic);
    left_->setTickAnchor(0);
    left_->setLabelFormat(QStringLiteral("%g"));
    bottom_->setGridLinePen(grid);
    bottom_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    bottom_->setTruncateLabels(false);
    bottomValues_->setGridLinePen(grid);
    bottomValues_->setTickType(QValueAxis::TicksDynamic);
    bottomValues_->setTickAnchor(0);
    bottomValues_->setLabelFormat(QStringLiteral("%g"));
    bottomValues_->setVisible(false);
    qchart_->addAxis(left_, Qt::AlignLeft);
    qchart_->addAxis(bottom_, Qt::AlignBottom);
    qchart_->addAxis(bottomValues_, Qt::AlignBottom);
    // The labels under the bottom axis and the value marks thin out as the plot narrows.
    connect(qchart_, &QChart::plotAreaChanged, this, [this] {
        labelBottomAxis();
        layOutValueMarks();
    });
}

void ChartView::display(chart::Chart chart) {
    chart_ = std::move(chart);
    places_ = placesOf(chart_);
    qchart_->setTitle(chart_.title);
    setValueRange(left_, chart_.left.min, chart_.left.max);
    bottom_->setLabelsAngle(-chart_.bottom.labelAngle);
    left_->setTitleText(chart_.leftTitle);
    bottom_->setVisible(!chart_.bottom.valueScale);
    bottomValues_->setVisible(chart_.bottom.valueScale);
    bottomAxis()->setTitleText(chart_.bottomTitle);
    if (chart_.bottom.valueScale)
        setValueRange(bottomValues_, chart_.bottom.min, chart_.bottom.max);
    showPage(pageCount());
}

void ChartView::showPage(int page) {
    page_ = std::clamp(page, 1, std::max(1, pageCount()));
    const AxisRange range = pageRange(chart_, places_, page_);
    shownSeries_ = seriesWithin(chart_, range);
    drawSeries(shownSeries_);
    bottom_->setRange(range.min, range.max);
    bottomValues_->setRange(range.min, range.max);
    labelStep_ = 0;
    labelBottomAxis();
    layOutValueMarks();
}

// Only the points of the page in front are handed to the chart, so a page turn costs the
// same on a chart of 1300 periods as on one of a single page.
void ChartView::drawSeries(const std::vector<chart::Series>& series) {
    qchart_->removeAllSeries();
    const auto add = [this](QAbstractSeries* made) {
        qchart_->addSeries(made);
        made->attachAxis(left_);
        made->attachAxis(bottomAxis());
    };
    for (std::size_t index : drawOrder(chart_))
        for (QAbstractSeries* made : makeQtSeries(series[index]))
            add(made);
}

void ChartView::layOutValueMarks() {
    // Both bottom axes span the page in front.
    const PlotScale scale{qchart_->plotArea(), bottom_->min(), bottom_->max(), left_->min(),
                          left_->max()};
    marks_->setMarks(gui::layOutValueMarks(shownSeries_, scale, QFontMetricsF(marks_->font())));
}

const std::vector<ValueMark>& ChartView::valueMarks() const {
    return marks_->marks();
}

QAbstractAxis* ChartView::bottomAxis() const {
    if (chart_.bottom.valueScale)
        return bottomValues_;
    return bottom_;
}

void ChartView::labelBottomAxis() {
    if (chart_.bottom.valueScale)
        return; // the value scale writes its own
    const double min = bottom_->min();
    const double max = bottom_->max();
    const double perPlace = qchart_->plotArea().width() / std::max(max - min, 1e-9);
    const QFontMetrics metrics(bottom_->labelsFont());
    double extent = metrics.height() + 2;
    std::vector<const Place*> shown;
    for (const Place& place : places_)
        if (place.x > min && place.x < max && !place.label.isEmpty()) {
            shown.push_back(&place);
            if (chart_.bottom.labelAngle == 0)
                extent = std::max(extent, metrics.horizontalAdvance(place.label) + 6.0);
        }
    const int step = std::max(1, static_cast<int>(std::ceil(extent / std::max(perPlace, 1e-9))));
    if (step == labelStep_)
        return;
    labelStep_ = step;
    for (const QString& label : bottom_->categoriesLabels())
        bottom_->remove(label);
    bottom_->setStartValue(min);
    // Counted from the right end, so the newest place always keeps its label.
    std::vector<QString> labels;
    std::vector<double> at;
    for (std::size_t i = 0; i < shown.size(); ++i)
        if ((shown.size() - 1 - i) % static_cast<std::size_t>(step) == 0) {
            labels.push_back(shown[i]->label);
            at.push_back(shown[i]->x);
        }
    const std::vector<QString> distinct = distinctLabels(labels);
    for (std::size_t i = 0; i < distinct.size(); ++i)
        bottom_->append(distinct[i], at[i]);
}

QStringList ChartView::bottomLabels() const {
    QStringList labels;
    for (const QString& label : bottom_->categoriesLabels())
        labels.append(plainLabel(label));
    return labels;
}

QString ChartView::placeLabel(double x) const {
    const auto place =
        std::find_if(places_.begin(), places_.end(), [x](const Place& p) { return p.x == x; });
    return place == places_.end() ? QString() : place->label;
}

QString ChartView::hoverTextAt(QPoint at) const {
    if (qchart_->series().isEmpty())
        return {};
    const QPointF position = qchart_->mapFromScene(mapToScene(at));
    if (!qchart_->plotArea().contains(position))
        return {};
    const QPointF value = qchart_->mapToValue(position);
    // The series drawn last lie on top.
    const std::vector<std::size_t> order = drawOrder(chart_);
    for (auto index = order.rbegin(); index != order.rend(); ++index) {
        const chart::Series* series = &chart_.series[*index];
        for (const chart::Point& point : series->points) {
            const BarSpan span = barSpan(*series, point);
            if (span.right < bottom_->min() || span.left > bottom_->max())
                continue;
            const bool hit =
                series->kind == chart::SeriesKind::Bar
                    ? value.x() >= span.left && value.x() <= span.right &&
                          value.y() >= std::min(0.0, point.y) && value.y() <= std::max(0.0, point.y)
                    : QLineF(qchart_->mapToPosition(QPointF(point.x, point.y)), position)
                              .length() <= kHoverReach;
            if (hit)
                return hoverText(*series, point);
        }
    }
    return {};
}

QString ChartView::hoverText(const chart::Series& series, const chart::Point& point) const {
    if (!point.tip.isEmpty())
        return point.tip;
    if (!chart_.bottom.valueScale) {
        const QString label = point.label.isEmpty() ? placeLabel(point.x) : point.label;
        return label + QStringLiteral("：") + valueText(point.y);
    }
    // A point of a value scale is named by itself or its series, and shows both its values.
    const QString name = point.label.isEmpty() ? series.title : point.label;
    const auto figure = [](const QString& title, double value) {
        return title.isEmpty() ? valueText(value) : title + QLatin1Char(' ') + valueText(value);
    };
    return name + QStringLiteral("：") + figure(chart_.bottomTitle, point.x) +
           QStringLiteral("，") + figure(chart_.leftTitle, point.y);
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
    QChartView::mouseMoveEvent(event);
    const QString text = hoverTextAt(event->position().toPoint());
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPosition().toPoint(), text, this);
}

} // namespace pentad::gui
