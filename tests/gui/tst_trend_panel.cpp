/*
 * Tests the trend panel on a shared store of 130 draws. They cover paging, zoom steps and the page
 * size that gets saved, refusals when too few positions are ticked, which controls each view
 * enables, the refresh in the main window, and save and print targets. init sets the stored page
 * size to 60 before each test. setStoredPageSize writes it through a short-lived AppSettings on
 * the settings file, so a harness made afterwards reads it.
 */
#include "core/app/app_settings.h"
#include "draws_fixture.h"
#include "gui/analysis/trend_panel.h"
#include "gui/app/tfrm_main.h"
#include "gui/chart/chart_view.h"
#include "gui/widgets/prompt.h"
#include "gui_fixture.h"

#include <QButtonGroup>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace pentad;
using namespace pentad::gui;
using fixture::find;
using Harness = fixture::PanelHarness<TrendPanel>;

class TestTrendPanel : public QObject {
    Q_OBJECT

    QTemporaryDir home_;

    // The AppSettings is a temporary, used only to write the value to the file.
    void setStoredPageSize(int periods) {
        app::AppSettings(app::DataPaths(home_.path()).settingsFile)
            .setFuturePeriodsPerPage(periods);
    }

  private Q_SLOTS:
    void initTestCase() {
        Prompt::script::enable();
        QVERIFY(storeOfDraws(app::DataPaths(home_.path()).drawsFile, 130));
    }

    void init() { setStoredPageSize(60); }

    // 130 draws at 60 a page: the newest 120 on two pages, opened on the newest.
    void opensOnTheNewestPageAndPages() {
        Harness h(home_.path());
        TrendPanel& panel = *h.panel;
        panel.buildView(0);
        auto* chart = find<ChartView>(panel, "ChartZS");
        auto* next = find<QToolButton>(panel, "SBPageNext");
        auto* previous = find<QToolButton>(panel, "SBPagePrevious");
        QCOMPARE(next->toolTip(), QStringLiteral("前一页"));
        QCOMPARE(previous->toolTip(), QStringLiteral("后一页"));
        QCOMPARE(h.context.currentViewCode(), 0);
        // 130 draws at 60 a page fill two pages, and page 2 holds the newest draws.
        QCOMPARE(chart->pageCount(), 2);
        QCOMPARE(chart->page(), 2);
        QCOMPARE(chart->chart()->title(), QStringLiteral("排列5 和值走势图"));
        // On the last page only the button back to older draws is enabled.
        QVERIFY(!next->isEnabled());
        QVERIFY(previous->isEnabled());
        previous->click();
        QCOMPARE(chart->page(), 1);
        QVERIFY(!previous->isEnabled());
        QVERIFY(next->isEnabled());
        next->click();
        QCOMPARE(chart->page(), 2);
        QVERIFY(!next->isEnabled());
        QVERIFY(previous->isEnabled());
    }

    // With an empty store nothing is plotted, neither paging button works, and hovering names
    // nothing.
    void fewerDrawsThanAPagePlotNothing() {
        QTemporaryDir empty;
        fixture::PanelHarness<TrendPanel> h(empty.path());
        h.panel->buildView(0);
        auto* chart = find<ChartView>(*h.panel, "ChartZS");
        QVERIFY(chart->shown().series[0].points.empty());
        QVERIFY(!find<QToolButton>(*h.panel, "SBPageNext")->isEnabled());
        QVERIFY(!find<QToolButton>(*h.panel, "SBPagePrevious")->isEnabled());
        QCOMPARE(chart->hoverTextAt(QPoint(100, 100)), QString());
    }

