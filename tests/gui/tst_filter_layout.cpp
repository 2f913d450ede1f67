// The bet filter's pages at the smallest and an ordinary window size: nothing scrolls
// sideways, a page's columns line up across its group boxes, and a tall window shows many
// condition rows at once.

#include "core/filter/catalogue.h"
#include "gui/app/tfrm_main.h"
#include "gui/widgets/prompt.h"
#include "gui_fixture.h"

#include <QCheckBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using namespace pentad;
using namespace pentad::gui;
using fixture::find;

// Opens the main window at two sizes and walks every filter page, checking for sideways scrolling,
// column alignment and how many condition rows are visible.
class TestFilterLayout : public QObject {
    Q_OBJECT

    // The enable boxes of the page's conditions and their 容错 boxes, by group box.
    static std::vector<const filter::ConditionSpec*> rowsOf(int page) {
        // Only conditions with an enable box count as rows. Pages are numbered from 1, as
        // Catalogue::page takes them.
        std::vector<const filter::ConditionSpec*> rows;
        for (const filter::GroupBoxSpec* box : filter::Catalogue::instance().page(page))
            for (const filter::ConditionSpec& row : box->conditions)
                if (!row.enableBox.isEmpty())
                    rows.push_back(&row);
        return rows;
    }

  private Q_SLOTS:
    void initTestCase() { Prompt::script::enable(); }

    void pagesFitTheWindow_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("minimumRowsShown");
        // The small window only has to show one row per page; the ordinary one must show at least
        // twelve.
        QTest::newRow("800 x 572") << QSize(800, 572) << 1;
        QTest::newRow("1280 x 800") << QSize(1280, 800) << 12;
    }
    void pagesFitTheWindow() {
        QFETCH(QSize, size);
        QFETCH(int, minimumRowsShown);
        QTemporaryDir home;
        // The window uses data paths under a temporary home, so no real settings or files are read
        // or written.
        TfrmMain window{app::DataPaths(home.path())};
        window.resize(size);
        window.show();
        // Waiting for exposure makes the geometry real before anything is measured.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showPanel(app::PanelCode::Select);
        auto* pages = find<QTabWidget>(window, "RzPageControl1");
        for (int page = 1; page <= filter::kPageCount; ++page) {
            pages->setCurrentIndex(page - 1);
            // Processing events lets the newly shown page lay itself out before it is measured.
            QCoreApplication::processEvents();
            auto* scroll = qobject_cast<QScrollArea*>(pages->currentWidget());
            QVERIFY(scroll);
            // A horizontal scroll maximum of 0 means nothing scrolls sideways. The tab text names
            // the failing page.
            QVERIFY2(scroll->horizontalScrollBar()->maximum() == 0,
                     qPrintable(pages->tabText(page - 1)));
            int shown = 0;
            std::set<int> toleranceColumns;
            std::set<int> buttonColumns;
            for (const filter::ConditionSpec* row : rowsOf(page)) {
                auto* box = find<QCheckBox>(window, row->enableBox);
                // The box's rectangle is mapped into the viewport and counted only if it lies
                // wholly inside; the bool adds 0 or 1.
                const QRect inView(box->mapTo(scroll->viewport(), QPoint()), box->size());
                shown += scroll->viewport()->rect().contains(inView);
                const auto leftOf = [&](const QString& name) {
                    // Positions are taken in the scrolled content widget, so they do not change
                    // with the vertical scroll offset.
                    return find<QWidget>(window, name)->mapTo(scroll->widget(), QPoint()).x();
                };
                if (const auto* tolerance = row->control(filter::ControlRole::Tolerance))
                    toleranceColumns.insert(leftOf(tolerance->name));
                if (!row->button.isEmpty())
                    buttonColumns.insert(leftOf(row->button));
            }
            // The minimum is capped at the page's row count, so a page with fewer rows passes when
            // all of them are shown.
            QVERIFY2(
                shown >= std::min<int>(minimumRowsShown, static_cast<int>(rowsOf(page).size())),
                qPrintable(
                    QStringLiteral("%1: %2 rows shown").arg(pages->tabText(page - 1)).arg(shown)));
            // At most one distinct left edge per set means all tolerance boxes share a column, and
            // likewise all buttons. A page without any passes.
            QVERIFY2(toleranceColumns.size() <= 1 && buttonColumns.size() <= 1,
                     qPrintable(pages->tabText(page - 1)));
        }
    }
};

QTEST_MAIN(TestFilterLayout)
#include "tst_filter_layout.moc"
