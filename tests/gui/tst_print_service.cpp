/*
 * Tests saving and printing panels through savePanel, printPanel, printTarget and printFileName.
 * The local ChartPanel offers only a picture, while AdvancedPanel and FilterPanel offer tables.
 * File names are answered through queued Prompt::script names. Saved files are checked by their
 * leading bytes, line counts or exact contents. initTestCase writes 120 draws once into the shared
 * home_, so the grids have 120 periods.
 */
#include "draws_fixture.h"
#include "gui/analysis/advanced_panel.h"
#include "gui/filter/filter_panel.h"
#include "gui/filter/result_model.h"
#include "gui/panels/panel_print.h"
#include "gui/panels/panel_save.h"
#include "gui/widgets/prompt.h"
#include "gui/widgets/table_print.h"
#include "gui_fixture.h"
#include "print/pdf_file.h"

#include <QDate>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace pentad;
using namespace pentad::gui;
using fixture::find;

namespace {

// A panel whose only output is a chart, as the trend panel's.
class ChartPanel : public Panel {
  public:
    ChartPanel(PanelContext& context, QWidget* parent) : Panel(context, parent) {
        // A fixed size lets the saved picture be checked as 200 × 100.
        chart_.setFixedSize(200, 100);
        chart_.setText(QStringLiteral("走势"));
    }
    app::PanelCode code() const override { return app::PanelCode::Future; }
    // Returning a chart here is what makes offersSave true for a panel without a table.
    std::optional<ChartToSave> chartToSave() const override {
        return ChartToSave{chart_, QStringLiteral("保存走势图")};
    }

  private:
    QLabel chart_;
};

// The first bytes of a file, or an empty array if it can't be opened, which then fails the
// comparison.
QByteArray head(const QString& path, int bytes) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

} // namespace

class TestPrintService : public QObject {
    Q_OBJECT

    QTemporaryDir home_;

  private Q_SLOTS:
    void initTestCase() {
        Prompt::script::enable();
        QVERIFY(storeOfDraws(app::DataPaths(home_.path()).drawsFile, 120));
    }

