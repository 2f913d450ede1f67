#include "chart_fixture.h"
#include "gui/chart/chart_view.h"

#include <QAbstractAxis>
#include <QChart>
#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <set>

using namespace pentad;
using fixture::placeOf;
using pentad::gui::ChartView;

Q_DECLARE_METATYPE(pentad::chart::Chart)

namespace {

// A paged line chart of `count` places at x = -count+1 .. 0, labelled by period, with a
// dotted ceiling, as a trend chart is.
chart::Chart pagedLines(int count, int perPage) {
    chart::Chart c;
    c.title = QStringLiteral("排列5 和值走势图");
    c.left = {-1, 46, 0};
    c.bottom = {-perPage + 0.5, 0.5, 90};
    chart::Series values{QStringLiteral("和值"), chart::SeriesKind::Line, 0xFF0000,
                         chart::Marker::SmallSquare};
    values.valueMarks = true;
    chart::Series ceiling{QString(), chart::SeriesKind::Line, 0x0080C0, chart::Marker::None, true};
    for (int i = 0; i < count; ++i) {
        const QString period = QString::number(2013200 - i);
        values.points.push_back({double(-i), double(i % 46), period, 0xFF0000});
        ceiling.points.push_back({double(-i), 45, period, 0x202020});
    }
    c.series = {values, ceiling};
    c.pointsPerPage = perPage;
    c.pageCount = count / perPage;
    return c;
}

// Expected bars beside actual bars coloured one by one, as a statistics chart is.
chart::Chart bars() {
    chart::Chart c;
    c.title = QStringLiteral("排列5 跨度分布图");
    c.left = {0, 20, 0};
    c.bottom = {-1, 10, 0};
    chart::Series expected{QStringLiteral("概率分析统计"), chart::SeriesKind::Bar, 0x008000};
    expected.barWidth = 0.5;
    expected.barOffset = 0.15;
    chart::Series actual{QStringLiteral("实际数据统计"), chart::SeriesKind::Bar, 0xFF0000};
    actual.valueMarks = true;
    actual.barOffset = -0.1;
    for (int x = 0; x < 10; ++x) {
        expected.points.push_back({double(x), 5, QString::number(x)});
        actual.points.push_back({double(x), double(x + 1), QString::number(x),
                                 x % 2 ? std::optional<chart::Rgb>(0x0000FF) : std::nullopt});
    }
    c.series = {expected, actual};
    return c;
}

// `count` bars of one height with their value marks beside a line without marks at `line`, as
// the second statistics chart is.
chart::Chart barsUnderALine(int count, double height, double line) {
    chart::Chart c;
    c.left = {0, 10, 0};
    c.bottom = {-1, double(count), 0};
    chart::Series expected{QStringLiteral("概率分析统计"), chart::SeriesKind::Line, 0xFF0000};
    chart::Series actual{QStringLiteral("实际数据统计"), chart::SeriesKind::Bar, 0x008000};
    actual.valueMarks = true;
    actual.barWidth = 0.6;
    for (int x = 0; x < count; ++x) {
        expected.points.push_back({double(x), line});
        actual.points.push_back({double(x), height, QString::number(x)});
    }
    c.series = {expected, actual};
    return c;
}

// Two named points on a value scale with a line through the origin, as the schemes against
// chance are drawn.
chart::Chart valueScale() {
    chart::Chart c;
    c.left = {0, 10, 0};
    c.bottom = {0, 2000, 0, true};
    c.leftTitle = QStringLiteral("中奖率（%）");
    c.bottomTitle = QStringLiteral("平均注数");
    chart::Series first{QStringLiteral("甲"), chart::SeriesKind::Line, 0xFF0000,
                        chart::Marker::Diamond};
    first.points = {{1250, 5, QStringLiteral("甲")}};
    chart::Series line{QStringLiteral("随机"), chart::SeriesKind::Line, 0x808080};
    line.dotted = true;
    line.points = {{0, 0}, {1000, 1}, {2000, 2}};
    c.series = {first, line};
    return c;
}

// Forty places, twenty to a page: the older page at 30, the newer at 10, each point in a
// colour of its own, so that every line run is one segment; value marks when `marks`.
chart::Chart markedSteps(int perPage, bool marks) {
    chart::Chart c;
    c.left = {-1, 46, 0};
    c.bottom = {-perPage + 0.5, 0.5, 90};
    chart::Series values;
    values.marker = chart::Marker::SmallSquare;
    values.valueMarks = marks;
    for (int i = 0; i < 40; ++i) {
        chart::Point& point = values.points.emplace_back();
        point.x = -i;
        point.y = i < 20 ? 10 : 30;
        point.label = QString::number(2013200 - i);
        point.colour = i % 2 ? 0x00C000 : 0xFF0000;
    }
    c.series = {values};
    c.pointsPerPage = perPage;
    c.pageCount = 40 / perPage;
    return c;
}

// Counts the paints of a widget; settle() returns once a paint came and everything posted
// since (the scene's updates, the repaints they ask for) has been handled.
class PaintCount : public QObject {
  public:
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    void settle() {
        QVERIFY(QTest::qWaitFor([this] { return paints_ > 0; }));
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        paints_ = 0;
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints_ += event->type() == QEvent::Paint;
        return false;
    }

