/*
 * Drives ColdPanel through fixture::PanelHarness over a temporary data home, which initTestCase
 * fills once with 60 draws, and reads the panel's refusals back through Prompt::script. Each test
 * builds its own harness, so control states never carry over from one test to the next. One test
 * checks the default conditions and the empty ten-column grid. The other clicks cmdCSBegin with a
 * cleared threshold, a valid one, every condition off and a text that is not a number, and checks
 * the message list and the grid's row count after each click.
 */
#include "draws_fixture.h"
#include "gui/analysis/cold_panel.h"
#include "gui/widgets/prompt.h"
#include "gui_fixture.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace pentad;
using namespace pentad::gui;
using fixture::find;

class TestColdPanel : public QObject {
    Q_OBJECT

    QTemporaryDir home_;

  private Q_SLOTS:
    // Enabled before any panel exists, so every message a panel prompts can be read back with
    // takeMessages instead of being lost.
    void initTestCase() {
        Prompt::script::enable();
        QVERIFY(storeOfDraws(app::DataPaths(home_.path()).drawsFile, 60));
    }

    void startsWithTheDefaultConditions() {
        fixture::PanelHarness<ColdPanel> h(home_.path());
        ColdPanel& panel = *h.panel;
        QVERIFY(find<QCheckBox>(panel, "chkCoolIF1")->isChecked());
        QVERIFY(!find<QCheckBox>(panel, "chkCoolIF2")->isChecked());
        QVERIFY(!find<QLineEdit>(panel, "txtCoolIF2")->isEnabled());
        QCOMPARE(find<QLineEdit>(panel, "txtCoolIF2")->text(), QStringLiteral("0.80"));
        QCOMPARE(find<QLineEdit>(panel, "txtCoolIF3")->text(), QStringLiteral("0.8"));
        QCOMPARE(find<QLineEdit>(panel, "txtCoolIF4")->maxLength(), 5);
        auto* grid = find<QTableView>(panel, "tsCoolGD");
        QCOMPARE(grid->model()->rowCount(), 0);
        QCOMPARE(grid->model()->columnCount(), 10);
    }

    void refusesAThresholdThenSearches() {
        fixture::PanelHarness<ColdPanel> h(home_.path());
        ColdPanel& panel = *h.panel;
        auto* grid = find<QTableView>(panel, "tsCoolGD");
        auto* threshold = find<QLineEdit>(panel, "txtCoolIF3");
        // With the third threshold empty, the search is refused with exactly one message and the
        // grid keeps its zero rows.
        threshold->clear();
        QTest::mouseClick(find<QPushButton>(panel, "cmdCSBegin"), Qt::LeftButton);
        QCOMPARE(Prompt::script::takeMessages(),
                 QStringList{QStringLiteral("请正确的输入过滤条件三。")});
        QCOMPARE(grid->model()->rowCount(), 0);

        QTest::keyClicks(threshold, QStringLiteral("0.8"));
        QTest::mouseClick(find<QPushButton>(panel, "cmdCSBegin"), Qt::LeftButton);
        QVERIFY(Prompt::script::takeMessages().isEmpty());
        QVERIFY(grid->model()->rowCount() > 0);

        // Nothing ticked lists every value; a text that is not a number is refused.
        for (const char* name : {"chkCoolIF1", "chkCoolIF3", "chkCoolIF4"})
            find<QCheckBox>(panel, name)->setChecked(false);
        QTest::mouseClick(find<QPushButton>(panel, "cmdCSBegin"), Qt::LeftButton);
        // All four conditions are now off (the second was already off by default), so every value
        // of the 60-draw store is listed: 198 rows.
        QCOMPARE(grid->model()->rowCount(), 198);
        find<QCheckBox>(panel, "chkCoolIF4")->setChecked(true);
        find<QLineEdit>(panel, "txtCoolIF4")->setText(QStringLiteral("abc"));
        QTest::mouseClick(find<QPushButton>(panel, "cmdCSBegin"), Qt::LeftButton);
        QCOMPARE(Prompt::script::takeMessages(),
                 QStringList{QStringLiteral("“abc”不是有效的数值。")});
        // A refused search leaves the earlier result in place rather than clearing the grid.
        QCOMPARE(grid->model()->rowCount(), 198);
        QCOMPARE(panel.tableToSave()->dialogTitle, QStringLiteral("保存冷态查询表格"));
    }
};

QTEST_MAIN(TestColdPanel)
#include "tst_cold_panel.moc"
