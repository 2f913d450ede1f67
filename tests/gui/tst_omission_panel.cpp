/*
 * Tests the omission panel, reached as PanelCode::Miss or through a PanelHarness. initTestCase
 * writes 120 draws once into the shared home_, and every test reads that same store. The tests
 * check the view codes and row counts after switching views, that a chosen sort survives a view
 * change, that a heading click matches the sort menu, that sorting stays within each block, how
 * the period range combos correct each other, and the CSV that saving writes. Saving answers its
 * file dialog through a name queued with Prompt::script.
 */
#include "draws_fixture.h"
#include "gui/analysis/omission_panel.h"
#include "gui/app/tfrm_main.h"
#include "gui/widgets/prompt.h"
#include "gui_fixture.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace pentad;
using namespace pentad::gui;
using fixture::find;

class TestOmissionPanel : public QObject {
    Q_OBJECT

    QTemporaryDir home_;

    // Display text of one cell, read through the model, so it matches what the grid shows.
    static QString text(QTableView* grid, int row, int column) {
        return grid->model()->index(row, column).data().toString();
    }

  private Q_SLOTS:
    void initTestCase() {
        Prompt::script::enable();
        // 120 draws give the range 2013001~2013120 that the status bar reports.
        QVERIFY(storeOfDraws(app::DataPaths(home_.path()).drawsFile, 120));
    }

    void switchesViewsAndKeepsTheSort() {
        TfrmMain window{app::DataPaths(home_.path())};
        window.show();
        window.showPanel(app::PanelCode::Miss);
        auto* grid = find<QTableView>(window, "tsYL");
        QCOMPARE(window.currentViewCode(), 68);
        // 55 rows: block titles sit at rows 0, 11, 22, 33 and 44, so there are five blocks of one
        // title and ten rows each.
        QCOMPARE(grid->model()->rowCount(), 55);
        QCOMPARE(window.statusText(1), QStringLiteral("2013001~2013120 共 120 期"));
        // Six menu entries, popMnuYL0 to popMnuYL5; the fifth is the maximum-omission sort.
        QCOMPARE(find<QMenu>(window, "popMnuYL")->actions().size(), 6);
        QCOMPARE(find<QMenu>(window, "popMnuYL")->actions()[4]->text(),
                 QStringLiteral("按最大遗漏排序(&S)"));

        // Page 3 is a group of its own: its radio unchecks page 1.
        find<QRadioButton>(window, "rdoYLKuaDu")->click();
        QCOMPARE(window.currentViewCode(), 100);
        QVERIFY(!find<QRadioButton>(window, "rdoYLD1")->isChecked());
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("跨度"));
        QCOMPARE(text(grid, 0, 0), QStringLiteral("0"));

        // 本期遗漏 descending, kept for the next view.
        find<QAction>(window, "popMnuYL4")->trigger();
        // Compares each adjacent pair in column 8 as integers; an empty grid or a single row
        // counts as descending.
        const auto currentDescending = [&] {
            for (int row = 1; row < grid->model()->rowCount(); ++row)
                if (text(grid, row - 1, 8).toInt() < text(grid, row, 8).toInt())
                    return false;
            return true;
        };
        QVERIFY(currentDescending());
        // Switching view after the sort must keep column 8 descending.
        find<QRadioButton>(window, "rdoYLZ1")->click();
        QCOMPARE(window.currentViewCode(), 70);
        QVERIFY(currentDescending());