    void savesAChartAsAPicture_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("magic");
        // A name without an extension gets ".bmp"; a ".png" name is kept and picks that format.
        QTest::newRow("no extension gets .bmp") << "trend"
                                                << "trend.bmp" << QByteArray("BM");
        QTest::newRow("a .png name") << "trend.png"
                                     << "trend.png" << QByteArray("\x89PNG");
    }
    void savesAChartAsAPicture() {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QFETCH(QByteArray, magic);
        fixture::PanelHarness<ChartPanel> h(home_.path());
        QVERIFY(h.panel->offersSave());
        Prompt::script::queueFileName(home_.filePath(chosen));
        savePanel(nullptr, *h.panel);
        // The format is judged by the file's leading bytes, not its name.
        QCOMPARE(head(home_.filePath(written), magic.size()), magic);
        QCOMPARE(QImage(home_.filePath(written)).size(), QSize(200, 100));
        QVERIFY(Prompt::script::takeMessages().isEmpty());
    }

    // 组选码号 hides the columns of the other views: the file holds the 12 shown.
    void savesTheShownColumnsOfAnAdvancedView() {
        fixture::PanelHarness<AdvancedPanel> h(home_.path());
        find<QRadioButton>(*h.panel, "rdoADZu")->click();
        Prompt::script::queueFileName(home_.filePath("zu"));
        savePanel(nullptr, *h.panel);
        QFile file(home_.filePath("zu.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray heading = file.readLine();
        // Each quoted field ends in a quote and a comma, as in "\"1\",\"00042\","; twelve such
        // pairs mean twelve columns.
        QCOMPARE(heading.count("\","), 12);
        // One line per stored draw after the heading.
        QCOMPARE(file.readAll().count("\r\n"), 120);
    }

    void printsTheVisibleRowsOrAll() {
        fixture::PanelHarness<AdvancedPanel> h(home_.path());
        // The height limits how many rows are visible.
        h.panel->resize(900, 400);
        h.panel->show();
        find<QRadioButton>(*h.panel, "rdoADZu")->click();
        auto* grid = find<QTableView>(*h.panel, "tsADGD");
        // Row 50 at the top makes period 2013051 the first visible row, since rows start at
        // 2013001.
        grid->scrollTo(grid->model()->index(50, 0), QAbstractItemView::PositionAtTop);
        const auto visible = std::get<TablePrint>(*h.panel->printTarget(PrintScope::VisibleArea));
        // Only the rows visible in 400 pixels, fewer than 30.
        QVERIFY(visible.table.rowCount() > 0 && visible.table.rowCount() < 30);
        QCOMPARE(visible.table.cell(0, 0).text, QStringLiteral("2013051"));
        QCOMPARE(visible.title, QStringLiteral("组选码号"));
        const auto all = std::get<TablePrint>(*h.panel->printTarget(PrintScope::AllRecords));
        QCOMPARE(all.table.rowCount(), 120);

        // Without a printer the preview offers a PDF file named by panel, view and day.
        bool previewed = false;
        QString offered;
        fixture::withModalDialog(
            [&] {
                printPanel(nullptr, *h.panel, PrintScope::AllRecords, QStringLiteral("高级分析"));
            },
            [&](QDialog& dialog) {
                auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
                previewed = preview;
                // The PDF name is checked only when the preview's printer writes PDF; otherwise
                // offered stays empty and passes.
                if (preview && preview->printer()->outputFormat() == QPrinter::PdfFormat)
                    offered = preview->printer()->outputFileName();
            });
        QVERIFY(previewed);
        // Panel title, view title and today's date, joined by underscores.
        const QString name = QStringLiteral("高级分析_组选码号_") +
                             QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) +
                             QStringLiteral(".pdf");
        QVERIFY2(offered.isEmpty() || offered.endsWith(QLatin1Char('/') + name),
                 qPrintable(offered));
    }

    void printFileNames_data() {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("name");
        QTest::newRow("panel and view") << "走势分析"
                                        << "和值走势"
                                        << "走势分析_和值走势_20261213.pdf";
        // Spaces are removed from both parts.
        QTest::newRow("spaces go") << "查  询"
                                   << " 条件 查询 "
                                   << "查询_条件查询_20261213.pdf";
        // With no view the middle part and its underscore are left out.
        QTest::newRow("no view") << "打印预览"
                                 << ""
                                 << "打印预览_20261213.pdf";
        // A slash becomes an underscore.
        QTest::newRow("slashes") << "统计分析"
                                 << "万/千"
                                 << "统计分析_万_千_20261213.pdf";
    }
    void printFileNames() {
        QFETCH(QString, panel);
        QFETCH(QString, view);
        QFETCH(QString, name);
        QCOMPARE(printFileName(panel, view, QDate(2026, 12, 13)), name);
    }

    void anEmptyFilterResultIsNeitherSavedNorPrinted() {
        fixture::PanelHarness<FilterPanel> h(home_.path());
        QVERIFY(h.panel->offersSave());
        // An empty result gives no print target, yet offersSave is still true, so saving reaches
        // the notice.
        QVERIFY(!h.panel->printTarget(PrintScope::VisibleArea));
        savePanel(nullptr, *h.panel);
        printPanel(nullptr, *h.panel, PrintScope::AllRecords, QStringLiteral("投注过滤"));
        const QString notice = QStringLiteral("您还没有投注或是投注结果为0注。");
        // Saving and printing each give the same notice once.
        QCOMPARE(Prompt::script::takeMessages(), QStringList({notice, notice}));
    }

    void printsFilterResultsFiveToARow() {
        fixture::PanelHarness<FilterPanel> h(home_.path());
        h.panel->results().setBets({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        QVERIFY(!h.panel->emptyNotice());
        const auto print = std::get<TablePrint>(*h.panel->printTarget(PrintScope::AllRecords));
        // Twelve bets at five to a row take three rows (5, 5, 2); two more rows follow, the last
        // holding the total label in column 3.
        QCOMPARE(print.table.rowCount(), 5);
        QCOMPARE(print.table.cell(2, 0).text, QStringLiteral("第  3 组"));
        QCOMPARE(print.table.cell(4, 3).text, QStringLiteral("共计："));

        const QString pdf = home_.filePath("bets.pdf");
        QString error;
        QVERIFY2(print::saveTablePdf(print.table, print.title, pdf, &error), qPrintable(error));
        // The written file starts with the PDF header.
        QCOMPARE(head(pdf, 5), QByteArray("%PDF-"));
    }

    void savesTheFilterResultsAsTheGridShowsThem() {
        fixture::PanelHarness<FilterPanel> h(home_.path());
        h.panel->results().setBets({42, 12345});
        Prompt::script::queueFileName(home_.filePath("bets"));
        savePanel(nullptr, *h.panel);
        QFile file(home_.filePath("bets.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The heading bytes are compared as written. Each row holds a running number and the bet
        // padded to five digits, 42 as 00042; every field is quoted and followed by a comma, and
        // lines end in CR LF.
        QCOMPARE(file.readAll(), QByteArray("\"\xd0\xf2\xba\xc5\",\"\xba\xc5\xc2\xeb\",\r\n"
                                            "\"1\",\"00042\",\r\n\"2\",\"12345\",\r\n"));
    }
};

// The .moc include is needed because this Q_OBJECT class is declared in the .cpp.
QTEST_MAIN(TestPrintService)
#include "tst_print_service.moc"
