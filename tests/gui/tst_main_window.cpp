/*
 * Checks the main window's start-up state, geometry persistence, period range selectors, panel
 * switching, menu enabling, import and draw entry, and how bad or damaged store files are
 * reported. Each test builds a fresh TfrmMain over a temporary data home, often filled first by
 * fillStore so the selectors and bet periods have known contents. Prompts run in scripted mode:
 * answers and file names are queued before the action that asks for them, and messages are taken
 * back afterwards and compared. Some checks count model resets of the basic grid's model to tell
 * whether a change rebuilt the current view.
 */
#include "core/store/draw_store.h"
#include "file_fixture.h"
#include "gui/app/tfrm_main.h"
#include "gui/panels/panel.h"
#include "gui/panels/panel_context.h"
#include "gui/widgets/prompt.h"
#include "gui_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace pentad;
using namespace pentad::gui;
using app::PanelCode;
using fixture::find;

// Lets PanelCode be a column type in the data-driven save and print test.
Q_DECLARE_METATYPE(pentad::app::PanelCode)

namespace {

// A data home whose store holds every period of the given years up to the given sequence.
void fillStore(const QString& home, const std::vector<std::pair<int, int>>& years) {
    store::DrawStore store;
    QVERIFY(store.open(app::DataPaths(home).drawsFile, nullptr));
    std::vector<store::Draw> draws;
    for (const auto& [year, last] : years)
        for (int seq = 1; seq <= last; ++seq)
            draws.push_back(store::makeDraw(year * 1000 + seq, seq));
    QVERIFY(store.insert(draws, nullptr));
}

// Reads the selected text of a named combo box, empty when nothing is selected.
QString comboText(QWidget& window, const QString& name) {
    return find<QComboBox>(window, name)->currentText();
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { Prompt::script::enable(); }
    void cleanup() { Prompt::script::takeMessages(); }

    void firstStartWithoutSettings() {
        QTemporaryDir home;
        TfrmMain window{app::DataPaths(home.path())};
        window.show();
        // With no settings file the window starts at (1, 1) with size 800 × 572, not maximised.
        QCOMPARE(window.pos(), QPoint(1, 1));
        QCOMPARE(window.size(), QSize(800, 572));
        QVERIFY(!window.isMaximized());
        QCOMPARE(window.windowTitle(), QStringLiteral("青禾巧选排列5"));
        QCOMPARE(find<QLabel>(window, "labZSPC")->text(), QStringLiteral("每页 60 期"));
        QCOMPARE(window.statusText(0), QStringLiteral("当前玩法：体彩排列5"));
        QVERIFY(window.statusText(2).contains(QStringLiteral("   星期")));
        QCOMPARE(window.currentPanel(), PanelCode::GridData);
        // The basic grid panel starts in front under view code 47.
        QCOMPARE(window.currentViewCode(), 47);
        // Starting creates the draw store file under Data even when no draws exist.
        QVERIFY(QFile::exists(home.filePath("Data/draws.db")));
        QVERIFY(Prompt::script::takeMessages().isEmpty());
        // Over an empty store the bet periods start at the year's first draw.
        const auto* items = find<QComboBox>(window, "cmbSItem");
        // Over an empty store, 50 bet periods are listed starting at the current year's first
        // draw, Y * 1000 + 1 for year Y.
        QCOMPARE(items->count(), 50);
        QCOMPARE(items->currentText(), QString::number(QDate::currentDate().year() * 1000 + 1));
        // With no draws, the range selectors have nothing selected.
        for (const char* name : {"cboFrom1", "cboTo1", "cboFrom8", "cboTo8"})
            QCOMPARE(find<QComboBox>(window, name)->currentIndex(), -1);
    }

    void sizeNeverBelowTheMinimum() {
        QTemporaryDir home;
        TfrmMain window{app::DataPaths(home.path())};
        window.show();
        window.resize(700, 600);
        // 800 × 572 is a floor: 700 is raised to 800 in width and 500 to 572 in height, while
        // larger values are kept.
        QCOMPARE(window.width(), 800);
        window.resize(900, 500);
        QCOMPARE(window.size(), QSize(900, 572));
    }

    void geometryRoundTripIncludingMaximised() {
        QTemporaryDir home;
        const app::DataPaths paths(home.path());
        {
            TfrmMain window{paths};
            window.show();
            window.move(40, 30);
            window.resize(1000, 700);
            // Closing the window writes its geometry to the settings file.
            window.close();
        }
        {
            app::AppSettings settings(paths.settingsFile);
            const auto g = settings.windowGeometry();
            // The stored rectangle matches the moved and resized window, with state 1 and the
            // per-page default 60 also written.
            QCOMPARE(QRect(g.left, g.top, g.width, g.height), QRect(40, 30, 1000, 700));
            QCOMPARE(g.state, 1);
            QCOMPARE(settings.futurePeriodsPerPage(), 60);
            TfrmMain window{paths};
            window.show();
            QCOMPARE(window.geometry().size(), QSize(1000, 700));
            window.showMaximized();
            QVERIFY(window.isMaximized());
            window.close();
            // Closing while maximised stores state 3 in the same settings file that settings
            // reads.
            QCOMPARE(settings.windowGeometry().state, 3);
        }
        TfrmMain window{paths};
        // The third window is already maximised before show, restored from state 3.
        QVERIFY(window.windowState() & Qt::WindowMaximized);
    }

    void selectorsAndBetPeriodsFollowTheStore() {
        QTemporaryDir home;
        // The store then holds 2012001 to 2012358, 2013001 to 2013358 and 2014001 to 2014100.
        fillStore(home.path(), {{2012, 358}, {2013, 358}, {2014, 100}});
        TfrmMain window{app::DataPaths(home.path())};
        // Pair 1 starts at 2013201, pair 3 at the start of the year before the newest, and pairs
        // 2, 4, 7 and 8 at the oldest period.
        QCOMPARE(comboText(window, "cboFrom1"), QStringLiteral("2013201"));
        QCOMPARE(comboText(window, "cboFrom3"), QStringLiteral("2013001"));
        for (const char* name : {"cboFrom2", "cboFrom4", "cboFrom7", "cboFrom8"})
            QCOMPARE(comboText(window, name), QStringLiteral("2012001"));
        for (const char* name : {"cboTo1", "cboTo2", "cboTo3", "cboTo4", "cboTo7", "cboTo8"})
            QCOMPARE(comboText(window, name), QStringLiteral("2014100"));
        const auto* items = find<QComboBox>(window, "cmbSItem");
        // Bet periods are the 50 that follow the newest draw, 2014101 to 2014150.
        QCOMPARE(items->itemText(0), QStringLiteral("2014101"));
        QCOMPARE(items->itemText(49), QStringLiteral("2014150"));
    }

    void rangeRulesAndWhatFollows() {
        QTemporaryDir home;
        fillStore(home.path(), {{2013, 300}});
        TfrmMain window{app::DataPaths(home.path())};
        window.show(); // builds the overview (view 47)
        // Each model reset of the basic grid counts as one rebuild of the current view.
        QSignalSpy builds(find<QTableView>(window, "tsGD")->model(),
                          &QAbstractItemModel::modelReset);

        // Pair 2: an end older than the start moves the start to the oldest period and
        // refreshes the current view.
        find<QComboBox>(window, "cboFrom2")->setCurrentIndex(100);
        // Index i is period 2013001 + i, so index 100 picks 2013101, and the change rebuilds the
        // view once.
        QCOMPARE(builds.count(), 1);
        // Index 50 is 2013051, older than the start 2013101, so the start falls back to 2013001.
        find<QComboBox>(window, "cboTo2")->setCurrentIndex(50);
        QCOMPARE(comboText(window, "cboFrom2"), QStringLiteral("2013001"));
        QCOMPARE(comboText(window, "cboTo2"), QStringLiteral("2013051"));
        QCOMPARE(builds.count(), 2);

        // Pair 4: a start after the end moves the end to the newest period.
        find<QComboBox>(window, "cboTo4")->setCurrentIndex(10);
        // Start 2013021 is after end 2013011, so the end moves to the newest period, 2013300.
        find<QComboBox>(window, "cboFrom4")->setCurrentIndex(20);
        QCOMPARE(comboText(window, "cboTo4"), QStringLiteral("2013300"));

        // Pair 3 brings the advanced panel to the front, pair 1 the basic panel.
        find<QComboBox>(window, "cboFrom3")->setCurrentIndex(5);
        QCOMPARE(window.currentPanel(), PanelCode::Ad);
        builds.clear();
        find<QComboBox>(window, "cboFrom1")->setCurrentIndex(5);
        QCOMPARE(window.currentPanel(), PanelCode::GridData);
        QCOMPARE(builds.count(), 1);

        // Pairs 7 and 8 only keep their order.
        builds.clear();
        find<QComboBox>(window, "cboTo7")->setCurrentIndex(3);
        // Index 299 is the newest period, 2013300; neither change rebuilds a view or switches
        // panels.
        find<QComboBox>(window, "cboFrom8")->setCurrentIndex(299);
        QCOMPARE(builds.count(), 0);
        QCOMPARE(window.currentPanel(), PanelCode::GridData);
        QCOMPARE(comboText(window, "cboTo8"), QStringLiteral("2013300"));
    }

    void panelSwitchesAndTheRangeText() {
        QTemporaryDir home;
        TfrmMain window{app::DataPaths(home.path())};
        window.show();
        const struct {
            const char* button;
            PanelCode panel;
            bool clears;
        } cases[] = {{"SBMissData", PanelCode::Miss, false},
                     {"SBSelect", PanelCode::Select, true},
                     {"SBCX", PanelCode::CX, false},
                     {"SBCool", PanelCode::Cool, true},
                     {"SBtnGraphData", PanelCode::GraphData, true},
                     {"SBFutureData", PanelCode::Future, true},
                     {"SBAdData", PanelCode::Ad, true},
                     {"SBtnGridData", PanelCode::GridData, true}};
        // Each case first sets the range text so the check shows whether that button's switch
        // cleared status field 1; only SBMissData and SBCX keep it.
        for (const auto& c : cases) {
            window.setStatusRangeText("2013001~2013300 共 300 期");
            QTest::mouseClick(find<QToolButton>(window, c.button), Qt::LeftButton);
            QCOMPARE(window.currentPanel(), c.panel);
            QCOMPARE(find<QStackedWidget>(window, "viewArea")->currentWidget(),
                     &window.panel(c.panel));
            QCOMPARE(window.statusText(1).isEmpty(), c.clears);
        }
    }

    void panelSwitchTakesTheCheckedViewRadio() {
        QTemporaryDir home;
        fillStore(home.path(), {{2013, 300}});
        TfrmMain window{app::DataPaths(home.path())};
        window.show();
        // Setting the radio without a click changes neither the view code nor the grid.
        find<QRadioButton>(window, "rdoGDKuaDu")->setChecked(true); // no click: nothing built
        QCOMPARE(window.currentViewCode(), 47);
        find<QAction>(window, "mnuSelect")->trigger();
        // Coming back to the basic panel takes the checked radio, so the view code becomes 66 and
        // column 6 is headed 最大码.
        find<QAction>(window, "mnuGD")->trigger();
        QCOMPARE(window.currentViewCode(), 66);
        const auto* grid = find<QTableView>(window, "tsGD");
        QCOMPARE(grid->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("最大码"));
        // Codes without a view do nothing.
        QSignalSpy builds(grid->model(), &QAbstractItemModel::modelReset);
        // Code 55 has no view, so a refresh resets no model.
        window.context().setCurrentViewCode(55);
        window.RefreshCurrentView(nullptr);
        QCOMPARE(builds.count(), 0);
    }

    void menuItemsAreEnabled() {
        QTemporaryDir home;
        TfrmMain window{app::DataPaths(home.path())};
        for (const char* name :
             {"mnuClose", "mnuGD", "mnuSelect", "munOpenResult", "mnuJiao", "mnuImport", "mnuAbout",
              "mnuInsert", "mnuChange", "mnuDataDown", "mnuSet", "mnuBeiTou"})
            QVERIFY2(find<QAction>(window, name)->isEnabled(), name);
        QCOMPARE(find<QToolButton>(window, "SBtnGridData")->toolTip(), QStringLiteral("表格分析"));
        QCOMPARE(find<QToolButton>(window, "SBCX")->text(), QStringLiteral("查  询"));
    }

    // "保存(&S)" and the print entries follow the panel in front.
    void saveAndPrintFollowThePanel_data() {
        QTest::addColumn<PanelCode>("panel");
        QTest::addColumn<QList<bool>>("enabled"); // mnuSave, mnuPrint, mnuPrintNow, mnuPrintAll
        QTest::newRow("basic analysis") << PanelCode::GridData << QList{true, true, true, true};
        QTest::newRow("omission") << PanelCode::Miss << QList{true, true, true, true};
        QTest::newRow("advanced") << PanelCode::Ad << QList{true, true, true, true};
        QTest::newRow("cold state") << PanelCode::Cool << QList{true, true, false, true};
        QTest::newRow("empty bet filter") << PanelCode::Select << QList{true, true, false, true};
        QTest::newRow("history query") << PanelCode::CX << QList{false, false, false, false};
    }
    void saveAndPrintFollowThePanel() {
        QFETCH(PanelCode, panel);
        QFETCH(QList<bool>, enabled);
        QTemporaryDir home;
        TfrmMain window{app::DataPaths(home.path())};
        window.showPanel(panel);
        // The enabled states are set when the menu is about to show, so the signal is emitted by
        // hand.
        Q_EMIT find<QMenu>(window, "mnuLottery")->aboutToShow();
        QList<bool> shown;
        for (const char* name : {"mnuSave", "mnuPrint", "mnuPrintNow", "mnuPrintAll"}) {
            QObject* item = find<QObject>(window, name);
            // An entry may be a submenu or an action, so its object is cast to whichever it is.
            shown << (qobject_cast<QMenu*>(item) ? qobject_cast<QMenu*>(item)->isEnabled()
                                                 : qobject_cast<QAction*>(item)->isEnabled());
        }
        QCOMPARE(shown, enabled);
    }

    void importFromTheMenuRefillsTheSelectors() {
        QTemporaryDir home;
        TfrmMain window{app::DataPaths(home.path())};
        const QString file = home.filePath("draws.csv");
        QFile csv(file);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("period,d1,d2,d3,d4,d5\n2013200,1,2,3,4,5\n2013201,5,4,3,2,1\n2013202,x\n");
        csv.close();
        Prompt::script::queueFileName(file);
        find<QAction>(window, "mnuImport")->trigger();
        const QStringList messages = Prompt::script::takeMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(
            messages[0].startsWith(QStringLiteral("导入完成：新增 2 期，跳过 0 期，拒绝 1 行")),
            qPrintable(messages[0]));
        QVERIFY(messages[0].contains(QStringLiteral("第 4 行")));
        // After import the selectors are refilled; with newest 2013201, both the start of pair 1
        // and the end of pair 4 read 2013201.
        QCOMPARE(comboText(window, "cboFrom1"), QStringLiteral("2013201"));
        QCOMPARE(comboText(window, "cboTo4"), QStringLiteral("2013201"));
    }

    void drawEntryFromTheMenuReloadsTheDraws() {
        QTemporaryDir home;
        fillStore(home.path(), {{2013, 300}});
        TfrmMain window{app::DataPaths(home.path())};
        window.show();
        // Index 100 picks 2013101 in the 2013001 to 2013300 store.
        find<QComboBox>(window, "cboFrom2")->setCurrentIndex(100);
        // The change page closed without a save leaves the ranges alone.
        fixture::withModalDialog(
            [&] { find<QAction>(window, "mnuChange")->trigger(); },
            [](QDialog& dialog) { QCOMPARE(dialog.windowTitle(), QStringLiteral("号码修改")); });
        // Closing the change dialog without saving leaves the chosen start in place.
        QCOMPARE(comboText(window, "cboFrom2"), QStringLiteral("2013101"));

        // A saved insert page: every range back to its default, the new period listed.
        fixture::withModalDialog([&] { find<QAction>(window, "mnuInsert")->trigger(); },
                                 [](QDialog& dialog) {
                                     auto* grid = find<QTableWidget>(dialog, "tsGrid1");
                                     // The insert dialog proposes the period after the newest,
                                     // 2013301.
                                     QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("2013301"));
                                     grid->item(0, 1)->setText("12345");
                                     QTest::mouseClick(find<QPushButton>(dialog, "cmdInOK"),
                                                       Qt::LeftButton);
                                 });
        QCOMPARE(Prompt::script::takeMessages(),
                 QStringList{"数据添加成功。您可以继续添加或按取消退出。"});
        // A saved insert resets ranges to their defaults, ends at the new newest period, and moves
        // bet periods to start after it.
        QCOMPARE(comboText(window, "cboFrom2"), QStringLiteral("2013001"));
        QCOMPARE(comboText(window, "cboTo1"), QStringLiteral("2013301"));
        QCOMPARE(find<QComboBox>(window, "cmbSItem")->itemText(0), QStringLiteral("2013302"));
    }

