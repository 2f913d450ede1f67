/*
 * Drives the ledger feature of the main window end to end through its widgets, over a temporary
 * data home that LedgerHome fills with draws up to 2014010. Each test lists bets in the filter
 * panel or loads them from a result file, records them through the modal add dialog, then opens
 * the ledger window from the menu and checks its grid, totals, chart and compare note. Prompts are
 * scripted: answers and file names are queued first, and each shown message is taken back with
 * takeMessages and compared, so the order of queueing, acting and taking matters.
 */
#include "core/store/draw_store.h"
#include "file_fixture.h"
#include "gui/app/tfrm_main.h"
#include "gui/chart/chart_view.h"
#include "gui/ledger/ledger_window.h"
#include "gui/widgets/prompt.h"
#include "gui_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace pentad;
using namespace pentad::gui;
using fixture::find;

namespace {

// A data home whose store holds 2013201 (where the basic view starts) and 2014001 .. 2014010,
// and the main window over it once started.
struct LedgerHome {
    // Draw numbers are seq * 1111, so period 2014005 draws 5555, which the late-record test
    // expects to see as 05555.
    LedgerHome() {
        // The store is a local, so it is closed when the constructor ends, before start() lets the
        // window open the same file.
        store::DrawStore store;
        std::vector<store::Draw> draws = {store::makeDraw(2013201, 99999)};
        for (int seq = 1; seq <= 10; ++seq)
            draws.push_back(store::makeDraw(2014000 + seq, seq * 1111));
        // A failed open or insert stops the whole run, since QVERIFY's plain return would only
        // leave the constructor and let the test go on over an empty store.
        if (!store.open(paths.drawsFile, nullptr) || !store.insert(draws, nullptr))
            qFatal("no store");
    }
    // The window is built only here, so a test can first write files such as a result file or a
    // damaged ledger into the home and have the window see them at start.
    TfrmMain& start() {
        window = std::make_unique<TfrmMain>(paths);
        window->show();
        return *window;
    }

    // Member order matters: dir is built before paths, which takes its path, and window is
    // destroyed first, before dir removes the files it still uses.
    QTemporaryDir dir;
    app::DataPaths paths{dir.path()};
    std::unique_ptr<TfrmMain> window;
};

// Reads the display text of one cell from the model behind the named table view, wherever it sits
// under window.
QString cell(QWidget& window, const char* grid, int row, int column) {
    return find<QTableView>(window, grid)->model()->index(row, column).data().toString();
}

// The bet filter listing 00000-00009: 万千百十 at 0, 投注.
void listTenBets(TfrmMain& window) {
    window.showPanel(app::PanelCode::Select);
    for (const char* pad : {"txtSW", "txtSQ", "txtSB", "txtSS"})
        find<QLineEdit>(window, pad)->setText("0");
    QTest::mouseClick(find<QPushButton>(window, "cmdSelect"), Qt::LeftButton);
    QCOMPARE(find<QLabel>(window, "labSCount")->text(), QStringLiteral("10"));
}

// 记入投注记录 with the dialog's inputs set by `fill`, then 记入.
void recordTheGrid(TfrmMain& window, const std::function<void(QDialog&)>& fill) {
    // The first lambda opens the modal add dialog, the second fills it and presses its OK button.
    fixture::withModalDialog(
        [&] { QTest::mouseClick(find<QPushButton>(window, "cmdLedgerAdd"), Qt::LeftButton); },
        [&](QDialog& dialog) {
            fill(dialog);
            QTest::mouseClick(find<QPushButton>(dialog, "cmdLedgerAddOk"), Qt::LeftButton);
        });
}

TfrmLedger& openLedgerWindow(TfrmMain& window) {
    // The ledger window is then looked up by object name among the main window's children.
    find<QAction>(window, "mnuLedger")->trigger();
    return *find<TfrmLedger>(window, "TfrmLedger");
}

} // namespace

