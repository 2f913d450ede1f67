// The status bar: hints of the toolbar, the menu and the panels show in the middle panel
// only; the game and the date stay.

#include "gui/app/tfrm_main.h"
#include "gui/panels/panel_context.h"
#include "gui/widgets/prompt.h"
#include "gui_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace pentad;
using namespace pentad::gui;

// Each test opens its own TfrmMain on an empty temporary home. It waits for the window to be
// exposed, because the checks rest on widget visibility.
class TestStatusHints : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Turns on scripted prompts for every test in the class.
    void initTestCase() { Prompt::script::enable(); }

    void hintsTakeOnlyTheMiddlePanel() {
        QTemporaryDir home;
        TfrmMain window{app::DataPaths(home.path())};
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The game and date texts are taken before any hint, so they can be compared once hints
        // have come and gone.
        const QString game = window.statusText(0);
        const QString date = window.statusText(2);
        // The middle panel shows only while statusHint is visible.
        const auto middle = [&window] {
            return fixture::find<QWidget>(window, "statusHint")->isVisible();
        };
        QStatusTipEvent tip(QStringLiteral("投注过滤"));
        // Sends the status tip straight to the toolbar button, as Qt does when the pointer rests
        // on it.
        QApplication::sendEvent(fixture::find<QToolButton>(window, "SBCX"), &tip);
        QVERIFY(middle());
        // A tip with empty text, as Qt sends when the pointer moves off, hides the hint.
        QStatusTipEvent leave{QString()};
        QApplication::sendEvent(fixture::find<QToolButton>(window, "SBCX"), &leave);
        QVERIFY(!middle());
        // A panel's message uses the same middle panel as a button's hint.
        window.context().showHint(QStringLiteral("粘贴的内容未被接受"));
        QVERIFY(middle());
        QCOMPARE(window.statusText(0), game);
        QCOMPARE(window.statusText(2), date);
        // Both side panels stay visible while a hint shows.
        for (const char* panel : {"statusPanel0", "statusPanel2"})
            QVERIFY(fixture::find<QWidget>(window, panel)->isVisible());
    }

    // Whichever way a panel comes up, its toolbar button alone shows as current.
    void oneToolbarButtonShowsTheCurrentPanel() {
        QTemporaryDir home;
        TfrmMain window{app::DataPaths(home.path())};
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Names every checked tool button in the window, so a second checked button would fail the
        // comparison.
        const auto checked = [&window] {
            QStringList names;
            for (QToolButton* button : window.findChildren<QToolButton*>())
                if (button->isChecked())
                    names << button->objectName();
            return names;
        };
        // The grid data panel's button is current when the window opens.
        QCOMPARE(checked(), QStringList{"SBtnGridData"});
        QTest::mouseClick(fixture::find<QToolButton>(window, "SBtnGraphData"), Qt::LeftButton);
        QCOMPARE(checked(), QStringList{"SBtnGraphData"});
        // A menu action checks its panel's button just as a click on the button does.
        fixture::find<QAction>(window, "mnuYL")->trigger();
        QCOMPARE(checked(), QStringList{"SBMissData"});
        fixture::find<QAction>(window, "mnuSelect")->trigger();
        QCOMPARE(checked(), QStringList{"SBSelect"});
        // A click on the current button leaves it current.
        QTest::mouseClick(fixture::find<QToolButton>(window, "SBSelect"), Qt::LeftButton);
        QCOMPARE(checked(), QStringList{"SBSelect"});
    }

    // A button's hint goes when the pointer leaves the toolbar or a menu closes; a panel's
    // message stays for its time.
    void hintsClearWhenThePointerLeaves() {
        QTemporaryDir home;
        TfrmMain window{app::DataPaths(home.path())};
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto hinted = [&window] {
            return fixture::find<QWidget>(window, "statusHint")->isVisible();
        };
        auto* button = fixture::find<QToolButton>(window, "SBtnGraphData");
        QStatusTipEvent tip(QStringLiteral("图形分析"));
        QApplication::sendEvent(button, &tip);
        QVERIFY(hinted());
        QEvent leave(QEvent::Leave);
        // A Leave event on ToolBar1 alone clears a button's hint.
        QApplication::sendEvent(fixture::find<QToolBar>(window, "ToolBar1"), &leave);
        QVERIFY(!hinted());

        auto* menu = fixture::find<QMenu>(window, "mnuAnalysis");
        // While the menu is open, a hint sent to the button still shows. Hiding the menu clears
        // it.
        menu->popup(window.mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(button, &tip);
        QVERIFY(hinted());
        menu->hide();
        QVERIFY(!hinted());

        window.context().showHint(QStringLiteral("粘贴的内容未被接受"));
        // A panel's message is not cleared when the pointer leaves the toolbar.
        QApplication::sendEvent(fixture::find<QToolBar>(window, "ToolBar1"), &leave);
        QVERIFY(hinted());
    }
};

QTEST_MAIN(TestStatusHints)
#include "tst_status_hints.moc"
