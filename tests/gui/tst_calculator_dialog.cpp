/*
 * GUI tests of the doubling-bet calculator dialog. CalculatorFixture shows a fresh dialog and
 * wraps the steps the tests repeat: setting spin boxes and combo texts, clicking calculate and
 * collecting the scripted messages it raised, reading grid cells, and capturing a print preview's
 * pages through a RecordingPrinter. The tests check the figures of the default plan, which yield
 * lists each radio choice enables, plans that end early or cannot be worked out, limits on what
 * the combo edits take, and what each printed page says. cleanup takes any leftover messages so
 * that one test's prompts never reach the next test's calculate.
 */
#include "core/tools/bet_plan.h"
#include "gui/tools/tfrm_tou_zi.h"
#include "gui/widgets/prompt.h"
#include "gui_fixture.h"
#include "print/table_printout.h"
#include "recording_printer.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace pentad;
using namespace pentad::gui;
using fixture::find;

namespace {

struct CalculatorFixture {
    CalculatorFixture() { dialog.show(); }
    // Returns the cell's display text as the model gives it, leading spaces included.
    QString cell(int row, int column) {
        return grid().model()->index(row, column).data().toString();
    }
    QTableView& grid() { return *find<QTableView>(dialog, "tsGrid"); }
    void set(const char* name, int value) { find<QSpinBox>(dialog, name)->setValue(value); }
    void setText(const char* name, const QString& text) {
        find<QComboBox>(dialog, name)->setCurrentText(text);
    }
    // Returns, and clears, the messages the prompts raised while calculating; an empty list means
    // the plan was accepted.
    QStringList calculate() {
        QTest::mouseClick(find<QPushButton>(dialog, "cmdCaculate"), Qt::LeftButton);
        return Prompt::script::takeMessages();
    }
    // The texts of the printout "打印" previews, page by page.
    QList<QStringList> printedPages() {
        // withModalDialog clicks print and then hands over the modal preview; emitting
        // paintRequested with the recording printer makes the dialog paint the printout onto it,
        // so pages holds what the preview would show.
        QList<QStringList> pages;
        fixture::withModalDialog(
            [&] { QTest::mouseClick(find<QPushButton>(dialog, "cmdPrint"), Qt::LeftButton); },
            [&](QDialog& preview) {
                fixture::RecordingPrinter printer;
                auto* dialog = qobject_cast<QPrintPreviewDialog*>(&preview);
                QVERIFY(dialog);
                Q_EMIT dialog->paintRequested(&printer);
                pages = printer.pages();
            });
        return pages;
    }
    TfrmTouZi dialog{nullptr};
};

} // namespace