class TestLedgerWindow : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Prompts are switched to scripted mode once, so their texts are collected for takeMessages
    // and answers come from the queue.
    void initTestCase() { Prompt::script::enable(); }
    // Draining leftover messages keeps one test's prompts out of the next test's comparisons.
    void cleanup() { Prompt::script::takeMessages(); }

    // The grid recorded for the next period, the draw entered in the entry dialog: the record
    // in the window is settled.
    void aRecordedGridIsSettledWhenTheDrawIsEntered() {
        LedgerHome home;
        TfrmMain& window = home.start();
        listTenBets(window);
        recordTheGrid(window, [](QDialog& dialog) {
            // With 2014010 the newest draw, the dialog proposes the next period, 2014011, and a
            // default scheme name.
            QCOMPARE(find<QComboBox>(dialog, "cmbLedgerPeriod")->currentText(),
                     QStringLiteral("2014011"));
            QCOMPARE(find<QLineEdit>(dialog, "txtLedgerName")->text(),
                     QStringLiteral("未命名方案"));
            find<QSpinBox>(dialog, "txtLedgerMultiple")->setValue(3);
            // 10 bets at multiple 3 make 30 stakes; the label shows 60, so each stake is 2 here.
            QCOMPARE(find<QLabel>(dialog, "labLedgerStake")->text(),
                     QStringLiteral("10 注 × 3 倍，60 元"));
        });
        QCOMPARE(
            Prompt::script::takeMessages(),
            QStringList{"已记入投注记录：第 2014011 期，方案“未命名方案”，10 注 × 3 倍，投注金额 "
                        "60 元。"});

        TfrmLedger& ledger = openLedgerWindow(window);
        QVERIFY(ledger.isVisible());
        QCOMPARE(cell(ledger, "gdLedger", 0, 1), QStringLiteral("2014011"));
        // Column 6 shows the pending mark until a draw for 2014011 exists.
        QCOMPARE(cell(ledger, "gdLedger", 0, 6), QStringLiteral("待开奖"));

        fixture::withModalDialog([&] { find<QAction>(window, "mnuInsert")->trigger(); },
                                 [](QDialog& dialog) {
                                     auto* grid = find<QTableWidget>(dialog, "tsGrid1");
                                     // The entry dialog's first row proposes 2014011, the same
                                     // period the record waits on.
                                     QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("2014011"));
                                     grid->item(0, 1)->setText("00007");
                                     QTest::mouseClick(find<QPushButton>(dialog, "cmdInOK"),
                                                       Qt::LeftButton);
                                 });
        QCOMPARE(Prompt::script::takeMessages(),
                 QStringList{"数据添加成功。您可以继续添加或按取消退出。"});
        // Columns 6 to 9 show the drawn number, 3, the prize 300000 and the result 300000 − 60 =
        // 299940.
        const QStringList settled = {"00007", "3", "300000", "299940"};
        for (int c = 0; c < settled.size(); ++c)
            QCOMPARE(cell(ledger, "gdLedger", 0, 6 + c), settled[c]);
        QCOMPARE(find<QLabel>(ledger, "labLedgerTotals")->text(),
                 QStringLiteral("共 1 条记录（待开奖 0 条）：投注金额 60 元，奖金 300000 元，"
                                "已开奖盈亏 299940 元"));
        // The ledger chart carries a single point for the one settled record, at its result
        // 299940.
        const chart::Chart& chart = find<ChartView>(ledger, "chartLedger")->shown();
        QCOMPARE(chart.series.front().points.size(), std::size_t(1));
        QCOMPARE(chart.series.front().points.front().y, 299940.0);
    }

    // A drawn period is refused and the dialog stays; ticked 补录, it is recorded as such.
    void aDrawnPeriodTakesLate() {
        LedgerHome home;
        TfrmMain& window = home.start();
        listTenBets(window);
        recordTheGrid(window, [](QDialog& dialog) {
            find<QComboBox>(dialog, "cmbLedgerPeriod")->setCurrentText("2014005");
            // OK is pressed inside fill while the period is already drawn, and the dialog must
            // stay open; after fill returns, withModalDialog-side code presses OK again with the
            // late box ticked.
            QTest::mouseClick(find<QPushButton>(dialog, "cmdLedgerAddOk"), Qt::LeftButton);
            QVERIFY(dialog.isVisible());
            find<QCheckBox>(dialog, "chkLedgerLate")->setChecked(true);
        });
        const QStringList messages = Prompt::script::takeMessages();
        // One message for the refusal and one for the late record, which is settled at once
        // against draw 05555 with no winning bets.
        QCOMPARE(messages.size(), 2);
        QVERIFY(messages[0].startsWith(QStringLiteral("第 2014005 期已经开奖（开奖号码 05555）")));
        QVERIFY2(messages[1].endsWith(
                     QStringLiteral("（补录）；开奖号码 05555，中奖 0 注，奖金 0 元。")),
                 qPrintable(messages[1]));
        TfrmLedger& ledger = openLedgerWindow(window);
        QCOMPARE(cell(ledger, "gdLedger", 0, 10), QStringLiteral("补录"));
    }

    // A record's bets and scheme open in the bet filter, each after asking; deleting asks too;
    // 回测对照 compares the scheme's records with its backtest.
    void aRecordOpensInTheFilterAndGoes() {
        LedgerHome home;
        TfrmMain& window = home.start();
        listTenBets(window);
        recordTheGrid(window, [](QDialog& dialog) {
            // Period 2014010 is already drawn, so the late box is ticked to let the record
            // through.
            find<QLineEdit>(dialog, "txtLedgerName")->setText(QStringLiteral("十码"));
            find<QComboBox>(dialog, "cmbLedgerPeriod")->setCurrentText("2014010");
            find<QCheckBox>(dialog, "chkLedgerLate")->setChecked(true);
        });
        // The filter is then cleared and 3 random bets listed, so the count label can show whether
        // opening the record's bets replaced them.
        QTest::mouseClick(find<QPushButton>(window, "cmdClear"), Qt::LeftButton);
        find<QSpinBox>(window, "txtSRandomC")->setValue(3);
        QTest::mouseClick(find<QPushButton>(window, "cmdRandom"), Qt::LeftButton);
        Prompt::script::takeMessages();

        TfrmLedger& ledger = openLedgerWindow(window);
        // Row 0 is made current because the open, compare and delete commands act on the selected
        // record.
        find<QTableView>(ledger, "gdLedger")
            ->setCurrentIndex(find<QTableView>(ledger, "gdLedger")->model()->index(0, 0));
        // Only the first prompt is answered no: the first open leaves the 3 random bets, while the
        // unqueued second prompt lets the record's 10 bets replace them.
        Prompt::script::queueAnswer(false);
        ledger.cmdLedgerOpenBetsClick();
        QCOMPARE(find<QLabel>(window, "labSCount")->text(), QStringLiteral("3"));
        ledger.cmdLedgerOpenBetsClick();
        QCOMPARE(find<QLabel>(window, "labSCount")->text(), QStringLiteral("10"));
        ledger.cmdLedgerOpenSchemeClick();
        // Opening the scheme brings back the filter settings saved with the record, so txtSS reads
        // 0 again.
        QCOMPARE(find<QLineEdit>(window, "txtSS")->text(), QStringLiteral("0"));
        QCOMPARE(
            Prompt::script::takeMessages(),
            (QStringList{"当前的投注结果将被替换，是否继续？", "当前的投注结果将被替换，是否继续？",
                         "该操作会清除当前的过滤设置，是否继续？"}));

        ledger.cmdLedgerCompareClick();
        QVERIFY2(find<QLabel>(ledger, "labLedgerCompareNote")
                     ->text()
                     .startsWith(QStringLiteral("方案“十码”：对照 1 条记录，0 条不一致。")),
                 qPrintable(find<QLabel>(ledger, "labLedgerCompareNote")->text()));
        // The compare grid row lists 10 for the scheme's one record.
        QCOMPARE(cell(ledger, "gdLedgerCompare", 0, 3), QStringLiteral("10"));

        Prompt::script::queueAnswer(false);
        ledger.cmdLedgerDeleteClick();
        // The declined delete leaves two rows, the record and the totals row.
        QCOMPARE(find<QTableView>(ledger, "gdLedger")->model()->rowCount(), 2);
        ledger.cmdLedgerDeleteClick();
        QCOMPARE(find<QTableView>(ledger, "gdLedger")->model()->rowCount(), 1); // the totals
        QCOMPARE(Prompt::script::takeMessages().size(), 2);
    }

    // The prize check window records the bets of a result file under the file's name.
    void thePrizeWindowRecordsAResultFile() {
        LedgerHome home;
        // The result file's base name, without .txt, becomes the proposed scheme name.
        const QString file = home.dir.filePath("周末.txt");
        // Two bets at multiple 1 give 2 stakes, which the record message shows as 4.
        QVERIFY(writeBytes(file, "00001\r\n00002\r\n"));
        TfrmMain& window = home.start();
        window.showPanel(app::PanelCode::Select);
        find<QAction>(window, "munPrize")->trigger();
        QDialog& prize = *find<QDialog>(window, "TfrmPrize");
        // The file name is queued before the click that asks for it.
        Prompt::script::queueFileName(file);
        QTest::mouseClick(find<QPushButton>(prize, "cmdPrizeOpenFile"), Qt::LeftButton);
        fixture::withModalDialog(
            [&] {
                QTest::mouseClick(find<QPushButton>(prize, "cmdPrizeLedgerAdd"), Qt::LeftButton);
            },
            [](QDialog& dialog) {
                QCOMPARE(find<QLineEdit>(dialog, "txtLedgerName")->text(), QStringLiteral("周末"));
                QTest::mouseClick(find<QPushButton>(dialog, "cmdLedgerAddOk"), Qt::LeftButton);
            });
        QCOMPARE(
            Prompt::script::takeMessages(),
            QStringList{"已记入投注记录：第 2014011 期，方案“周末”，2 注 × 1 倍，投注金额 4 元。"});
        TfrmLedger& ledger = openLedgerWindow(window);
        QCOMPARE(cell(ledger, "gdLedger", 0, 2), QStringLiteral("周末"));
        ledger.cmdLedgerCompareClick();
        // A record taken from a file carries no saved filter conditions, so the compare note says
        // so instead of comparing.
        QVERIFY(find<QLabel>(ledger, "labLedgerCompareNote")
                    ->text()
                    .contains(QStringLiteral("没有保存过滤条件")));
    }

    // A damaged ledger is told about once and left as it was; draws and filter go on.
    void aDamagedLedgerStopsNothingElse() {
        LedgerHome home;
        const app::DataPaths& paths = home.paths;
        // The ledger file holds bytes that are not a ledger before the window starts.
        QVERIFY(writeBytes(paths.ledgerFile, "not a ledger"));
        TfrmMain& window = home.start();
        QStringList messages = Prompt::script::takeMessages();
        // The damage is reported once at start, naming the file path.
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].contains(paths.ledgerFile));
        QVERIFY(messages[0].endsWith(QStringLiteral("投注记录暂不可用，程序的其他功能不受影响。")));
        listTenBets(window);
        fixture::withModalDialog(
            [&] { find<QAction>(window, "mnuInsert")->trigger(); },
            [](QDialog& dialog) {
                // Draw entry still works while the ledger is unusable.
                find<QTableWidget>(dialog, "tsGrid1")->item(0, 1)->setText("7");
                QTest::mouseClick(find<QPushButton>(dialog, "cmdInOK"), Qt::LeftButton);
            });
        QCOMPARE(Prompt::script::takeMessages(),
                 QStringList{"数据添加成功。您可以继续添加或按取消退出。"});
        find<QAction>(window, "mnuLedger")->trigger();
        // Opening the ledger then builds no ledger window and shows one more message instead.
        QVERIFY(!window.findChild<TfrmLedger*>());
        QCOMPARE(Prompt::script::takeMessages().size(), 1);
        // The damaged file is left byte for byte as it was.
        QCOMPARE(fileBytes(paths.ledgerFile), QByteArray("not a ledger"));
    }
};

QTEST_MAIN(TestLedgerWindow)
#include "tst_ledger_window.moc"
