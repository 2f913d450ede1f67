/*
 * Tests the step-count, backtest and prize windows opened from the filter panel, over a fixture
 * store of 60 draws written once under a temporary home. Before each test, init discards the
 * scripted messages and builds a fresh FilterPanel harness; cleanup destroys it, so the windows
 * found as the panel's children go with it. setScheme writes a scheme into the panel: the
 * condition state first, then the pads. Backtests run asynchronously, and the tests wait for the
 * finished signal for up to 20 seconds.
 */
#include "draws_fixture.h"
#include "filter_fixture.h"

#include "core/app/data_home.h"
#include "core/chart/backtest_chart.h"
#include "core/filter/result_file.h"
#include "gui/chart/chart_view.h"
#include "gui/filter/filter_panel.h"
#include "gui/filter/result_model.h"
#include "gui/scheme/backtest_window.h"
#include "gui/scheme/prize_window.h"
#include "gui/scheme/steps_window.h"
#include "gui/widgets/prompt.h"
#include "gui_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace pentad;
using namespace pentad::gui;
using fixture::find;

namespace {

// 60 draws, periods 2013001 to 2013060. By the formula below, the newest number is 60 × 7919 =
// 475140, which the modulo cuts to 75140.
constexpr int kStored = 60;
// The newest draw of the fixture store (see storeOfDraws).
constexpr int kNewestNumber = kStored * 7919 % 100000;

QString cell(QWidget& window, const char* grid, int row, int column) {
    return find<QTableView>(window, grid)->model()->index(row, column).data().toString();
}

int rows(QWidget& window, const char* grid) {
    return find<QTableView>(window, grid)->model()->rowCount();
}

} // namespace

