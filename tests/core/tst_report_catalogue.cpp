/*
 * Checks the report catalogue that maps numeric report codes to views. Codes 47 to 67, except 55,
 * 58 and 59, each have a GridData view with a caption, a radio name and a position rule.
 * reportViewsOf lists a panel's views in page order, and panelSwitchOrder gives the order used to
 * step through them. The checks also confirm that codes outside the catalogue give null and that
 * reportViews is ordered by code.
 */
#include "core/analysis/report_catalogue.h"

#include <QSet>
#include <QTest>

using namespace pentad;
using namespace pentad::analysis;

namespace {

// Collects the radio names of the views in order, so that a whole sequence can be compared at
// once.
QStringList radios(const std::vector<const ReportView*>& views) {
    QStringList names;
    for (const ReportView* view : views)
        names << view->radio;
    return names;
}

} // namespace

class TestReportCatalogue : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void everyBasicCodeHasAView() {
        // Only these codes use PositionRule::All; every other code in the range must use some
        // other rule.
        const QSet<int> overAllPositions = {47, 53, 56, 57, 60, 61, 64, 67};
        QSet<QString> names;
        for (int code = 47; code <= 67; ++code) {
            if (code == 55 || code == 58 || code == 59)
                continue;
            const ReportView* view = reportView(code);
            QVERIFY2(view, qPrintable(QString::number(code)));
            QCOMPARE(view->code, code);
            QCOMPARE(view->panel, app::PanelCode::GridData);
            QVERIFY(!view->caption.isEmpty());
            QCOMPARE(view->positions == PositionRule::All, overAllPositions.contains(code));
            names << view->radio;
        }
        // 21 codes less the 3 gaps leave 18, and 18 distinct radio names means no two codes share
        // a radio.
        QCOMPARE(names.size(), 18);
    }

    void basicRadiosPageByPage() {
        const auto views = reportViewsOf(app::PanelCode::GridData);
        QCOMPARE(views.size(), std::size_t(18));
        // The panel's 18 views end with the only one on page 2: index 16 is still on page 1.
        QCOMPARE(views.front()->radio, QStringLiteral("rdoZongHe"));
        QCOMPARE(views.front()->caption, QStringLiteral("综合分析"));
        QCOMPARE(views.back()->radio, QStringLiteral("rdoGDCNY"));
        QCOMPARE(views.back()->page, 2);
        QCOMPARE(views[16]->page, 1);
    }

    void basicSwitchOrder() {
        QCOMPARE(radios(panelSwitchOrder(app::PanelCode::GridData)),
                 (QStringList{"rdoZongHe", "rdoBGHe", "rdoGDDaXiao", "rdoGDDZX", "rdoGD012",
                              "rdoGDJiOu", "rdoGDZhiShu", "rdoGDWeiSum", "rdoGDYSHe", "rdoGDQuJian",
                              "rdoGDWJH", "rdoGDLianHao", "rdoGDTongHao", "rdoGDDXGX", "rdoGDFGZ",
                              "rdoGDLGC", "rdoGDKuaDu", "rdoGDCNY"}));
    }

    void codesWithoutView_data() {
        QTest::addColumn<int>("code");
        // -1 and 125 lie outside the catalogued codes, while 55, 58 and 59 are gaps inside the
        // range; all of them must give null.
        for (int code : {55, 58, 59, -1, 125})
            QTest::addRow("%d", code) << code;
    }
    void codesWithoutView() {
        QFETCH(int, code);
        QVERIFY(!reportView(code));
    }

    void viewsInCodeOrder() {
        const std::vector<ReportView>& views = reportViews();
        // The check uses < as the ordering, so it requires a non-decreasing order of codes.
        QVERIFY(std::is_sorted(views.begin(), views.end(),
                               [](const auto& a, const auto& b) { return a.code < b.code; }));
    }
};

QTEST_GUILESS_MAIN(TestReportCatalogue)
#include "tst_report_catalogue.moc"