    void zoomsInStepsOfFiveBetweenTwentyAndHundredTwenty() {
        setStoredPageSize(115);
        Harness h(home_.path());
        TrendPanel& panel = *h.panel;
        auto* label = find<QLabel>(panel, "labZSPC");
        auto* zoomIn = find<QToolButton>(panel, "cmdZoomIn");
        auto* zoomOut = find<QToolButton>(panel, "cmdZoomOut");
        // The stored 115 is on the five-step grid, so it is kept as it is.
        QCOMPARE(label->text(), QStringLiteral("每页 115 期"));
        QCOMPARE(zoomIn->toolTip(), QStringLiteral("缩小"));
        QCOMPARE(zoomOut->toolTip(), QStringLiteral("放大"));
        zoomIn->click();
        // One step up reaches the top of 120 and disables zoomIn.
        QCOMPARE(label->text(), QStringLiteral("每页 120 期"));
        QVERIFY(!zoomIn->isEnabled());
        // The chart was rebuilt at the new size: 120 draws, one page.
        QCOMPARE(find<ChartView>(panel, "ChartZS")->pageCount(), 1);
        while (zoomOut->isEnabled())
            zoomOut->click();
        QCOMPARE(label->text(), QStringLiteral("每页 20 期"));
        QVERIFY(zoomIn->isEnabled());
        // At 20 a page, 130 draws fill 6 full pages (120 draws).
        QCOMPARE(find<ChartView>(panel, "ChartZS")->pageCount(), 6);
        // runEnds is what writes the page size back to the settings.
        panel.runEnds();
        QCOMPARE(h.context.settings().futurePeriodsPerPage(), 20);
    }

    void aPageSizeOffTheGridComesOntoIt() {
        setStoredPageSize(20);
        {
            Harness h(home_.path());
            // 20 is already the bottom, so zoomOut starts disabled.
            QVERIFY(!find<QToolButton>(*h.panel, "cmdZoomOut")->isEnabled());
        }
        setStoredPageSize(500);
        Harness h(home_.path());
        // A stored 500 is brought down to the top of 120.
        QCOMPARE(find<QLabel>(*h.panel, "labZSPC")->text(), QStringLiteral("每页 120 期"));
        QVERIFY(!find<QToolButton>(*h.panel, "cmdZoomIn")->isEnabled());
    }

    void refusalKeepsTheChart() {
        Harness h(home_.path());
        TrendPanel& panel = *h.panel;
        find<QRadioButton>(panel, "rdoZSKuaDu")->click();
        auto* chart = find<ChartView>(panel, "ChartZS");
        const QString title = chart->chart()->title();
        QCOMPARE(title, QStringLiteral("排列5 跨度走势图"));
        for (const char* box : {"chkZSNo3", "chkZSNo4", "chkZSNo5"})
            find<QCheckBox>(panel, box)->click();
        // Clears earlier messages, so only the refusal is compared.
        Prompt::script::takeMessages();
        find<QRadioButton>(panel, "rdoZSJianJu")->click();
        QCOMPARE(Prompt::script::takeMessages(),
                 QStringList{QStringLiteral("至少要选择三个位进行分析。")});
        QCOMPARE(chart->chart()->title(), title);
        QVERIFY(find<QRadioButton>(panel, "rdoZSKuaDu")->isChecked());
        // The refused switch leaves view 4 current, with the chart and the radio unchanged.
        QCOMPARE(h.context.currentViewCode(), 4);
        find<QCheckBox>(panel, "chkZSNo2")->click();
        find<QRadioButton>(panel, "rdoZSSum")->click();
        // After position 2 is also unticked, the sum chart, which needs two positions, is refused
        // in the same way.
        QCOMPARE(Prompt::script::takeMessages(),
                 QStringList{QStringLiteral("至少要选择两个位进行分析。")});
        QCOMPARE(chart->chart()->title(), title);
    }