    void databaseThatIsNotOursIsReportedAndKept() {
        QTemporaryDir home;
        const app::DataPaths paths(home.path());
        // The data directory is created by hand so a file that is not a database can be put where
        // the store is expected.
        QDir().mkpath(paths.dataDir);
        QFile file(paths.drawsFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a database");
        file.close();
        TfrmMain window{paths};
        const QStringList messages = Prompt::script::takeMessages();
        QCOMPARE(messages.size(), 1);
        // One message names draws.db, the file keeps its bytes, and the selectors stay empty.
        QVERIFY(messages[0].contains(QStringLiteral("draws.db")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("not a database"));
        window.show();
        QCOMPARE(find<QComboBox>(window, "cboTo1")->count(), 0);
    }

    void aDamagedStoreOffersItsBackup() {
        // The same damage is met once declining and once accepting the restore offer.
        for (const bool restore : {false, true}) {
            QTemporaryDir home;
            const app::DataPaths paths(home.path());
            {
                store::DrawStore store;
                QVERIFY(store.open(paths.drawsFile, nullptr));
                QVERIFY(store.insert({store::makeDraw(2013001, 12345)}, nullptr));
                // Only the first draw appears after a restore, so the backup holds the store as it
                // was before this second insert.
                QVERIFY(store.insert({store::makeDraw(2013002, 54321)}, nullptr)); // backs up one
            }
            QVERIFY(damageSchemaPage(paths.drawsFile));
            const QByteArray damaged = fileBytes(paths.drawsFile);
            // The answer is queued before construction because the restore question is asked while
            // the window starts.
            Prompt::script::queueAnswer(restore);
            TfrmMain window{paths};
            const QStringList messages = Prompt::script::takeMessages();
            QVERIFY2(messages.value(0).contains(QStringLiteral("是否恢复备份？")),
                     qPrintable(messages.value(0)));
            if (restore) {
                // Restored, the store's newest period is 2013001.
                QCOMPARE(comboText(window, "cboTo1"), QStringLiteral("2013001"));
            } else {
                // Declined, the selectors stay empty and the damaged file is left exactly as it
                // was.
                QCOMPARE(find<QComboBox>(window, "cboTo1")->count(), 0);
                QCOMPARE(fileBytes(paths.drawsFile), damaged);
            }
        }
    }

    void missingIntersectionToolIsReported() {
        QTemporaryDir home;
        TfrmMain window{app::DataPaths(home.path())};
        // With no intersection tool present, the menu entry reports that with one message.
        find<QAction>(window, "mnuJiao")->trigger();
        const QStringList messages = Prompt::script::takeMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].startsWith(QStringLiteral("找不到交集运算程序")));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
