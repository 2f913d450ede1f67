// The status bar: hints of the toolbar, the menu and the panels show in the middle panel
// only; the game and the date stay.

#include "gui/app/tfrm_main.h"
#include "gui/panels/panel_context.h"
#include "gui/widgets/prompt.h"
#include "gui_fixture.h"

#include <QApplication>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace pentad;
using namespace pentad::gui;

class TestStatusHints : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { Prompt::script::enable(); }

    void hintsTakeOnlyTheMiddlePanel() {
        QTemporaryDir home;
        TfrmMain window{app::DataPaths(home.path())};
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString game = window.statusText(0);
        const QString date = window.statusText(2);
        const auto middle = [&window] {
            return fixture::find<QWidget>(window, "statusHint")->isVisible();
        };
        QStatusTipEvent tip(QStringLiteral("投注过滤"));
        QApplication::sendEvent(fixture::find<QToolButton>(window, "SBCX"), &tip);
        QVERIFY(middle());
        QStatusTipEvent leave{QString()};
        QApplication::sendEvent(fixture::find<QToolButton>(window, "SBCX"), &leave);
        QVERIFY(!middle());
        window.context().showHint(QStringLiteral("粘贴的内容未被接受"));
        QVERIFY(middle());
        QCOMPARE(window.statusText(0), game);
        QCOMPARE(window.statusText(2), date);
        for (const char* panel : {"statusPanel0", "statusPanel2"})
            QVERIFY(fixture::find<QWidget>(window, panel)->isVisible());
    }
};

QTEST_MAIN(TestStatusHints)
#include "tst_status_hints.moc"
