/*
 * Tests the query panel against one store of ten draws, written once under a temporary home. The
 * periods run 2013001 to 2013010; draws 3 and 7 get the number 99999 and the rest get their
 * sequence number. Each test builds its own PanelHarness over that home, finds widgets by object
 * name, clicks and types into them, then reads the result table tsCX and the summary label labCX1.
 * Prompt's script mode is switched on in initTestCase, before any panel exists.
 */
#include "gui/analysis/query_panel.h"
#include "gui/widgets/prompt.h"
#include "gui_fixture.h"

#include "core/store/draw_store.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace pentad;
using namespace pentad::gui;
using fixture::find;

class TestQueryPanel : public QObject {
    Q_OBJECT

    QTemporaryDir home_;

    // Reads the display text at row and column of the result grid tsCX; a cell beyond the rows
    // gives an invalid index, whose data converts to an empty string.
    static QString cell(QueryPanel& panel, int row, int column) {
        return find<QTableView>(panel, "tsCX")->model()->index(row, column).data().toString();
    }

  private Q_SLOTS:
    void initTestCase() {
        Prompt::script::enable();
        store::DrawStore store;
        std::vector<store::Draw> draws;
        // 99999 has digit sum 45 and no other number stored here comes near it, so a sum-45 query
        // matches exactly 2013003 and 2013007.
        for (int seq = 1; seq <= 10; ++seq)
            draws.push_back(store::makeDraw(2013000 + seq, seq == 3 || seq == 7 ? 99999 : seq));
        // The draws file under home_ is the one each PanelHarness below is given; if opening or
        // inserting fails, the whole test case fails.
        QVERIFY(store.open(app::DataPaths(home_.path()).drawsFile, nullptr) &&
                store.insert(draws, nullptr));
    }

    void aConditionIsEditedOnlyWhileTicked() {
        fixture::PanelHarness<QueryPanel> h(home_.path());
        auto* field = find<QLineEdit>(*h.panel, "txtCXSum");
        // An unticked condition disables both its text field and its setting button.
        QVERIFY(!field->isEnabled() && !find<QPushButton>(*h.panel, "cmdCXSum")->isEnabled());
        find<QCheckBox>(*h.panel, "chkCXSum")->click();
        QVERIFY(field->isEnabled());
        // Ticking a condition leaves the relation on rdoCXGX1.
        QVERIFY(find<QRadioButton>(*h.panel, "rdoCXGX1")->isChecked());

        // The query names its sum dialog "和值设置", not the filter's "和值设定".
        QString title;
        // withModalDialog runs the first callable to open the dialog, then calls the second with
        // the dialog once it is up; only the title is read before it closes.
        fixture::withModalDialog([&] { find<QPushButton>(*h.panel, "cmdCXSum")->click(); },
                                 [&](QDialog& dialog) { title = dialog.windowTitle(); });
        QCOMPARE(title, QStringLiteral("和值设置"));
        QVERIFY(field->text().isEmpty()); // 取消 writes nothing
    }

