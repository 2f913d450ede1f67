/*
 * GUI tests of the basic analysis panel, run inside the main window over a store of 300 draws from
 * 2013101 to 2013400 filled once by initTestCase. Each test opens a fresh window on that same
 * home, then clicks report radio buttons, position checkboxes, the step spin box and refresh, and
 * checks the view code, the grid's rows and headings, and which controls are enabled. Prompts are
 * scripted: messages are taken for comparison, and the saving test queues a file name and an
 * answer before triggering the menu action.
 */
#include "core/store/draw_store.h"
#include "gui/app/tfrm_main.h"
#include "gui/widgets/prompt.h"
#include "gui_fixture.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace pentad;
using namespace pentad::gui;
using fixture::find;

class TestBasicAnalysisPanel : public QObject {
    Q_OBJECT

    QTemporaryDir home_;

    // 300 draws of 2013 from 2013101: the default range 2013201.. holds 200 of them.
    void fillStore() {
        store::DrawStore store;
        QVERIFY(store.open(app::DataPaths(home_.path()).drawsFile, nullptr));
        std::vector<store::Draw> draws;
        for (int seq = 101; seq <= 400; ++seq)
            draws.push_back(store::makeDraw(2013000 + seq, seq * 37 % 100000));
        QVERIFY(store.insert(draws, nullptr));
    }

    static QString heading(QTableView* grid, int column) {
        return grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }

  private Q_SLOTS:
    void initTestCase() {
        Prompt::script::enable();
        fillStore();
    }

    void opensOnTheOverview() {
        TfrmMain window{app::DataPaths(home_.path())};
        window.show();
        auto* grid = find<QTableView>(window, "tsGD");
        QCOMPARE(window.currentViewCode(), 47);
        QCOMPARE(grid->model()->rowCount(), 200);
        QCOMPARE(heading(grid, 6), QStringLiteral("和值"));
        // Row 199 is the last of 200 rows and holds the newest period, 2013400.
        const QModelIndex newest = grid->model()->index(199, 0);
        QCOMPARE(newest.data().toString(), QStringLiteral("2013400"));
        // In the overview the position checkboxes and refresh are disabled; the size and type
        // report enables them.
        QVERIFY(!find<QCheckBox>(window, "chkGDNo1")->isEnabled());
        QVERIFY(!find<QPushButton>(window, "cmdGDRefresh")->isEnabled());
        QVERIFY(Prompt::script::takeMessages().isEmpty());
    }

    void switchingReportsPositionsAndStep() {
        TfrmMain window{app::DataPaths(home_.path())};
        window.show();
        auto* grid = find<QTableView>(window, "tsGD");
        QTest::mouseClick(find<QRadioButton>(window, "rdoGDDaXiao"), Qt::LeftButton);
        QCOMPARE(window.currentViewCode(), 49);
        QCOMPARE(heading(grid, 6), QStringLiteral(" 大小 类型 "));
        // View 49 hides column 12 of the grid.
        QVERIFY(grid->isColumnHidden(12));
        QVERIFY(find<QCheckBox>(window, "chkGDNo1")->isEnabled());

        // Two positions: the type column shows two symbols; step 20 leaves 10 rows.
        for (const char* name : {"chkGDNo3", "chkGDNo4", "chkGDNo5"})
            find<QCheckBox>(window, name)->setChecked(false);
        // Positions 1 and 2 stay checked; a step of 20 over 200 draws leaves 200 / 20 = 10 rows
        // after refresh.
        find<QSpinBox>(window, "txtGDNext")->setValue(20);
        QTest::mouseClick(find<QPushButton>(window, "cmdGDRefresh"), Qt::LeftButton);
        QCOMPARE(grid->model()->rowCount(), 10);
        // The type cell holds one symbol per chosen position, so two.
        QCOMPARE(grid->model()->index(0, 6).data().toString().size(), 2);

        // One position is refused and the table stays.
        find<QCheckBox>(window, "chkGDNo2")->setChecked(false);
        // With a single position left, switching report is refused: the message appears and the
        // view code and headings stay at 49.
        QTest::mouseClick(find<QRadioButton>(window, "rdoGDKuaDu"), Qt::LeftButton);
        QCOMPARE(Prompt::script::takeMessages(),
                 QStringList{QStringLiteral("至少要选择两个位进行分析。")});
        QCOMPARE(window.currentViewCode(), 49);
        QCOMPARE(heading(grid, 6), QStringLiteral(" 大小 类型 "));
    }

    void pagesAreSeparateGroups() {
        TfrmMain window{app::DataPaths(home_.path())};
        window.show();
        auto* remainders = find<QRadioButton>(window, "rdoGDCNY");
        auto* overview = find<QRadioButton>(window, "rdoZongHe");
        remainders->click();
        QVERIFY(remainders->isChecked());
        QVERIFY(!overview->isChecked());
        QCOMPARE(window.currentViewCode(), 67);
        auto* lgc = find<QRadioButton>(window, "rdoGDLGC");
        lgc->click();
        QVERIFY(lgc->isChecked());
        QVERIFY(!remainders->isChecked());
        // A panel switch rebuilds the checked report.
        window.showPanel(app::PanelCode::Select);
        // Switching panels away and back rebuilds the report checked, view 57, whose grid has 199
        // rows.
        window.showPanel(app::PanelCode::GridData);
        QCOMPARE(window.currentViewCode(), 57);
        QCOMPARE(find<QTableView>(window, "tsGD")->model()->rowCount(), 199);
    }

    void savesTheGrid() {
        TfrmMain window{app::DataPaths(home_.path())};
        window.show();
        // The queued name has no extension; the saved file is found at that name plus .csv.
        const QString path = home_.filePath("basic");
        Prompt::script::queueFileName(path);
        find<QAction>(window, "mnuSave")->trigger();
        QFile file(path + ".csv");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file opens with two quoted, comma-separated headings, compared here as raw bytes.
        QVERIFY(bytes.startsWith("\"\xc6\xda\xba\xc5\",\"\xcd\xf2\","));
        // 201 line ends: one for the heading row and one for each of the 200 data rows.
        QCOMPARE(bytes.count("\r\n"), 201);
        // An existing file is replaced only when the user agrees.
        Prompt::script::queueFileName(path + ".csv");
        // A "no" is queued for the question about replacing the existing file.
        Prompt::script::queueAnswer(false);
        find<QTableView>(window, "tsGD"); // unchanged grid
        // Shrinking the file to 3 bytes lets the size check tell a file left alone from one
        // written again.
        QFile::resize(path + ".csv", 3);
        find<QAction>(window, "mnuSave")->trigger();
        QCOMPARE(QFileInfo(path + ".csv").size(), 3);
        QCOMPARE(Prompt::script::takeMessages(),
                 QStringList{QStringLiteral("该文件已经存在，是否替换该文件？")});
    }
};

QTEST_MAIN(TestBasicAnalysisPanel)
#include "tst_basic_analysis_panel.moc"
