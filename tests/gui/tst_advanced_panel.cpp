/*
 * GUI tests of the advanced analysis panel over a store of 120 draws, written once into a
 * temporary home by initTestCase. Prompts are scripted, so messages are collected for checking
 * rather than shown. Tests build the panel in a PanelHarness or inside the full main window,
 * switch views through its radio buttons or the range combo, and check the grid model's rows,
 * columns and headings, the frozen period columns and the scroll positions. One test writes its
 * own store without 2013001 to see the message about an unchosen start.
 */
#include "core/analysis/table.h"
#include "draws_fixture.h"
#include "gui/analysis/advanced_panel.h"
#include "gui/app/tfrm_main.h"
#include "gui/panels/panel_context.h"
#include "gui/widgets/prompt.h"
#include "gui_fixture.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace pentad;
using namespace pentad::gui;
using fixture::find;

class TestAdvancedPanel : public QObject {
    Q_OBJECT

    QTemporaryDir home_;

    // The model may hold more columns than a view shows, so only the columns the grid leaves
    // unhidden are counted; view 112, for example, shows 12.
    static int shownColumns(QTableView* grid) {
        int shown = 0;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            shown += !grid->isColumnHidden(c);
        return shown;
    }

  private Q_SLOTS:
    // Scripted prompts must be on before any panel speaks; the 120 draws are shared by every test
    // that opens home_.
    void initTestCase() {
        Prompt::script::enable();
        QVERIFY(storeOfDraws(app::DataPaths(home_.path()).drawsFile, 120));
    }