    void listsTheMatchingDraws() {
        fixture::PanelHarness<QueryPanel> h(home_.path());
        find<QCheckBox>(*h.panel, "chkCXSum")->click();
        // The entry asks for sum 45 over all five places, which here only 99999 reaches.
        find<QLineEdit>(*h.panel, "txtCXSum")->setText(QStringLiteral("54321|45;"));
        find<QPushButton>(*h.panel, "cmdCX")->click();
        // The matches are 2013003 and 2013007, in period order.
        QCOMPARE(find<QTableView>(*h.panel, "tsCX")->model()->rowCount(), 2);
        QCOMPARE(cell(*h.panel, 0, 0), QStringLiteral("2013003"));
        QCOMPARE(cell(*h.panel, 1, 2), QStringLiteral("3"));
        QCOMPARE(cell(*h.panel, 1, 3), QStringLiteral("00006"));
        // 2 of 10 draws gives 20.00%. The last match is 2013007, and 2013008, 2013009 and 2013010
        // follow it, so the current miss is 3.
        QCOMPARE(find<QLabel>(*h.panel, "labCX1")->text(),
                 QStringLiteral("满足条件的奖号：\n1个\n理论概率：0.0%\n\n开奖10期\n该类出现2期\n"
                                "出现概率：20.00%\n偏差：20.00%\n\n最大遗漏：3\n目前遗漏：3"));
        // After this query, the panel offers neither a table to save nor a print target for all
        // records.
        QVERIFY(!h.panel->tableToSave() && !h.panel->printTarget(PrintScope::AllRecords));

        // The range narrows the draws; 并集 with a condition never met keeps the matches.
        find<QComboBox>(*h.panel, "cboFrom8")->setCurrentText(QStringLiteral("2013005"));
        // From 2013005 onward, only 2013007 meets the sum. A second condition that no draw meets,
        // under the default relation, leaves 0 rows. Switching to rdoCXGX2 brings the one sum
        // match back.
        find<QCheckBox>(*h.panel, "chkCXJOShu")->click();
        find<QLineEdit>(*h.panel, "txtCXJOShu")->setText(QStringLiteral("54321|6;"));
        find<QPushButton>(*h.panel, "cmdCX")->click();
        QCOMPARE(find<QTableView>(*h.panel, "tsCX")->model()->rowCount(), 0);
        find<QRadioButton>(*h.panel, "rdoCXGX2")->click();
        find<QPushButton>(*h.panel, "cmdCX")->click();
        QCOMPARE(find<QTableView>(*h.panel, "tsCX")->model()->rowCount(), 1);
        QCOMPARE(cell(*h.panel, 0, 2), QStringLiteral("2"));
    }

    // Typed digits jump to the period they name; the list opens at most 20 rows high.
    void typingAPeriodJumpsToIt() {
        fixture::PanelHarness<QueryPanel> h(home_.path());
        auto* from = find<QComboBox>(*h.panel, "cboFrom8");
        // The period list opens at most 20 rows high.
        QCOMPARE(from->maxVisibleItems(), 20);
        from->setCurrentIndex(0);
        QTest::keyClicks(from, "2013007");
        QCOMPARE(from->currentText(), QStringLiteral("2013007"));
        // Waiting more than three keyboard intervals ends the typed prefix, so "10" is matched on
        // its own and not appended to "2013007".
        QTest::qWait(QApplication::keyboardInputInterval() * 3 + 50); // a pause starts anew
        QTest::keyClicks(from, "10");
        QCOMPARE(from->currentText(), QStringLiteral("2013010"));
        QTest::qWait(QApplication::keyboardInputInterval() * 3 + 50);
        QTest::keyClicks(from, "008"); // part of a period
        QCOMPARE(from->currentText(), QStringLiteral("2013008"));
    }

    // At the smallest window the summary scrolls; the conditions and the period selectors
    // keep the height they need before and after a query.
    void theSummaryScrollsAtTheSmallestWindow() {
        fixture::PanelHarness<QueryPanel> h(home_.path());
        // 790 × 440 is the smallest window size.
        h.panel->resize(790, 440);
        h.panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.panel.get()));
        // These heights are recorded before the query and must be unchanged after it.
        const QStringList kept = {"chkCXSum", "txtCXDXShu", "cboFrom8", "cboTo8", "cmdCX"};
        QList<int> before;
        for (const QString& name : kept)
            before << find<QWidget>(*h.panel, name)->height();
        find<QCheckBox>(*h.panel, "chkCXSum")->click();
        find<QLineEdit>(*h.panel, "txtCXSum")->setText(QStringLiteral("54321|45;"));
        find<QPushButton>(*h.panel, "cmdCX")->click();
        // processEvents lets the layout settle after the query, before the heights are read.
        QApplication::processEvents();
        for (int i = 0; i < kept.size(); ++i) {
            QWidget* w = find<QWidget>(*h.panel, kept[i]);
            QCOMPARE(w->height(), before[i]);
            QVERIFY2(w->height() >= w->minimumSizeHint().height(), qPrintable(kept[i]));
        }
        auto* label = find<QLabel>(*h.panel, "labCX1");
        // The summary label is laid out at no less than its full text height.
        QVERIFY(label->height() >= label->sizeHint().height());
    }
};

QTEST_MAIN(TestQueryPanel)
#include "tst_query_panel.moc"