class TestSchemeWindows : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    // Held by pointer so that cleanup, and one test in mid-run, can destroy the panel and init can
    // build a new one.
    std::unique_ptr<fixture::PanelHarness<FilterPanel>> harness_;

    FilterPanel& panel() { return *harness_->panel; }
    // The pads 万千百 (the others stay full) and the conditions.
    void setScheme(const QStringList& pads, const QStringList& conditions) {
        // pads[i] goes to txtSW, txtSQ and txtSB in that order. For example, {"12","0","0"} gives
        // 万 1 or 2 and 千 and 百 0.
        panel().applyState(fixture::stateOf(conditions));
        for (int i = 0; i < pads.size(); ++i)
            find<QLineEdit>(panel(), QStringLiteral("txtS") + QString("WQB")[i])->setText(pads[i]);
    }

    template <class W> W& open(const char* item, const char* window) {
        // Triggers the panel's menu item, then finds the opened window among the panel's children
        // by its object name.
        fixture::menuItem(panel(), item)->trigger();
        return *find<W>(panel(), window);
    }

    static void runToEnd(TfrmBacktest& window) {
        // The spy is attached before the click, so a finished signal emitted during the run is not
        // missed.
        QSignalSpy ended(&window, &TfrmBacktest::finished);
        find<QPushButton>(window, "cmdBacktestStart")->click();
        QVERIFY(ended.wait(20000));
    }

  private Q_SLOTS:
    void initTestCase() {
        Prompt::script::enable();
        // Writes kStored draws into the draws file that every harness of this run reads.
        QVERIFY(storeOfDraws(app::DataPaths(home_.path()).drawsFile, kStored));
    }
    void init() {
        // Empties the scripted messages, so each test sees only the messages it causes itself.
        Prompt::script::takeMessages();
        harness_ = std::make_unique<fixture::PanelHarness<FilterPanel>>(home_.path());
    }
    void cleanup() { harness_.reset(); }

    // 万 in {1,2}, 千 and 百 at 0, and 十 and 个 free give 2 × 1 × 1 × 10 × 10 = 200. With 万 = 1, 十
    // plus 个 must be 2, 3 or 4, giving 3 + 4 + 5 = 12 numbers; with 万 = 2, they must be 1, 2 or 3,
    // giving 2 + 3 + 4 = 9; 12 + 9 = 21.
    void stepCountsListTheUnitsInTurn() {
        // 200 candidates; 和值 3..5 leaves 21 of them.
        setScheme({"12", "0", "0"}, {"chkSSum", "txtSSum=54321|3,4,5;"});
        find<QPushButton>(panel(), "cmdSteps")->click();
        auto& steps = *find<TfrmSteps>(panel(), "TfrmSteps");
        QVERIFY(steps.isVisible());
        QCOMPARE(cell(steps, "gdSteps", 0, 6), QStringLiteral("200"));
        QCOMPARE(cell(steps, "gdSteps", 1, 2), QStringLiteral("和值"));
        QCOMPARE(cell(steps, "gdSteps", 1, 6), QStringLiteral("21"));
        QCOMPARE(find<QLabel>(steps, "labStepResults")->text(), QStringLiteral("过滤结果：21 注"));
        // Beside each unit, how often the drawn number passed it before the last 30 draws.
        QCOMPARE(find<QTableView>(steps, "gdSteps")->model()->headerData(7, Qt::Horizontal),
                 QVariant(QStringLiteral("近30期通过率")));
        // The starting row, with no unit, has no pass rate.
        QVERIFY(cell(steps, "gdSteps", 0, 7).isEmpty());
        QVERIFY(cell(steps, "gdSteps", 1, 7).endsWith(u'%'));
        // 刷新 reads the scheme as it is now.
        setScheme({"12", "0", "0"}, {});
        find<QPushButton>(steps, "cmdStepRefresh")->click();
        // With no conditions, only the starting row with the full 200 is left.
        QCOMPARE(rows(steps, "gdSteps"), 1);
        QCOMPARE(cell(steps, "gdSteps", 0, 6), QStringLiteral("200"));
    }

    void backtestShowsEachDrawAndTheChart() {
        // Only 万 narrowed to 0 to 4, so 5 × 10^4 = 50000 results in every draw.
        setScheme({"01234"}, {});
        auto& window = open<TfrmBacktest>("munBacktest", "TfrmBacktest");
        QCOMPARE(find<QLabel>(window, "labBacktestNote")->text(), filter::kBacktestNote);
        // Five draws cover 2013056 to 2013060, one row and one chart point each.
        find<QSpinBox>(window, "txtBacktestDraws")->setValue(5);
        runToEnd(window);
        QCOMPARE(rows(window, "gdBacktestDraws"), 5);
        // The newest draw is the last row: its number, the 50,000 results, a hit or not.
        QCOMPARE(cell(window, "gdBacktestDraws", 4, 0), QStringLiteral("2013060"));
        QCOMPARE(cell(window, "gdBacktestDraws", 4, 1), filter::betText(kNewestNumber));
        QCOMPARE(cell(window, "gdBacktestDraws", 4, 2), QStringLiteral("50000"));
        QVERIFY(rows(window, "gdBacktestSummary") > 0);
        const chart::Chart& shown = find<ChartView>(window, "chartBacktest")->shown();
        QCOMPARE(shown.series.at(0).points.size(), std::size_t(5));
        QCOMPARE(shown.series[0].points[4].label, QStringLiteral("2013060"));
        QCOMPARE(shown.series[0].points[4].y, 50000.0);
        // 2013056 drew 43464, among the results: its point has the hit colour; 75140 has not.
        QCOMPARE(shown.series[0].points[0].colour, std::optional(chart::kBacktestHitColour));
        QVERIFY(!shown.series[0].points[4].colour);
    }

    void aPrizeOutsideTheRangeIsRefused() {
        auto& window = open<TfrmBacktest>("munBacktest", "TfrmBacktest");
        find<QSpinBox>(window, "txtBacktestPrize")->setValue(150000);
        find<QPushButton>(window, "cmdBacktestStart")->click();
        // A prize of 150000 is refused before any run starts: nothing runs, exactly one message,
        // and no rows.
        QVERIFY(!window.running());
        QCOMPARE(Prompt::script::takeMessages(), QStringList{filter::prizeError(150000)});
        QCOMPARE(rows(window, "gdBacktestDraws"), 0);
    }

    // While a run is going, the start button is disabled. After the cancel, this waits for
    // finished.
    static void startAndCancel(TfrmBacktest& window) {
        QSignalSpy ended(&window, &TfrmBacktest::finished);
        find<QPushButton>(window, "cmdBacktestStart")->click();
        QVERIFY(window.running());
        QVERIFY(!find<QPushButton>(window, "cmdBacktestStart")->isEnabled());
        find<QPushButton>(window, "cmdBacktestCancel")->click();
        QVERIFY(ended.wait(20000));
    }

    void aCancelledBacktestKeepsTheLastResults() {
        auto& window = open<TfrmBacktest>("munBacktest", "TfrmBacktest");
        auto* state = find<QLabel>(window, "labBacktestState");
        find<QSpinBox>(window, "txtBacktestDraws")->setValue(kStored);
        startAndCancel(window);
        QCOMPARE(state->text(), QStringLiteral("已取消"));
        // A run cancelled before any run has completed leaves no rows.
        QCOMPARE(rows(window, "gdBacktestDraws"), 0);

        find<QSpinBox>(window, "txtBacktestDraws")->setValue(3);
        runToEnd(window);
        QCOMPARE(state->text(), QStringLiteral("完成"));
        QCOMPARE(rows(window, "gdBacktestDraws"), 3);

        // The tables stay, named as the last run's: its span and the time it ended.
        find<QSpinBox>(window, "txtBacktestDraws")->setValue(kStored);
        startAndCancel(window);
        // The kept tables are named after the 3-draw run above: 2013058 to 2013060.
        QVERIFY2(state->text().startsWith(
                     QStringLiteral("已取消。下方为上次回测：2013058~2013060 共 3 期（")) &&
                     state->text().endsWith(QStringLiteral(" 完成）")),
                 qPrintable(state->text()));
        QCOMPARE(rows(window, "gdBacktestDraws"), 3);
        // The window goes on: another run shows its own results.
        QVERIFY(find<QPushButton>(window, "cmdBacktestStart")->isEnabled());
        find<QSpinBox>(window, "txtBacktestDraws")->setValue(4);
        runToEnd(window);
        QCOMPARE(rows(window, "gdBacktestDraws"), 4);
    }

    void closingTheFilterWhileABacktestRunsStopsIt() {
        auto& window = open<TfrmBacktest>("munBacktest", "TfrmBacktest");
        find<QSpinBox>(window, "txtBacktestDraws")->setValue(kStored);
        QSignalSpy ended(&window, &TfrmBacktest::finished);
        find<QPushButton>(window, "cmdBacktestStart")->click();
        QVERIFY(window.running());
        // The window goes with the filter panel: it stops the run and waits for it, and
        // nothing is handed to it afterwards.
        harness_.reset();
        QTest::qWait(50);
        QCOMPARE(ended.count(), 0);
    }

    void aBetEqualToTheDrawWins() {
        // Of the two bets, only kNewestNumber equals the draw of 2013060.
        panel().results().setBets({kNewestNumber, 12345});
        auto& window = open<TfrmPrize>("munPrize", "TfrmPrize");
        find<QPushButton>(window, "cmdPrizeCheck")->click();
        // 期号, 开奖号码, 中奖注数, 投注金额, 中奖金额 of the newest period, then the totals.
        QCOMPARE(cell(window, "gdPrize", 0, 0), QStringLiteral("2013060"));
        QCOMPARE(cell(window, "gdPrize", 0, 2), QStringLiteral("1"));
        QCOMPARE(cell(window, "gdPrize", 0, 4), QStringLiteral("100000"));
        QVERIFY(!find<QLabel>(window, "labPrizeNote")->text().isEmpty());
    }

    void aResultFileIsCheckedInsteadOfTheList() {
        const QString file = home_.filePath("bets.txt");
        QString error;
        // The file holds only the newest number, while the list holds 12345. A count of 1 at the
        // check below can therefore come only from the file.
        QVERIFY(filter::saveResultFile(file, {kNewestNumber}, "2013061", {}, &error));
        panel().results().setBets({12345});
        auto& window = open<TfrmPrize>("munPrize", "TfrmPrize");
        // Queued before the click, so the scripted file prompt answers with this path.
        Prompt::script::queueFileName(file);
        find<QPushButton>(window, "cmdPrizeOpenFile")->click();
        find<QPushButton>(window, "cmdPrizeCheck")->click();
        QCOMPARE(cell(window, "gdPrize", 0, 2), QStringLiteral("1"));
    }

    void nothingToCheckIsSaid() {
        auto& window = open<TfrmPrize>("munPrize", "TfrmPrize");
        find<QPushButton>(window, "cmdPrizeCheck")->click();
        // With no bets and no file, the check gives exactly one message and fills no rows.
        QCOMPARE(Prompt::script::takeMessages().size(), 1);
        QCOMPARE(rows(window, "gdPrize"), 0);
    }
};

QTEST_MAIN(TestSchemeWindows)
#include "tst_scheme_windows.moc"