    // Scrolled to its right end, the 52-column grid still shows 期号 and 奖号 at the left.
    void theWideGridKeepsThePeriodInSight() {
        fixture::PanelHarness<AdvancedPanel> h(home_.path());
        h.panel->resize(790, 440);
        h.panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.panel.get()));
        // The view is built after the panel is exposed so the scroll bars have real ranges.
        h.panel->buildView(111);
        QApplication::processEvents();
        auto* grid = find<QTableView>(*h.panel, "tsADGD");
        auto* frozen = find<QTableView>(*h.panel, "tsADGDFrozen");
        // Both bars go to their maximum: the checks below need columns 0 and 1 scrolled out of the
        // grid's viewport and the last row in sight.
        grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        QApplication::processEvents();
        QVERIFY(grid->horizontalScrollBar()->value() > 0);
        QVERIFY(grid->columnViewportPosition(0) < 0); // the grid itself scrolled them away
        QVERIFY(frozen->isVisible());
        // The frozen view is exactly two grid columns wide and shows only columns 0 and 1, hiding
        // column 2 onward.
        QCOMPARE(frozen->width(), grid->columnWidth(0) + grid->columnWidth(1));
        QCOMPARE(frozen->columnViewportPosition(0), 0);
        QVERIFY(frozen->isColumnHidden(2) && !frozen->isColumnHidden(1));
        QCOMPARE(frozen->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("奖号"));
        // The frozen rows follow the vertical scrolling: the last draw is in sight in both.
        const int last = grid->model()->rowCount() - 1;
        // The row just above each viewport's bottom edge must match in both views, which holds
        // only if the frozen view follows the grid's vertical scrolling.
        QCOMPARE(frozen->rowAt(frozen->viewport()->height() - 2),
                 grid->rowAt(grid->viewport()->height() - 2));
        QCOMPARE(grid->rowAt(grid->viewport()->height() - 2), last);
    }

    void switchesViews() {
        fixture::PanelHarness<AdvancedPanel> h(home_.path());
        auto* grid = find<QTableView>(*h.panel, "tsADGD");
        // The panel offers 14 views, with 111 checked at start.
        QCOMPARE(h.panel->viewCodes().size(), std::size_t(14));
        QCOMPARE(h.panel->checkedView(), std::optional(111));
        h.panel->buildView(111);
        QCOMPARE(grid->model()->rowCount(), 120);
        QCOMPARE(shownColumns(grid), 52);
        // Rows run oldest first: row 0 holds period 2013001.
        QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("2013001"));

        find<QRadioButton>(*h.panel, "rdoADZu")->click();
        QCOMPARE(h.context.currentViewCode(), 112);
        QCOMPARE(shownColumns(grid), 12);
        QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("  0 "));

        // Views are exclusive across the panel: checking 124 clears rdoADZu.
        find<QRadioButton>(*h.panel, "rdoADP3YC")->click();
        QCOMPARE(h.panel->checkedView(), std::optional(124));
        QVERIFY(!find<QRadioButton>(*h.panel, "rdoADZu")->isChecked());
        QCOMPARE(grid->model()->headerData(3, Qt::Horizontal).toString(),
                 QStringLiteral("上期排5"));
        // tableToSave offers the grid currently built, with the title of its save dialog.
        QCOMPARE(h.panel->tableToSave()->dialogTitle, QStringLiteral("保存高级分析表格"));
        QCOMPARE(h.panel->tableToSave()->table.rowCount(), 120);
    }

    // Switched to, the panel shows the newest draws at the bottom of its grid.
    void opensOnTheNewestDraws() {
        TfrmMain window{app::DataPaths(home_.path())};
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(find<QToolButton>(window, "SBAdData"), Qt::LeftButton);
        auto* grid = find<QTableView>(window, "tsADGD");
        QCOMPARE(grid->model()->rowCount(), 120);
        // A real scroll range is required, so a value at the maximum proves the grid scrolled to
        // the bottom rather than having nowhere to scroll.
        QVERIFY(grid->verticalScrollBar()->maximum() > 0);
        QCOMPARE(grid->verticalScrollBar()->value(), grid->verticalScrollBar()->maximum());
        // Row 119 is the newest of the 120 draws; its first cell must lie wholly inside the
        // viewport.
        const QRect newest = grid->visualRect(grid->model()->index(119, 0));
        QVERIFY(grid->viewport()->rect().contains(newest));
    }

    // A store without 2013001 leaves the start unchosen: the panel says so, as the basic
    // panel does, and shows the view's headings over no rows.
    void aStartNotChosenIsNamed() {
        QTemporaryDir home;
        {
            store::DrawStore store;
            QVERIFY(store.open(app::DataPaths(home.path()).drawsFile, nullptr));
            QVERIFY(store.insert({store::makeDraw(2014001, 12345), store::makeDraw(2014002, 54321)},
                                 nullptr));
        }
        fixture::PanelHarness<AdvancedPanel> h(home.path());
        // Messages raised while opening are dropped, so only buildView's remain to compare.
        Prompt::script::takeMessages();
        h.panel->buildView(111);
        QCOMPARE(Prompt::script::takeMessages(), QStringList{"请先选择起始期号。"});
        auto* grid = find<QTableView>(*h.panel, "tsADGD");
        QCOMPARE(grid->model()->rowCount(), 0);
        QCOMPARE(grid->model()->columnCount(), 52);
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("期号"));
        QCOMPARE(shownColumns(grid), 52);
    }

    void rebuildsOnARangeChange() {
        TfrmMain window{app::DataPaths(home_.path())};
        window.show();
        window.showPanel(app::PanelCode::Ad);
        QCOMPARE(window.currentViewCode(), 111);
        find<QRadioButton>(window, "rdoADKuaDu")->click();
        // A range change rebuilds the checked view: after choosing index 9 of cboTo3 the grid has
        // 10 rows and the view is 123.
        find<QComboBox>(window, "cboTo3")->setCurrentIndex(9);
        QCOMPARE(window.currentViewCode(), 123);
        auto* grid = find<QTableView>(window, "tsADGD");
        QCOMPARE(grid->model()->rowCount(), 10);
        QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("最大号"));
    }
};

QTEST_MAIN(TestAdvancedPanel)
#include "tst_advanced_panel.moc"
