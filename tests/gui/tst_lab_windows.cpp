/*
 * Drives the scheme lab's windows opened from the bet filter panel and checks their grids, charts
 * and prompts against the core functions run on the same schemes and stored draws. These are the
 * comparison window with its ensemble, and the backtest window's cost and money-replay tabs.
 * initTestCase fills a temporary data home with 60 draws and saves two filter files there. init
 * then builds a fresh panel harness over that home and sets 百 to 0-4, so the panel's own scheme is
 * the third one compared. Prompts are scripted: answers and file names are queued before the click
 * that asks, and takeMessages collects what was shown.
 */
#include "draws_fixture.h"
#include "scheme_fixture.h"

#include "core/app/data_home.h"
#include "core/chart/lab_charts.h"
#include "core/filter/filter_file.h"
#include "core/lab/condition_cost.h"
#include "core/lab/ensemble.h"
#include "core/lab/money_replay.h"
#include "core/lab/scheme_compare.h"
#include "gui/chart/chart_view.h"
#include "gui/filter/filter_panel.h"
#include "gui/filter/result_model.h"
#include "gui/scheme/backtest_window.h"
#include "gui/scheme/compare_window.h"
#include "gui/scheme/scheme_list.h"
#include "gui/widgets/prompt.h"
#include "gui_fixture.h"

#include <QApplication>
#include <QChart>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace pentad;
using namespace pentad::gui;
using fixture::find;

namespace {

// Number of draws written to the store; also used as the comparison span when a run must last long
// enough to be cancelled.
constexpr int kStored = 60;

// Reads the text the grid's model hands its view, so checks see what the window shows rather than
// the core's values.
QString cellOf(QWidget& window, const char* grid, int row, int column) {
    return find<QTableView>(window, grid)->model()->index(row, column).data().toString();
}

int rowsOf(QWidget& window, const char* grid) {
    return find<QTableView>(window, grid)->model()->rowCount();
}

// Brings the backtest window's tab of this caption to the front, as a click on it does.
void bringToFront(QWidget& window, const QString& caption) {
    // A caption that no tab has leaves the current tab unchanged; setCurrentIndex on the tab
    // already in front changes nothing, which is why tests switch away before bringing a tab back.
    auto* tabs = find<QTabWidget>(window, "tabBacktest");
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == caption)
            tabs->setCurrentIndex(i);
}

} // namespace

