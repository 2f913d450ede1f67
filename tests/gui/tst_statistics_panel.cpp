/*
 * Tests the statistics panel, both inside TfrmMain and alone in a PanelHarness. They cover the
 * chart or table that each view code shows, titles, colour boxes and status text, hover texts and
 * tooltips, the layout of value marks, and save and print targets. initTestCase builds two stores
 * once for all tests: 120 draws through storeOfDraws and 7000 through storeOfYears. Each test then
 * opens its own window or harness on one of them.
 */
#include "chart_fixture.h"
#include "draws_fixture.h"
#include "gui/analysis/statistics_panel.h"
#include "gui/app/tfrm_main.h"
#include "gui/chart/chart_series.h"
#include "gui/chart/chart_view.h"
#include "gui/widgets/prompt.h"
#include "gui_fixture.h"

#include <QAbstractItemModel>
#include <QChart>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolTip>

#include <algorithm>

using namespace pentad;
using namespace pentad::gui;
using fixture::find;
using fixture::placeOf;

namespace {

// A store of `count` draws, 350 to a year from 2004, their numbers spread over all five-digit
// numbers as the real history's are: sums pile up in the middle as they do over the years.
bool storeOfYears(const QString& file, int count) {
    store::DrawStore store;
    std::vector<store::Draw> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(store::makeDraw((2004 + i / 350) * 1000 + i % 350 + 1, i * 7919 % 100000));
    // The && skips the insert when open fails, and either failure returns false.
    return store.open(file, nullptr) && store.insert(draws, nullptr);
}

// The point is dereferenced unchecked, so callers must pass an x that some point holds exactly.
// The match is exact equality on doubles.
const chart::Point& pointAt(const chart::Series& series, double x) {
    return *std::find_if(series.points.begin(), series.points.end(),
                         [x](const chart::Point& p) { return p.x == x; });
}

} // namespace

