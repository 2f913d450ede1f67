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

const chart::Point& pointAt(const chart::Series& series, double x) {
    return *std::find_if(series.points.begin(), series.points.end(),
                         [x](const chart::Point& p) { return p.x == x; });
}

} // namespace

class TestStatisticsPanel : public QObject {
    Q_OBJECT

    QTemporaryDir home_;

    static QRgb colourOf(QWidget* box) { return box->palette().color(QPalette::Window).rgb(); }

  private Q_SLOTS:
    void initTestCase() {
        Prompt::script::enable();
        QVERIFY(storeOfDraws(app::DataPaths(home_.path()).drawsFile, 120));
    }

    void opensOnTheSingleDigitsAndSwitchesKinds() {
        TfrmMain window{app::DataPaths(home_.path())};
        window.show();
        window.showPanel(app::PanelCode::GraphData);
        Panel& panel = window.panel(app::PanelCode::GraphData);
        QCOMPARE(window.currentViewCode(), 40);
        QCOMPARE(window.statusText(1), QStringLiteral("2013001~2013120 共 120 期"));
        auto* lines = find<ChartView>(panel, "ChartTJS1");
        QVERIFY(lines->isVisible());
        QCOMPARE(lines->chart()->title(),
                 QStringLiteral("排列5 单选号码分布 (2013001期 ~ 2013120期)"));
        // The actual bars are coloured by position: the strip shows instead of one colour.
        for (const char* box : {"p1", "p2", "p3", "p4"})
            QVERIFY(find<QLabel>(panel, box)->isVisible());
        QCOMPARE(colourOf(find<QLabel>(panel, "p1")), qRgb(0, 128, 0));
        QCOMPARE(colourOf(find<QLabel>(panel, "panelColor2")), qRgb(255, 0, 0));

        find<QRadioButton>(panel, "rdoTJSum")->click();
        QCOMPARE(window.currentViewCode(), 34);
        auto* bars = find<ChartView>(panel, "ChartTJ");
        QVERIFY(bars->isVisible() && !lines->isVisible());
        QVERIFY(!find<QLabel>(panel, "p1")->isVisible());
        QCOMPARE(colourOf(find<QLabel>(panel, "panelColor1")), qRgb(255, 0, 0));
        QCOMPARE(colourOf(find<QLabel>(panel, "panelColor2")), qRgb(0, 128, 0));
        const auto save = panel.chartToSave();
        QVERIFY(save && &save->chart == bars);
        QCOMPARE(save->dialogTitle, QStringLiteral("保存分布图"));
        QVERIFY(!panel.tableToSave());

        // A new end period rebuilds the shown kind over the new range.
        auto* to = find<QComboBox>(window, "cboTo2");
        to->setCurrentIndex(99);
        Q_EMIT to->activated(99);
        QCOMPARE(window.currentViewCode(), 34);
        QCOMPARE(bars->chart()->title(),
                 QStringLiteral("排列5 和值分布图 (2013001期 ~ 2013100期)"));
        QCOMPARE(window.statusText(1), QStringLiteral("2013001~2013100 共 100 期"));
        QVERIFY(!bars->grab().toImage().isNull());
    }

    void anEmptyStoreGivesEmptyCounts() {
        QTemporaryDir empty;
        fixture::PanelHarness<StatisticsPanel> h(empty.path());
        Prompt::script::takeMessages();
        h.panel->buildView(34);
        QCOMPARE(Prompt::script::takeMessages(), QStringList());
        const chart::Chart& shown = find<ChartView>(*h.panel, "ChartTJ")->shown();
        for (const chart::Point& point : shown.series[1].points)
            QCOMPARE(point.y, 0.0);
        h.panel->buildView(46);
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
        const chart::Point& actual = pointAt(view->shown().series[1], place);
        const chart::Point& expected = pointAt(view->shown().series[0], place);
        const QString text = tip.arg(actual.y);
        // On the line at its point; on a bar low down at its left, beside the expected bar.
        const QPointF at =
            onTheLine
                ? QPointF(place, expected.y)
                : QPointF(gui::barSpan(view->shown().series[1], actual).left + 0.05, actual.y / 2);
        QVERIFY(actual.y > 0);
        QCOMPARE(view->hoverTextAt(placeOf(*view, at)), text);
        QTest::mouseMove(view->viewport(), placeOf(*view, at));
        QTRY_COMPARE(QToolTip::text(), text);
    }

    void showsTheRelationTableOfThePair() {
        fixture::PanelHarness<StatisticsPanel> h(home_.path());
        StatisticsPanel& panel = *h.panel;
        panel.resize(1000, 600);
        panel.show();
        find<QRadioButton>(panel, "rdoTJXSXK")->click();
        QCOMPARE(h.context.currentViewCode(), 46);
        auto* grid = find<QTableView>(panel, "gdXSXK");
        QVERIFY(grid->isVisible());
        QCOMPARE(grid->model()->rowCount(), 10);
        QCOMPARE(grid->model()->columnCount(), 11);
        QVERIFY(!find<QLabel>(panel, "panelColor1")->isVisible());
        QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("万 0"));
        find<QRadioButton>(panel, "rdoXSXKGG")->click();
        QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("下期个 0"));
        QVERIFY(!panel.chartToSave());
        const auto save = panel.tableToSave();
        QVERIFY(save);
        QCOMPARE(save->dialogTitle, QStringLiteral("保存分布图"));
        const auto print = panel.printTarget(PrintScope::VisibleArea);
        QVERIFY(print && std::holds_alternative<TablePrint>(*print));
        QCOMPARE(std::get<TablePrint>(*print).table.rowCount(), 10);
        QVERIFY(!panel.printTarget(PrintScope::AllRecords));
    }
};

QTEST_MAIN(TestStatisticsPanel)
#include "tst_statistics_panel.moc"