        // popMnuYL0 restores the default order, in which the first ten rows read 0 to 9.
        find<QAction>(window, "popMnuYL0")->trigger();
        for (int row = 0; row < 10; ++row)
            QCOMPARE(text(grid, row, 0), QString::number(row));
    }

    // A heading click sorts as the menu item of its column; a second click restores the
    // default order, and the two columns without a sort leave the rows as they are.
    void aHeadingClickSortsAsTheMenu_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("menuItem");
        // Two columns share popMnuYL1, so either heading gives the same order as that item.
        QTest::newRow("出现次数") << 1 << "popMnuYL1";
        QTest::newRow("出现概率") << 2 << "popMnuYL1";
        QTest::newRow("理论概率") << 3 << "popMnuYL2";
        QTest::newRow("概率偏差") << 4 << "popMnuYL3";
        QTest::newRow("最大遗漏") << 6 << "popMnuYL5";
        QTest::newRow("本期遗漏") << 8 << "popMnuYL4";
        // An empty menu item marks a column with no sort: its click must leave the rows and the
        // default sort kind alone.
        QTest::newRow("平均遗漏: no sort") << 5 << "";
        QTest::newRow("上次遗漏: no sort") << 7 << "";
    }
    void aHeadingClickSortsAsTheMenu() {
        QFETCH(int, column);
        QFETCH(QString, menuItem);
        fixture::PanelHarness<OmissionPanel> h(home_.path());
        h.panel->buildView(70);
        auto* grid = find<QTableView>(*h.panel, "tsYL");
        // A row signature from columns 0, 1 and 8, enough to see any change of order.
        const auto rows = [grid] {
            QStringList texts;
            for (int row = 0; row < grid->model()->rowCount(); ++row)
                texts << text(grid, row, 0) + text(grid, row, 1) + text(grid, row, 8);
            return texts;
        };
        const QStringList byDefault = rows();
        QStringList byMenu = byDefault;
        // The menu's order is recorded as the expected result, then the default is restored so the
        // heading click starts from it.
        if (!menuItem.isEmpty()) {
            find<QAction>(*h.panel, menuItem)->trigger();
            byMenu = rows();
            find<QAction>(*h.panel, "popMnuYL0")->trigger();
        }
        QVERIFY(find<QLabel>(*h.panel, "labYLSort")->text().contains(QStringLiteral("单击")));

        auto* heading = grid->horizontalHeader();
        // 5 pixels into the column's section, halfway down the heading, so the click lands on that
        // column.
        const QPoint at(heading->sectionViewportPosition(column) + 5, heading->height() / 2);
        QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(rows(), byMenu);
        // Only sortable columns show the indicator.
        QCOMPARE(heading->isSortIndicatorShown(), !menuItem.isEmpty());
        // A second click on the same heading goes back to the default order and hides the
        // indicator.
        QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(rows(), byDefault);
        QCOMPARE(h.panel->sortKind(), analysis::YLSortKind::Default);
        QVERIFY(!heading->isSortIndicatorShown());
    }

    void sortsInsideBlocksAndRebuildsOnARangeChange() {
        TfrmMain window{app::DataPaths(home_.path())};
        window.show();
        window.showPanel(app::PanelCode::Miss);
        auto* grid = find<QTableView>(window, "tsYL");
        find<QAction>(window, "popMnuYL1")->trigger();
        // After sorting, each title row still has an empty column 1, so rows were sorted inside
        // their blocks and never crossed a title.
        for (int title : {0, 11, 22, 33, 44})
            QVERIFY(text(grid, title, 1).isEmpty());
        QCOMPARE(text(grid, 11, 0), QStringLiteral("千 位"));

        // An end before the start moves the start to the oldest period.
        auto* from = find<QComboBox>(window, "cboFrom4");
        auto* to = find<QComboBox>(window, "cboTo4");
        // Index 99 is period 2013100, so 2013100 through 2013120 is 21 periods.
        from->setCurrentIndex(99);
        QCOMPARE(window.statusText(1), QStringLiteral("2013100~2013120 共 21 期"));
        // Index 9 (2013010) falls before the start, so the start moves to index 0 and the range
        // becomes ten periods.
        to->setCurrentIndex(9);
        QCOMPARE(from->currentIndex(), 0);
        QCOMPARE(window.statusText(1), QStringLiteral("2013001~2013010 共 10 期"));
        // The rebuilt grid keeps the column 1 sort chosen earlier.
        QCOMPARE(text(grid, 1, 1).toInt() >= text(grid, 2, 1).toInt(), true);
    }

    void savesTheShownTable() {
        TfrmMain window{app::DataPaths(home_.path())};
        window.show();
        window.showPanel(app::PanelCode::Miss);
        const QString path = home_.filePath("yl");
        // Answers the save dialog; ".csv" is appended to the name given.
        Prompt::script::queueFileName(path);
        find<QAction>(window, "mnuSave")->trigger();
        QFile file(path + ".csv");
        QVERIFY(file.open(QIODevice::ReadOnly));
        // 56 line ends, one more than the 55 grid rows.
        QCOMPARE(file.readAll().count("\r\n"), 56);
    }
};

QTEST_MAIN(TestOmissionPanel)
#include "tst_omission_panel.moc"