// The scheme lab's windows of the bet filter: 方案对比 with 方案组合, and the tabs 条件代价 and
// 资金回放 of 方案回测.
class TestLabWindows : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    // Rebuilt in init and dropped in cleanup, so each test gets a new panel and new windows over
    // the one shared store.
    std::unique_ptr<fixture::PanelHarness<FilterPanel>> harness_;
    // Two filter files: 万 0-4 and 千 0-4; the bet filter's own scheme is 百 0-4.
    QStringList files_;

    FilterPanel& panel() { return *harness_->panel; }
    std::vector<store::Draw> stored() { return harness_->context.store().newestFirst(); }

    // Triggers the panel's menu item, then finds the opened window among the panel's children by
    // object name.
    template <class W> W& open(const char* item, const char* window) {
        fixture::menuItem(panel(), item)->trigger();
        return *find<W>(panel(), window);
    }
    TfrmCompare& openCompare() { return open<TfrmCompare>("munCompare", "TfrmCompare"); }
    // The bet filter's scheme with 和值 3-5, to be tested over the newest 8 draws.
    void schemeOfEight(TfrmBacktest& window) {
        panel().applyState(fixture::schemeOf(
            {"txtSW=12", "txtSQ=0", "txtSB=0", "chkSSum", "txtSSum=54321|3,4,5;"}));
        // The window's run and coreBacktestOfEight must both cover the newest 8 draws, or their
        // tables would not match.
        find<QSpinBox>(window, "txtBacktestDraws")->setValue(8);
    }
    // Its backtest in the core, with the units switched off counted.
    filter::Backtest coreBacktestOfEight() {
        QString error;
        const auto all = stored();
        // The targets and switched-off counting have to match what the window uses, since its cost
        // and replay tables are compared with this result.
        return filter::runBacktest(panel().state(), all,
                                   filter::backtestTargets(all, {8, {}, {}}, &error),
                                   filter::kDefaultPrize, {}, 0, filter::SwitchedOff::Count);
    }
    // The scheme tested in the window and in the core.
    filter::Backtest backtestOfEight(TfrmBacktest& window) {
        schemeOfEight(window);
        QSignalSpy ended(&window, &TfrmBacktest::finished);
        find<QPushButton>(window, "cmdBacktestStart")->click();
        // QVERIFY returns from the function it sits in; the lambda lets it end only the lambda,
        // because this function must return a value.
        [&] { QVERIFY(ended.wait(30000)); }();
        return coreBacktestOfEight();
    }
    // The two files by the dialog and the current scheme.
    TfrmCompare& compareOfThree() {
        TfrmCompare& window = openCompare();
        // Rows appear in the order added: the two files first, then the current scheme.
        for (const QString& file : files_) {
            Prompt::script::queueFileName(file);
            find<QPushButton>(window, "cmdCompareAdd")->click();
        }
        find<QPushButton>(window, "cmdCompareCurrent")->click();
        return window;
    }
    // Must keep compareOfThree's order, because grid rows are compared with core rows by index.
    std::vector<filter::FilterState> schemesOfThree() {
        return {fixture::schemeOf({"txtSW=01234"}), fixture::schemeOf({"txtSQ=01234"}),
                panel().state()};
    }
    static void runToEnd(TfrmCompare& window) {
        QSignalSpy ended(&window, &TfrmCompare::finished);
        find<QPushButton>(window, "cmdCompareStart")->click();
        QVERIFY(ended.wait(30000));
    }

  private Q_SLOTS:
    void initTestCase() {
        Prompt::script::enable();
        // The draws file is written before any harness opens the store.
        QVERIFY(storeOfDraws(app::DataPaths(home_.path()).drawsFile, kStored));
        for (const char* pad : {"txtSW=01234", "txtSQ=01234"}) {
            // mid(3, 2) of "txtSW=01234" gives "SW", so the files are SW.sfl and SQ.sfl and the
            // grid names their rows SW and SQ.
            files_ << home_.filePath(QStringLiteral("%1.sfl").arg(QLatin1String(pad).mid(3, 2)));
            QString error;
            QVERIFY2(filter::saveFilterFile(files_.last(), fixture::schemeOf({pad}), &error),
                     qPrintable(error));
        }
    }
    void init() {
        Prompt::script::takeMessages();
        harness_ = std::make_unique<fixture::PanelHarness<FilterPanel>>(home_.path());
        // Makes the panel's scheme differ from both files.
        find<QLineEdit>(panel(), "txtSB")->setText(QStringLiteral("01234"));
    }
    void cleanup() { harness_.reset(); }

    void compareHoldsEachSchemeAgainstChance() {
        TfrmCompare& window = compareOfThree();
        find<QSpinBox>(window, "txtCompareDraws")->setValue(10);
        runToEnd(window);
        QCOMPARE(rowsOf(window, "gdCompare"), 3);
        QCOMPARE(cellOf(window, "gdCompare", 0, 0), QStringLiteral("SW"));
        QCOMPARE(cellOf(window, "gdCompare", 2, 0), QStringLiteral("当前方案"));
        // The figures are the core's for the same schemes and draws.
        QString error;
        const auto all = stored();
        const auto targets = filter::backtestTargets(all, {10, {}, {}}, &error);
        const lab::SchemeComparison core =
            lab::compareSchemes(schemesOfThree(), all, targets, filter::kDefaultPrize, true);
        std::vector<lab::SchemeFigures> rows;
        // Names are taken from the window's grid so the core table's first column matches it.
        for (std::size_t k = 0; k < core.schemes.size(); ++k)
            rows.push_back(
                lab::schemeFigures(cellOf(window, "gdCompare", int(k), 0), core.schemes[k]));
        const analysis::Table expected = lab::comparisonTable(rows);
        for (int column : {2, 9, 11})
            QCOMPARE(cellOf(window, "gdCompare", 1, column), expected.cell(1, column).text);
        QCOMPARE(rowsOf(window, "gdEnsemble"), 3);

        // The chart: a point per scheme on a value scale, and the chance line; the mouse
        // names the scheme and its figures.
        auto& view = *find<ChartView>(window, "chartCompare");
        // Three schemes plus the chance line give four series.
        QCOMPARE(view.shown().series.size(), std::size_t(4));
        QVERIFY(view.shown().bottom.valueScale);
        // The window must be shown and exposed before the chart has geometry to map a point to a
        // mouse position.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const chart::Point& point = view.shown().series[0].points.at(0);
        // The point goes from chart coordinates to the scene and then to the view, the same way a
        // mouse position is mapped back when hovering.
        const QPointF inChart = view.chart()->mapToPosition({point.x, point.y});
        const QString hover =
            view.hoverTextAt(view.mapFromScene(view.chart()->mapToScene(inChart)));
        QVERIFY2(hover.startsWith(QStringLiteral("SW：平均注数 ")), qPrintable(hover));
    }

    void schemesAreAddedByDialogDropOrAsTheCurrentOne_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("dialog") << "dialog";
        QTest::newRow("drop") << "drop";
    }
    void schemesAreAddedByDialogDropOrAsTheCurrentOne() {
        QFETCH(QString, way);
        TfrmCompare& window = openCompare();
        if (way == QLatin1String("dialog")) {
            Prompt::script::queueFileName(files_[0]);
            find<QPushButton>(window, "cmdCompareAdd")->click();
        } else {
            // The file arrives as a local URL; the list must accept the drag entry, or the drop
            // that follows is not delivered to it.
            QMimeData files;
            files.setUrls({QUrl::fromLocalFile(files_[0])});
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(&window.schemes(), &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&window.schemes(), &drop);
        }
        QCOMPARE(window.schemes().count(), 1);
        // One scheme is not a comparison.
        find<QPushButton>(window, "cmdCompareStart")->click();
        // With a single scheme the start is refused with one message and no run begins.
        QVERIFY(!window.running());
        QCOMPARE(Prompt::script::takeMessages().size(), 1);
        // The current scheme is listed once.
        find<QPushButton>(window, "cmdCompareCurrent")->click();
        find<QPushButton>(window, "cmdCompareCurrent")->click();
        // The second click adds nothing, so the file and the current scheme make two.
        QCOMPARE(window.schemes().count(), 2);
    }

    void theEnsembleIsBetAfterAsking() {
        TfrmCompare& window = compareOfThree();
        find<QSpinBox>(window, "txtCompareDraws")->setValue(3);
        runToEnd(window);
        // Puts existing bets in the results, so betting the ensemble has something to replace and
        // must ask first.
        panel().results().setBets({12345});
        // At least 3 of 3: the numbers all three pass, 万千百 0-4.
        find<QSpinBox>(window, "txtEnsembleAtLeast")->setValue(3);
        Prompt::script::queueAnswer(true);
        find<QPushButton>(window, "cmdEnsembleBet")->click();
        QCOMPARE(Prompt::script::takeMessages(),
                 QStringList{QStringLiteral("当前的投注结果将被替换，是否继续？")});
        const auto today = lab::ensembleToday(schemesOfThree(), stored(), 3);
        QCOMPARE(panel().results().rowCount(), int(today.results.size()));
        // 万, 千 and 百 each allow 5 digits and the other two positions are free: 5 × 5 × 5 × 10 × 10
        // = 12500.
        QCOMPARE(panel().results().rowCount(), 12500);
        // Kept when the user says no.
        find<QSpinBox>(window, "txtEnsembleAtLeast")->setValue(1);
        Prompt::script::queueAnswer(false);
        find<QPushButton>(window, "cmdEnsembleBet")->click();
        // At least 1 of 3 would pass more numbers, so the unchanged 12500 shows the answer no kept
        // the earlier bets.
        QCOMPARE(panel().results().rowCount(), 12500);
    }

    // 条件代价 is counted only once it is in front: within the backtest when it is in front
    // at 开始, else as a run of its own; the costs are the core's either way.
    void theCostTabShowsWhatEachUnitCost_data() {
        QTest::addColumn<QString>("inFront");
        // runs counts the finished signals expected: in front before 开始, the costs come within the
        // one backtest; otherwise they take a second run.
        QTest::addColumn<int>("runs");
        QTest::newRow("before the backtest") << "before" << 1;
        QTest::newRow("while it runs") << "while" << 2;
        QTest::newRow("after it") << "after" << 2;
    }
    void theCostTabShowsWhatEachUnitCost() {
        QFETCH(QString, inFront);
        QFETCH(int, runs);
        auto& window = open<TfrmBacktest>("munBacktest", "TfrmBacktest");
        const auto bringCostsToFront = [&window] { bringToFront(window, "条件代价"); };
        schemeOfEight(window);
        QSignalSpy ended(&window, &TfrmBacktest::finished);
        if (inFront == "before") {
            bringCostsToFront();
            // Bringing the tab to the front before any backtest starts nothing.
            QVERIFY(!window.running()); // no backtest to count yet
        }
        find<QPushButton>(window, "cmdBacktestStart")->click();
        if (inFront == "while")
            bringCostsToFront();
        QVERIFY(ended.wait(30000));
        if (inFront == "after") {
            // After the backtest the costs are still empty; only bringing the tab to the front
            // starts their run.
            QCOMPARE(rowsOf(window, "gdBacktestCosts"), 0);
            bringCostsToFront();
            QVERIFY(window.running());
        }
        // In the while and after cases the first wait ended with the backtest, and this waits for
        // the cost run as well.
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), runs, 30000);
        QVERIFY(!window.running());
        QCOMPARE(find<QLabel>(window, "labBacktestState")->text(), QStringLiteral("完成"));
        const analysis::Table expected = lab::unitCostTable(lab::unitCosts(coreBacktestOfEight()));
        QVERIFY(expected.rowCount() > 0);
        QCOMPARE(rowsOf(window, "gdBacktestCosts"), expected.rowCount());
        // The first four columns of each row are checked against the core's cost table.
        for (int row = 0; row < expected.rowCount(); ++row)
            for (int column = 0; column < 4; ++column)
                QCOMPARE(cellOf(window, "gdBacktestCosts", row, column),
                         expected.cell(row, column).text);
        // Counted once: the tab brought to the front again counts nothing.
        bringToFront(window, "每期结果");
        bringCostsToFront();
        QVERIFY(!window.running());
    }

    void aCancelledCountOfTheCostsKeepsTheBacktest() {
        auto& window = open<TfrmBacktest>("munBacktest", "TfrmBacktest");
        // Only the finished backtest is needed here; the returned core result is unused.
        backtestOfEight(window);
        QSignalSpy ended(&window, &TfrmBacktest::finished);
        bringToFront(window, "条件代价");
        // Bringing the tab to the front starts the cost count, which is then cancelled.
        QVERIFY(window.running());
        find<QPushButton>(window, "cmdBacktestCancel")->click();
        QVERIFY(ended.wait(30000));
        QVERIFY(find<QLabel>(window, "labBacktestState")
                    ->text()
                    .startsWith(QStringLiteral("已取消。下方为上次回测：")));
        // The earlier backtest's 8 draws stay; the cancelled costs leave their grid empty.
        QCOMPARE(rowsOf(window, "gdBacktestDraws"), 8);
        QCOMPARE(rowsOf(window, "gdBacktestCosts"), 0);
        // Brought to the front again, the tab counts them.
        bringToFront(window, "每期结果");
        bringToFront(window, "条件代价");
        QVERIFY(window.running());
        QVERIFY(ended.wait(30000));
        QVERIFY(rowsOf(window, "gdBacktestCosts") > 0);
    }

    void theMoneyTabReplaysWithTheCalculatorsChecks_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("refused");
        QTest::newRow("yield 50%") << "txtReplayYield" << 50 << false;
        QTest::newRow("start 3") << "txtReplayStart" << 3 << false;
        QTest::newRow("cap 1000") << "txtReplayCap" << 1000 << false;
        QTest::newRow("yield 10000%") << "txtReplayYield" << 10000 << true;
        QTest::newRow("start 0") << "txtReplayStart" << 0 << true;
        QTest::newRow("cap 0") << "txtReplayCap" << 0 << true;
        QTest::newRow("prize 150000") << "txtReplayPrize" << 150000 << true;
    }
    void theMoneyTabReplaysWithTheCalculatorsChecks() {
        QFETCH(QString, field);
        QFETCH(int, value);
        QFETCH(bool, refused);
        auto& window = open<TfrmBacktest>("munBacktest", "TfrmBacktest");
        // Before a backtest there is nothing to replay.
        find<QPushButton>(window, "cmdReplay")->click();
        // Replay before any backtest gives one message.
        QCOMPARE(Prompt::script::takeMessages().size(), 1);
        const filter::Backtest core = backtestOfEight(window);
        // The run replays with the default rule at once.
        QCOMPARE(rowsOf(window, "gdReplayDraws"), 8);
        find<QSpinBox>(window, field)->setValue(value);
        lab::ReplayRule rule;
        // The rule is read back from the spin boxes, because setValue clamps to each box's range,
        // so the row's value may not be what the window holds.
        rule.percent = find<QSpinBox>(window, "txtReplayYield")->value();
        rule.startMultiple = find<QSpinBox>(window, "txtReplayStart")->value();
        rule.cap = find<QSpinBox>(window, "txtReplayCap")->value();
        rule.prize = find<QSpinBox>(window, "txtReplayPrize")->value();
        const analysis::Table before =
            lab::replaySummaryTable(lab::replayMoney(core, lab::ReplayRule{}));
        find<QPushButton>(window, "cmdReplay")->click();
        if (refused) {
            QCOMPARE(Prompt::script::takeMessages(), QStringList{lab::replayRuleError(rule)});
            // A refused rule leaves the earlier summary in the grid.
            QCOMPARE(cellOf(window, "gdReplaySummary", 0, 1), before.cell(0, 1).text);
            return;
        }
        QVERIFY(Prompt::script::takeMessages().isEmpty());
        const lab::MoneyReplay replay = lab::replayMoney(core, rule);
        const analysis::Table summary = lab::replaySummaryTable(replay);
        for (int row = 0; row < summary.rowCount(); ++row)
            QCOMPARE(cellOf(window, "gdReplaySummary", row, 1), summary.cell(row, 1).text);
        const chart::Chart& shown = find<ChartView>(window, "chartReplay")->shown();
        // The first series ends at the net of the last replayed draw.
        QCOMPARE(shown.series.at(0).points.back().y, double(replay.draws.back().net));
    }

    void aCancelledComparisonKeepsTheLastResults() {
        TfrmCompare& window = compareOfThree();
        find<QSpinBox>(window, "txtCompareDraws")->setValue(2);
        runToEnd(window);
        const QString shown = cellOf(window, "gdCompare", 0, 1);
        // The run over 2 draws shows "2" in the first row's second column.
        QCOMPARE(shown, QStringLiteral("2"));

        // The whole store as span makes a run long enough to still be running when cancel is
        // clicked.
        find<QSpinBox>(window, "txtCompareDraws")->setValue(kStored);
        QSignalSpy ended(&window, &TfrmCompare::finished);
        find<QPushButton>(window, "cmdCompareStart")->click();
        QVERIFY(window.running());
        find<QPushButton>(window, "cmdCompareCancel")->click();
        QVERIFY(ended.wait(30000));
        QCOMPARE(find<QLabel>(window, "labCompareState")->text(), QStringLiteral("已取消"));
        // The cancelled run leaves the 2-draw results in the grid.
        QCOMPARE(cellOf(window, "gdCompare", 0, 1), shown);
    }
};

QTEST_MAIN(TestLabWindows)
#include "tst_lab_windows.moc"