  private:
    int paints_ = 0;
};

} // namespace

class TestChartView : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void pagesByWholePages() {
        ChartView view(QStringLiteral("ChartZS"), nullptr);
        view.resize(900, 500);
        view.show();
        view.display(pagedLines(120, 20));
        QCOMPARE(view.pageCount(), 6);
        QCOMPARE(view.page(), 6);
        QCOMPARE(view.chart()->title(), QStringLiteral("排列5 和值走势图"));
        QCOMPARE(view.chart()->legend()->isVisible(), false);
        // The newest page ends with the newest period; every label of it is a period on it.
        QCOMPARE(view.bottomLabels().last(), QStringLiteral("2013200"));
        view.showPage(1);
        QCOMPARE(view.page(), 1);
        QCOMPARE(view.bottomLabels().last(), QStringLiteral("2013100"));
        for (const QString& label : view.bottomLabels())
            QVERIFY(label.toInt() >= 2013081 && label.toInt() <= 2013100);
        view.showPage(9);
        QCOMPARE(view.page(), 6);
    }

    void hoverNamesThePeriodAndValue() {
        ChartView view(QStringLiteral("ChartZS"), nullptr);
        view.resize(900, 500);
        view.show();
        view.display(pagedLines(40, 20));
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.hoverTextAt(placeOf(view, {-3, 3})), QStringLiteral("2013197：3"));
        QCOMPARE(view.hoverTextAt(placeOf(view, {-3, 20})), QString());
        QTest::mouseMove(view.viewport(), placeOf(view, {-3, 3}));
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("2013197：3"));
    }

    void aValueScaleTicksTheBottomAndNamesBothValues() {
        ChartView view(QStringLiteral("chartCompare"), nullptr);
        view.resize(900, 500);
        view.show();
        view.display(valueScale());
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The places' labels give way to a value axis, and both axes carry their titles.
        QVERIFY(view.bottomLabels().isEmpty());
        const auto bottom = view.chart()->axes(Qt::Horizontal);
        const auto shown = std::find_if(bottom.begin(), bottom.end(),
                                        [](QAbstractAxis* a) { return a->isVisible(); });
        QVERIFY(shown != bottom.end());
        QCOMPARE((*shown)->type(), QAbstractAxis::AxisTypeValue);
        QCOMPARE((*shown)->titleText(), QStringLiteral("平均注数"));
        QCOMPARE(view.chart()->axes(Qt::Vertical).at(0)->titleText(),
                 QStringLiteral("中奖率（%）"));
        QCOMPARE(view.hoverTextAt(placeOf(view, {1250, 5})),
                 QStringLiteral("甲：平均注数 1250，中奖率（%） 5"));
        QCOMPARE(view.hoverTextAt(placeOf(view, {1000, 1})),
                 QStringLiteral("随机：平均注数 1000，中奖率（%） 1"));
        // A chart of places shown afterwards has its labels back.
        view.display(bars());
        QCOMPARE(view.bottomLabels().first(), QStringLiteral("0"));
    }

    void aRangeFarWiderThanTheLastIsTickedAtItsOwnInterval() {
        // Ticked at the last chart's interval, the new range would need a billion ticks.
        ChartView view(QStringLiteral("chartReplay"), nullptr);
        view.resize(900, 500);
        view.show();
        chart::Chart narrow = valueScale();
        narrow.left = {-1, 1, 0};
        view.display(narrow);
        chart::Chart wide = narrow;
        wide.left = {-9e8, 1e8, 0};
        wide.bottom = {0, 2e9, 0, true};
        view.display(wide);
        const auto* left = qobject_cast<QValueAxis*>(view.chart()->axes(Qt::Vertical).at(0));
        QCOMPARE(left->tickInterval(), 1e8);
        view.display(narrow);
        QCOMPARE(left->tickInterval(), 1.0);
    }

    void paintsTheMarkers() {
        chart::Chart c;
        c.left = {-1, 3, 0};
        c.bottom = {-1, 3, 0};
        chart::Series peak{QString(), chart::SeriesKind::Line, 0x0000FF, chart::Marker::Square};
        for (int x = 0; x < 3; ++x)
            peak.points.push_back({double(x), double(x % 2), QString::number(x)});
        c.series = {peak};
        ChartView view(QStringLiteral("ChartZS"), nullptr);
        view.resize(400, 300);
        view.show();
        view.display(c);
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage picture = view.grab().toImage();
        // Above the peak only the marker is drawn: the lines run downwards from it.
        const QColor above = picture.pixelColor(placeOf(view, {1, 1}) + QPoint(0, -3));
        QVERIFY2(above.blue() > 100 && above.red() < 100, qPrintable(above.name()));
    }

    void barsTakeTheirOwnColoursAndWidths() {
        ChartView view(QStringLiteral("ChartTJ"), nullptr);
        view.resize(700, 400);
        view.show();
        view.display(bars());
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.pageCount(), 1);
        QCOMPARE(view.bottomLabels().size(), 10);
        // Inside the actual bar of 3 (4 high, from 2.4 to 3.4) but beside the expected one.
        QCOMPARE(view.hoverTextAt(placeOf(view, {2.5, 4.5})), QString());
        QCOMPARE(view.hoverTextAt(placeOf(view, {2.5, 3.5})), QStringLiteral("3：4"));
        const QImage picture = view.grab().toImage();
        QTemporaryDir dir;
        QVERIFY(picture.save(dir.filePath(QStringLiteral("bars.png"))));
        // The odd bars are blue, the even ones red, the expected ones green.
        const auto painted = [&](QPointF value) {
            return picture.pixelColor(placeOf(view, value) * picture.devicePixelRatio()).rgb() &
                   0xFFFFFF;
        };
        QCOMPARE(painted({3 - 0.1 - 0.3, 3.5}), 0x0000FFu);
        QCOMPARE(painted({4 - 0.1 - 0.3, 3.5}), 0xFF0000u);
        QCOMPARE(painted({4 + 0.15, 2}), 0x008000u);
    }

    void aPointsOwnTipIsWhatTheMouseShows() {
        chart::Chart c = bars();
        c.series[1].points[3].tip = QStringLiteral("跨度 3\n出现次数：4\n理论次数：5.00");
        ChartView view(QStringLiteral("ChartTJ"), nullptr);
        view.resize(700, 400);
        view.show();
        view.display(c);
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.hoverTextAt(placeOf(view, {2.5, 3.5})), c.series[1].points[3].tip);
        QCOMPARE(view.hoverTextAt(placeOf(view, {3.5, 3.5})), QStringLiteral("4：5"));
        QTest::mouseMove(view.viewport(), placeOf(view, {2.5, 3.5}));
        QTRY_COMPARE(QToolTip::text(), c.series[1].points[3].tip);
    }

    // Value marks are written where they can be read: clear of the bars (a neighbour's too),
    // of a line without marks and of each other; where there is no room for all, the higher
    // bars and of equal ones the right keep theirs.
    void valueMarksStandClear_data() {
        QTest::addColumn<chart::Chart>("chart");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("marks");
        QTest::newRow("rising bars, room for all") << bars() << QSize(700, 400) << 10;
        QTest::newRow("rising bars, narrow") << bars() << QSize(160, 160) << -1;
        QTest::newRow("level bars, narrow") << barsUnderALine(20, 2, 0.5) << QSize(200, 300) << -1;
        QTest::newRow("a line just above the bars")
            << barsUnderALine(5, 5, 5.2) << QSize(500, 300) << 5;
    }
    void valueMarksStandClear() {
        QFETCH(chart::Chart, chart);
        QFETCH(QSize, size);
        QFETCH(int, marks);
        ChartView view(QStringLiteral("ChartTJ"), nullptr);
        view.resize(size);
        view.show();
        view.display(chart);
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCoreApplication::processEvents();
        const auto& written = view.valueMarks();
        QCOMPARE(fixture::markOverlaps(view), QString());
        if (marks >= 0) {
            QCOMPARE(int(written.size()), marks);
            return;
        }
        // Crowded: some marks give way, the rightmost of the highest bars keeps its own.
        const std::vector<chart::Point>& points = chart.series[1].points;
        QVERIFY(!written.empty() && written.size() < points.size());
        QVERIFY(std::any_of(written.begin(), written.end(), [&](const gui::ValueMark& mark) {
            return mark.text == gui::valueText(points.back().y) &&
                   mark.box.contains(QPointF(
                       view.chart()
                           ->mapToPosition({gui::barSpan(chart.series[1], points.back()).centre, 0})
                           .x(),
                       mark.box.center().y()));
        }));
    }

    // A redraw leaves nothing of what it removed on the screen: after a page turn, a zoom or
    // the value marks switched off, the window shows what a full paint of the chart shows.
    // (The labels of value marks lie outside the shape of their series.)
    void redrawsLeaveNoTraces_data() {
        QTest::addColumn<int>("change");
        QTest::newRow("page turn") << 0;
        QTest::newRow("zoom") << 1;
        QTest::newRow("marks switched off") << 2;
    }
    void redrawsLeaveNoTraces() {
        QFETCH(int, change);
        ChartView view(QStringLiteral("ChartZS"), nullptr);
        view.resize(900, 500);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        PaintCount paints(view.viewport());
        view.display(markedSteps(20, true));
        paints.settle();
        switch (change) {
        case 0: view.showPage(1); break;
        case 1: view.display(markedSteps(40, true)); break;
        default: view.display(markedSteps(20, false));
        }
        paints.settle();
        const QImage onScreen = view.screen()->grabWindow(view.winId()).toImage();
        const QImage fullPaint = view.grab().toImage();
        QCOMPARE(onScreen.convertToFormat(QImage::Format_RGB32),
                 fullPaint.convertToFormat(QImage::Format_RGB32));
    }

    void tickIntervalsAreRoundAndLabelsDistinct() {
        QCOMPARE(gui::tickInterval(47), 5.0);     // -1 .. 46
        QCOMPARE(gui::tickInterval(136.4), 20.0); // -0.5 .. 135.9
        QCOMPARE(gui::tickInterval(3), 1.0);      // -0.5 .. 2.5: whole numbers
        QCOMPARE(gui::tickInterval(1), 0.1);
        const std::vector<QString> labels = gui::distinctLabels({"1", "2", "1", "1"});
        QCOMPARE(std::set<QString>(labels.begin(), labels.end()).size(), std::size_t(4));
        for (std::size_t i : {0, 2, 3})
            QCOMPARE(gui::plainLabel(labels[i]), QStringLiteral("1"));
    }

    // A chart of a wide value range after one of a narrow range, and back: the value axis never
    // holds more than a screenful of ticks, not even between the two.
    void valueRangesWideAndNarrowInTurn() {
        ChartView view(QStringLiteral("chartLedger"), nullptr);
        view.resize(600, 400);
        view.show();
        auto* axis = qobject_cast<QValueAxis*>(view.chart()->axes(Qt::Vertical).front());
        QVERIFY(axis);
        int ticks = 0;
        connect(axis, &QValueAxis::rangeChanged, this, [&](qreal min, qreal max) {
            ticks = std::max(ticks, int((max - min) / axis->tickInterval()));
        });
        for (const auto& [min, max] : {std::pair{0.0, 10.0}, {-30000.0, 330000.0}, {0.0, 10.0}}) {
            chart::Chart c = bars();
            c.left = {min, max, 0};
            view.display(c);
            QCOMPARE(axis->min(), min);
            QCOMPARE(axis->max(), max);
        }
        QVERIFY2(ticks <= 20, qPrintable(QString::number(ticks)));
    }

    // What a page turn and a rebuild of a full trend chart cost, for the record.
    void measuresPageTurnAndRebuild() {
        ChartView view(QStringLiteral("ChartZS"), nullptr);
        view.resize(1100, 650);
        view.show();
        const chart::Chart full = pagedLines(1260, 60);
        QElapsedTimer timer;
        timer.start();
        view.display(full);
        view.grab();
        qDebug("rebuild of 1260 periods and a paint: %lld ms", timer.elapsed());
        timer.restart();
        for (int page = 1; page <= 21; ++page) {
            view.showPage(page);
            view.grab();
        }
        qDebug("page turn and a paint: %.1f ms", timer.elapsed() / 21.0);
    }
};

QTEST_MAIN(TestChartView)
#include "tst_chart_view.moc"