class TestCalculatorDialog : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { Prompt::script::enable(); }
    // Clearing messages after every test keeps each calculate's list limited to its own messages.
    void cleanup() { Prompt::script::takeMessages(); }

    void theDefaultPlan() {
        CalculatorFixture f;
        QCOMPARE(f.dialog.windowTitle(), QStringLiteral("倍投计算"));
        QCOMPARE(find<QComboBox>(f.dialog, "cmbCQS")->currentText(), QStringLiteral("20"));
        QCOMPARE(find<QComboBox>(f.dialog, "cmbCSY3")->currentText(), QStringLiteral("50"));
        QVERIFY(f.calculate().isEmpty());
        // The default 20 periods give 20 rows.
        QCOMPARE(f.grid().model()->rowCount(), 20);
        // The dialog formats these cells with a leading space, so the comparisons include it.
        QCOMPARE(f.cell(0, 1), QStringLiteral(" 1倍"));
        QCOMPARE(f.cell(0, 5), QStringLiteral(" 99960"));
        QCOMPARE(f.cell(0, 6), QStringLiteral(" 249900.00%"));
        QCOMPARE(f.cell(19, 3), QStringLiteral("800"));
        QCOMPARE(f.cell(19, 5), QStringLiteral(" 99200"));
        QVERIFY(f.grid().isColumnHidden(7));
        // The plan stays for the next showing.
        f.dialog.hide();
        f.dialog.show();
        QCOMPARE(f.grid().model()->rowCount(), 20);
    }

    void theYieldChoiceEnablesItsLists() {
        CalculatorFixture f;
        QVERIFY(find<QRadioButton>(f.dialog, "rdoSY1")->isChecked());
        QVERIFY(find<QComboBox>(f.dialog, "cmbCSY1")->isEnabled());
        QVERIFY(!find<QComboBox>(f.dialog, "cmbCSY2")->isEnabled());
        find<QRadioButton>(f.dialog, "rdoSY2")->click();
        QVERIFY(!find<QComboBox>(f.dialog, "cmbCSY1")->isEnabled());
        QVERIFY(find<QComboBox>(f.dialog, "cmbCSY2")->isEnabled());
        QVERIFY(find<QComboBox>(f.dialog, "cmbCSY3")->isEnabled());
    }

    void halvesOfFivePeriods() {
        // Five periods at 100% for the first half and 200% for the second: row 2 still shows 100%
        // and row 3 starts the 200% rows, at 12 times.
        CalculatorFixture f;
        f.setText("cmbCQS", "5");
        f.set("txtTZZS1", 10000);
        f.set("txtTZJJ1", 80000);
        find<QRadioButton>(f.dialog, "rdoSY2")->click();
        f.setText("cmbCSY2", "100");
        f.setText("cmbCSY3", "200");
        QVERIFY(f.calculate().isEmpty());
        QCOMPARE(f.grid().model()->rowCount(), 5);
        QCOMPARE(f.cell(2, 6), QStringLiteral(" 100.00%"));
        QCOMPARE(f.cell(3, 1), QStringLiteral(" 12倍"));
        QCOMPARE(f.cell(3, 6), QStringLiteral(" 200.00%"));
    }

    void plansThatEndEarly() {
        CalculatorFixture f;
        f.set("txtTZZS1", 10000);
        f.set("txtTZJJ1", 80000);
        f.setText("cmbCSY1", "500");
        // At 500% with 10000 bets and an 80000 prize no plan can be worked out: the message
        // appears and the grid keeps one empty row.
        QCOMPARE(f.calculate(), QStringList{"无法计算该方案，请重新输入计算条件。"});
        QCOMPARE(f.grid().model()->rowCount(), 1);
        QVERIFY(f.cell(0, 0).isEmpty());

        f.setText("cmbCQS", "30");
        f.setText("cmbCSY1", "200");
        // At 200% over 30 periods the plan passes the calculation limit: the grid keeps 30 rows,
        // the first filled and the last empty.
        QCOMPARE(f.calculate(), QStringList{"您已经超过了系统计算上限,该方案不太适合倍投。"});
        QCOMPARE(f.grid().model()->rowCount(), 30);
        QCOMPARE(f.cell(0, 0), QStringLiteral("1"));
        QVERIFY(f.cell(29, 0).isEmpty());
    }

    // The lists offer 1000 and 2000: an item chosen is taken whole, and typing takes as many
    // digits as the longest item has.
    void yieldsOfFourDigits_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("item");
        QTest::newRow("whole run 2000") << "cmbCSY1"
                                        << "2000";
        QTest::newRow("whole run 1000") << "cmbCSY1"
                                        << "1000";
        QTest::newRow("first half 2000") << "cmbCSY2"
                                         << "2000";
        QTest::newRow("second half 1000") << "cmbCSY3"
                                          << "1000";
    }
    void yieldsOfFourDigits() {
        QFETCH(QString, list);
        QFETCH(QString, item);
        CalculatorFixture f;
        auto* box = find<QComboBox>(f.dialog, list);
        box->setCurrentIndex(box->findText(item));
        QCOMPARE(box->currentText(), item);
        box->lineEdit()->selectAll();
        // With all selected, typing the item plus a fifth digit leaves the item alone: the extra 5
        // is not taken.
        QTest::keyClicks(box->lineEdit(), item + "5");
        QCOMPARE(box->currentText(), item);
    }

    void aPlanForTwoThousandPercent() {
        CalculatorFixture f;
        f.setText("cmbCQS", "10");
        f.set("txtTZZS1", 1000);
        auto* yield = find<QComboBox>(f.dialog, "cmbCSY1");
        yield->setCurrentIndex(yield->findText("2000"));
        QVERIFY(f.calculate().isEmpty());
        // Ten periods of 1000 bets at 2000%: the last row reaches 87 times and a yield of
        // 2011.65%.
        QCOMPARE(f.cell(9, 1), QStringLiteral(" 87倍"));
        QCOMPARE(f.cell(9, 6), QStringLiteral(" 2011.65%"));
    }

    void missingInputs_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("halves");
        QTest::addColumn<QString>("message");
        QTest::newRow("periods") << "cmbCQS" << false << "请输入投注的期数。";
        QTest::newRow("whole yield") << "cmbCSY1" << false << "请输入预期收益率。";
        QTest::newRow("second half") << "cmbCSY3" << true << "请输入预期收益率。";
    }
    void missingInputs() {
        QFETCH(QString, list);
        QFETCH(bool, halves);
        QFETCH(QString, message);
        CalculatorFixture f;
        // The second-half list is enabled only after rdoSY2 is clicked.
        if (halves)
            find<QRadioButton>(f.dialog, "rdoSY2")->click();
        find<QComboBox>(f.dialog, list)->setCurrentText(QString());
        QCOMPARE(f.calculate(), QStringList{message});
        // A missing input leaves the grid with no rows.
        QCOMPARE(f.grid().model()->rowCount(), 0);
    }

    void listsTakeDigitsOnly() {
        CalculatorFixture f;
        QLineEdit* periods = find<QComboBox>(f.dialog, "cmbCQS")->lineEdit();
        periods->selectAll();
        QTest::keyClicks(periods, "a1b2c3d4");
        // Letters are refused and the 4 does not fit, so only 123 stays.
        QCOMPARE(periods->text(), QStringLiteral("123"));
    }

    // A plan that stopped early prints the periods planned, with the calculator's own foot.
    void printsThePeriodsPlanned() {
        CalculatorFixture f;
        f.setText("cmbCQS", "30");
        f.set("txtTZZS1", 10000);
        f.set("txtTZJJ1", 80000);
        f.setText("cmbCSY1", "200");
        f.calculate();
        tools::BetPlanInput input;
        input.periods = 30;
        input.bets = 10000;
        input.prize = 80000;
        input.percent = 200;
        // The same input is computed directly to learn how many rows the dialog planned before
        // stopping.
        const auto planned = static_cast<int>(tools::computeBetPlan(input).rows.size());
        QVERIFY(planned > 0 && planned < 30);
        const QList<QStringList> pages = f.printedPages();
        QStringList texts;
        for (const QStringList& page : pages)
            texts << page;
        const QString printed = texts.join(u'|');
        // The record count printed is the planned number, never the 30 periods asked for.
        QVERIFY2(printed.contains(QStringLiteral("%1条记录").arg(planned)), qPrintable(printed));
        QVERIFY(!printed.contains(QStringLiteral("30条记录")));
        // Texts are joined with |, so a lone planned + 1 would mean a row number past the last
        // planned row.
        QVERIFY(!printed.contains(QStringLiteral("|%1|").arg(planned + 1)));
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        // Every page carries the calculator's own foot, a print date and Page:n, and none of the
        // other foot texts.
        for (const QStringList& page : pages) {
            const QString texts = page.join(u'|');
            QVERIFY2(texts.contains(QStringLiteral("打印日期:") + today), qPrintable(texts));
            QVERIFY(texts.contains(QStringLiteral("Page:%1").arg(pages.indexOf(page) + 1)));
            QVERIFY(!texts.contains(QStringLiteral("打印时间:")));
            QVERIFY(!texts.contains(QStringLiteral("页码:")));
        }
    }

    void printsThroughAPreview() {
        CalculatorFixture f;
        f.calculate();
        bool previewed = false;
        fixture::withModalDialog(
            [&] { QTest::mouseClick(find<QPushButton>(f.dialog, "cmdPrint"), Qt::LeftButton); },
            [&](QDialog& dialog) { previewed = qobject_cast<QPrintPreviewDialog*>(&dialog); });
        QVERIFY(previewed);

        // Separately, the default plan's table is painted to a PDF file and the file must begin
        // with the PDF header.
        QTemporaryDir dir;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("plan.pdf"));
        pentad::print::paintTable(printer, tools::betPlanTable(tools::computeBetPlan({})),
                                  "倍投计算");
        QFile pdf(dir.filePath("plan.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF"));
    }
};

QTEST_MAIN(TestCalculatorDialog)
#include "tst_calculator_dialog.moc"
