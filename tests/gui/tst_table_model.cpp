/*
 * Runs TableModel and ResultModel under QAbstractItemModelTester, which turns any breach of the
 * model rules into a QtTest failure. TableModel is checked for texts, backgrounds, foregrounds,
 * bold fonts, column widths and hidden columns. ResultModel is checked for the removal of rows by
 * index.
 */
#include "gui/filter/result_model.h"
#include "gui/widgets/table_model.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QFont>
#include <QTableView>
#include <QTest>

using namespace pentad::analysis;
using namespace pentad::gui;

class TestTableModel : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void showsTextsColoursAndColumns() {
        TableModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Each column gives a title, a width, an optional background and a visible flag. The third
        // column is hidden, and column 1's yellow applies to its cells that have no colour of
        // their own.
        Table table({{"期号", 60}, {"和值", 40, 0xFFFF00}, {"x", 10, std::nullopt, false}});
        for (int i = 0; i < 3000; ++i)
            table.setText(table.addRow(), 0, QString::number(2013001 + i));
        // A cell gives its text, background, foreground and bold flag, and these override the
        // column's colour.
        table.cell(1, 1) = Cell{"18", 0xFF0000, 0x0000FF, true};
        model.setTable(table);

        QCOMPARE(model.rowCount(), 3000);
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("和值"));
        QCOMPARE(model.data(model.index(2, 0), Qt::DisplayRole).toString(),
                 QStringLiteral("2013003"));
        QCOMPARE(model.data(model.index(1, 1), Qt::BackgroundRole).value<QBrush>().color(),
                 QColor(255, 0, 0));
        QCOMPARE(model.data(model.index(0, 1), Qt::BackgroundRole).value<QBrush>().color(),
                 QColor(255, 255, 0));
        QCOMPARE(model.data(model.index(1, 1), Qt::ForegroundRole).value<QBrush>().color(),
                 QColor(0, 0, 255));
        QVERIFY(model.data(model.index(1, 1), Qt::FontRole).value<QFont>().bold());
        // A cell with no colour from itself or its column gives an invalid QVariant, not a default
        // brush.
        QVERIFY(!model.data(model.index(0, 0), Qt::BackgroundRole).isValid());

        QTableView view;
        view.setModel(&model);
        applyColumns(&view, model.table());
        QVERIFY(view.columnWidth(0) >= 60); // never narrower than the table says
        // The width grows beyond the table's 60 if the period text needs more room.
        QVERIFY(view.columnWidth(0) >= view.fontMetrics().horizontalAdvance("2013001"));
        QVERIFY(view.isColumnHidden(2));
        QVERIFY(!view.isColumnHidden(1));
    }

    void resultModelKeepsItsRowsConsistent() {
        ResultModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setResults({{7, 0}, {12345, 1}, {99999, 2}});
        QCOMPARE(model.rowCount(), 3);
        // Column 1 shows the bet padded to five digits: 7 becomes "00007".
        QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("00007"));
        // removeBets takes row indices: removing row 1 drops 12345.
        model.removeBets({1});
        QCOMPARE(model.bets(), (std::vector<int>{7, 99999}));
        model.setResults({{1, 0}, {2, 0}, {3, 0}, {4, 0}});
        // Rows 3 and 0 are each removed once and 9 is ignored, which leaves the bets 2 and 3.
        model.removeBets({3, 0, 3, 9}); // any order, repeats and rows that are not there
        QCOMPARE(model.bets(), (std::vector<int>{2, 3}));
        model.setBets({});
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_MAIN(TestTableModel)
#include "tst_table_model.moc"