class TestStatisticsPanel : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    QTemporaryDir years_; // twenty years of draws

    // The colour boxes are labels whose fill is the Window role of their palette.
    static QRgb colourOf(QWidget* box) { return box->palette().color(QPalette::Window).rgb(); }

  private Q_SLOTS:
    void initTestCase() {
        Prompt::script::enable();
        QVERIFY(storeOfDraws(app::DataPaths(home_.path()).drawsFile, 120));
        QVERIFY(storeOfYears(app::DataPaths(years_.path()).drawsFile, 7000));
    }

    void opensOnTheSingleDigitsAndSwitchesKinds() {
        TfrmMain window{app::DataPaths(home_.path())};
        window.show();
        window.showPanel(app::PanelCode::GraphData);
        Panel& panel = window.panel(app::PanelCode::GraphData);
        // The panel opens on view code 40, the single-digit chart ChartTJS1.
        QCOMPARE(window.currentViewCode(), 40);
        QCOMPARE(window.statusText(1), QStringLiteral("2013001~2013120 共 120 期"));
        auto* lines = find<ChartView>(panel, "ChartTJS1");
        QVERIFY(lines->isVisible());
        QCOMPARE(lines->chart()->title(),
                 QStringLiteral("排列5 单选号码分布 (2013001期 ~ 2013120期)"));
        // The actual bars are coloured by position: the strip shows instead of one colour.
        for (const char* box : {"p1", "p2", "p3", "p4"})
            QVERIFY(find<QLabel>(panel, box)->isVisible());
        // The first strip box is green, and panelColor2 is red.
        QCOMPARE(colourOf(find<QLabel>(panel, "p1")), qRgb(0, 128, 0));
        QCOMPARE(colourOf(find<QLabel>(panel, "panelColor2")), qRgb(255, 0, 0));

        // The sum radio switches to view 34. It shows ChartTJ and hides the line chart and the
        // strip.
        find<QRadioButton>(panel, "rdoTJSum")->click();
        QCOMPARE(window.currentViewCode(), 34);
        auto* bars = find<ChartView>(panel, "ChartTJ");
        QVERIFY(bars->isVisible() && !lines->isVisible());
        QVERIFY(!find<QLabel>(panel, "p1")->isVisible());
        // On the sum chart the two colour boxes swap: panelColor1 is red and panelColor2 green.
        QCOMPARE(colourOf(find<QLabel>(panel, "panelColor1")), qRgb(255, 0, 0));
        QCOMPARE(colourOf(find<QLabel>(panel, "panelColor2")), qRgb(0, 128, 0));
        // For a chart view the panel offers the shown chart to save and no table.
        const auto save = panel.chartToSave();
        QVERIFY(save && &save->chart == bars);
        QCOMPARE(save->dialogTitle, QStringLiteral("保存分布图"));
        QVERIFY(!panel.tableToSave());

        // A new end period rebuilds the shown kind over the new range.
        auto* to = find<QComboBox>(window, "cboTo2");
        // setCurrentIndex does not emit activated, so the test emits it by hand. Index 99 is
        // period 2013100, which gives a range of 100 draws.
        to->setCurrentIndex(99);
        Q_EMIT to->activated(99);
        QCOMPARE(window.currentViewCode(), 34);
        QCOMPARE(bars->chart()->title(),
                 QStringLiteral("排列5 和值分布图 (2013001期 ~ 2013100期)"));
        QCOMPARE(window.statusText(1), QStringLiteral("2013001~2013100 共 100 期"));
        // The rebuilt chart still renders to a non-null image.
        QVERIFY(!bars->grab().toImage().isNull());
    }

    void anEmptyStoreGivesEmptyCounts() {
        QTemporaryDir empty;
        fixture::PanelHarness<StatisticsPanel> h(empty.path());
        // Clears any messages left from building the harness, so only those from buildView are
        // compared.
        Prompt::script::takeMessages();
        h.panel->buildView(34);
        QCOMPARE(Prompt::script::takeMessages(), QStringList());
        const chart::Chart& shown = find<ChartView>(*h.panel, "ChartTJ")->shown();
        // With no draws, every actual count on the sum chart is zero.
        for (const chart::Point& point : shown.series[1].points)
            QCOMPARE(point.y, 0.0);
        h.panel->buildView(46);
        // The relation table keeps its ten rows even when the store is empty.
        QCOMPARE(find<QTableView>(*h.panel, "gdXSXK")->model()->rowCount(), 10);
    }

    // The mouse over a bar, or over the expected line, names the value, how often it occurred
    // and how often it should have (120 draws).
    void theMouseTellsValueCountAndExpectation_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("chart");
        QTest::addColumn<double>("place");
        QTest::addColumn<bool>("onTheLine");
        QTest::addColumn<QString>("tip"); // %1 the count
        QTest::newRow("a sum's bar")
            << 34 << "ChartTJ" << 22.0 << false << "和值 22\n出现次数：%1\n理论次数：7.20";
        QTest::newRow("a digit's bar")
            << 40 << "ChartTJS1" << 13.0 << false << "千位 3\n出现次数：%1\n理论次数：12.00";
        QTest::newRow("the expected line")
            << 40 << "ChartTJS1" << 13.0 << true << "千位 3\n出现次数：%1\n理论次数：12.00";
    }
    void theMouseTellsValueCountAndExpectation() {
        QFETCH(int, code);
        QFETCH(QString, chart);
        QFETCH(double, place);
        QFETCH(bool, onTheLine);
        QFETCH(QString, tip);
        fixture::PanelHarness<StatisticsPanel> h(home_.path());
        h.panel->resize(1000, 600);
        h.panel->show();
        h.panel->buildView(code);
        auto* view = find<ChartView>(*h.panel, chart);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        // Series 1 holds the actual bars and series 0 the expected ones.
        const chart::Point& actual = pointAt(view->shown().series[1], place);
        const chart::Point& expected = pointAt(view->shown().series[0], place);
        // The %1 in the row's tip is filled with the actual count.
        const QString text = tip.arg(actual.y);
        // On the line at its point; on a bar low down at its left, beside the expected bar.
        const QPointF at =
            onTheLine
                ? QPointF(place, expected.y)
                : QPointF(gui::barSpan(view->shown().series[1], actual).left + 0.05, actual.y / 2);
        // The bar needs some height, or a point at half its height would land on the axis.
        QVERIFY(actual.y > 0);
        // The hover text is checked directly first, then through a real pointer move. QTRY waits
        // for the tooltip to appear.
        QCOMPARE(view->hoverTextAt(placeOf(*view, at)), text);
        QTest::mouseMove(view->viewport(), placeOf(*view, at));
        QTRY_COMPARE(QToolTip::text(), text);
    }

    // Over twenty years of draws the counts run to three figures and the bars stand close: the
    // marks written over them cover no bar, no expected line and no other mark, and the highest
    // bar keeps its own.
    void valueMarksStandClearAtTheWindowSizes_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("chart");
        QTest::addColumn<QSize>("size");
        // 800 × 572 is the smallest window these rows use.
        QTest::newRow("和值分布图, smallest window") << 34 << "ChartTJ" << QSize(800, 572);
        QTest::newRow("和值分布图, 1280 × 800") << 34 << "ChartTJ" << QSize(1280, 800);
        QTest::newRow("单选号码分布, smallest window") << 40 << "ChartTJS1" << QSize(800, 572);
        QTest::newRow("大中小类型分布, smallest window") << 43 << "ChartTJ" << QSize(800, 572);
    }
    void valueMarksStandClearAtTheWindowSizes() {
        QFETCH(int, code);
        QFETCH(QString, chart);
        QFETCH(QSize, size);
        // The years store of 7000 draws, so the counts run to hundreds.
        TfrmMain window{app::DataPaths(years_.path())};
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showPanel(app::PanelCode::GraphData);
        Panel& panel = window.panel(app::PanelCode::GraphData);
        static_cast<StatisticsPanel&>(panel).buildView(code);
        auto* view = find<ChartView>(panel, chart);
        // Lets the resize and panel switch lay out before the marks are measured.
        QCoreApplication::processEvents();
        // markOverlaps returns an empty string when no mark covers a bar, a line or another mark.
        // Otherwise it describes the clash.
        QCOMPARE(fixture::markOverlaps(*view), QString());
        const auto& bars = view->shown().series[1].points;
        const auto highest = std::max_element(
            bars.begin(), bars.end(),
            [](const chart::Point& a, const chart::Point& b) { return a.y < b.y; });
        const auto& marks = view->valueMarks();
        QVERIFY(std::any_of(marks.begin(), marks.end(), [&](const gui::ValueMark& mark) {
            // Compares the mark texts with the text valueText makes for the highest count.
            return mark.text == gui::valueText(highest->y);
        }));
        // Where there is no room for every mark, at least every other one is written.
        QVERIFY2(marks.size() * 2 >= bars.size(), qPrintable(QString::number(marks.size())));
    }

    void showsTheRelationTableOfThePair() {
        fixture::PanelHarness<StatisticsPanel> h(home_.path());
        StatisticsPanel& panel = *h.panel;
        panel.resize(1000, 600);
        panel.show();
        // In the harness, the radio click is enough to set the context's view code to 46.
        find<QRadioButton>(panel, "rdoTJXSXK")->click();
        QCOMPARE(h.context.currentViewCode(), 46);
        auto* grid = find<QTableView>(panel, "gdXSXK");
        QVERIFY(grid->isVisible());
        QCOMPARE(grid->model()->rowCount(), 10);
        // Column 0 holds the row labels and columns 1 to 10 the digits; header 1 reads "万 0".
        QCOMPARE(grid->model()->columnCount(), 11);
        // The colour boxes hide while a table is shown.
        QVERIFY(!find<QLabel>(panel, "panelColor1")->isVisible());
        QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("万 0"));
        find<QRadioButton>(panel, "rdoXSXKGG")->click();
        // rdoXSXKGG relabels the rows for the next draw's units digit.
        QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("下期个 0"));
        QVERIFY(!panel.chartToSave());
        const auto save = panel.tableToSave();
        QVERIFY(save);
        QCOMPARE(save->dialogTitle, QStringLiteral("保存分布图"));
        // Printing the visible area gives the table with its ten rows. AllRecords gives no target.
        const auto print = panel.printTarget(PrintScope::VisibleArea);
        QVERIFY(print && std::holds_alternative<TablePrint>(*print));
        QCOMPARE(std::get<TablePrint>(*print).table.rowCount(), 10);
        QVERIFY(!panel.printTarget(PrintScope::AllRecords));
    }
};

QTEST_MAIN(TestStatisticsPanel)
#include "tst_statistics_panel.moc"