    void enablesTheControlsOfTheShownView() {
        Harness h(home_.path());
        TrendPanel& panel = *h.panel;
        const auto enabled = [&](const char* name) {
            return find<QWidget>(panel, name)->isEnabled();
        };
        // The panel opens on the sum view, where these controls are disabled.
        QVERIFY(!enabled("chkZSWNo"));
        QVERIFY(!enabled("cmbZSCNY"));
        find<QRadioButton>(panel, "rdoZSNumber")->click();
        QVERIFY(enabled("chkZSWNo") && enabled("chkZSGNo"));
        QVERIFY(!enabled("chkZSD012W") && !enabled("chkZS0120") && !enabled("cmbZSCNY"));
        QVERIFY(!enabled("chkZSNo1") && !enabled("cmdZSRefresh"));
        QCOMPARE(find<QLabel>(panel, "labZSS4")->text(), QStringLiteral("黄：十位"));
        // Only 百 and 个: two series, the legend follows.
        for (const char* box : {"chkZSWNo", "chkZSQNo", "chkZSSNo"})
            find<QCheckBox>(panel, box)->click();
        // With only the hundreds and units left, the first series takes the colour 0x008000.
        QCOMPARE(find<ChartView>(panel, "ChartZS")->shown().series[0].points[0].colour,
                 std::optional<chart::Rgb>(0x008000));

        // A radio of page 3 unchecks page 1.
        find<QRadioButton>(panel, "rdoZSCNY")->click();
        QVERIFY(!find<QRadioButton>(panel, "rdoZSNumber")->isChecked());
        QVERIFY(enabled("cmbZSCNY") && !enabled("chkZSWNo"));
        // The combo opens on "除23余数". Index 0 gives "除7余数", and activated is emitted by hand
        // because setCurrentIndex does not emit it.
        QCOMPARE(find<QComboBox>(panel, "cmbZSCNY")->currentText(), QStringLiteral("除23余数"));
        find<QComboBox>(panel, "cmbZSCNY")->setCurrentIndex(0);
        Q_EMIT find<QComboBox>(panel, "cmbZSCNY")->activated(0);
        QCOMPARE(find<ChartView>(panel, "ChartZS")->chart()->title(),
                 QStringLiteral("排列5 除7余数"));

        find<QRadioButton>(panel, "rdoZSSum")->click();
        QVERIFY(enabled("chkZSNo1") && enabled("cmdZSRefresh"));
        QVERIFY(!enabled("cmbZSCNY"));
        // The sum radio maps to view code 0.
        QCOMPARE(panel.checkedView(), std::optional<int>(0));
        // isVisibleTo asks about the panel itself, since the harness panel is never shown.
        QVERIFY(!find<QLabel>(panel, "labZSS2")->isVisibleTo(&panel));
    }

    void refreshRebuildsTheCheckedChartAsTheSwitchDoes() {
        TfrmMain window{app::DataPaths(home_.path())};
        window.show();
        window.showPanel(app::PanelCode::Future);
        QCOMPARE(window.currentViewCode(), 0);
        auto* chart = find<ChartView>(window, "ChartZS");
        // Moves to the older page first, so the refresh must bring the chart back to the newest
        // page.
        chart->showPage(1);
        find<QPushButton>(window, "cmdZSRefresh")->click();
        QCOMPARE(window.currentPanel(), app::PanelCode::Future);
        QCOMPARE(chart->page(), 2);
        // The trend view leaves the status range panel empty.
        QCOMPARE(window.statusText(1), QString());
    }

    void offersTheChartToSaveAndPrint() {
        Harness h(home_.path());
        TrendPanel& panel = *h.panel;
        panel.resize(1000, 600);
        // Builds view 18 and checks what it offers to save and print.
        panel.buildView(18);
        const auto save = panel.chartToSave();
        QVERIFY(save);
        QCOMPARE(save->dialogTitle, QStringLiteral("保存走势图"));
        QCOMPARE(&save->chart, find<QWidget>(panel, "ChartZS"));
        const auto print = panel.printTarget(PrintScope::VisibleArea);
        QVERIFY(print && std::holds_alternative<ChartPrint>(*print));
        QVERIFY(!panel.printTarget(PrintScope::AllRecords));
        const QImage picture = find<ChartView>(panel, "ChartZS")->grab().toImage();
        QVERIFY(!picture.isNull());
        // The grabbed chart must also save as a PNG file in the home folder.
        QVERIFY(picture.save(home_.filePath(QStringLiteral("trend.png"))));
    }
};

QTEST_MAIN(TestTrendPanel)
#include "tst_trend_panel.moc"
