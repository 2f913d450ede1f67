#include "core/store/draw_store.h"
#include "gui/app/program_run.h"
#include "gui/app/tfrm_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace pentad;
using namespace pentad::gui;

namespace {

// The splash on the screen now, if any.
QWidget* shownSplash() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("TfrmFlash") && widget->isVisible())
            return widget;
    return nullptr;
}

} // namespace

class TestStartUp : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Without the period 2013201 the first view asks for a start period. The question comes
    // over the main window once it is shown, the splash makes way for it, and the start goes
    // on when the player answers long after the splash's whole fade (75 ticks of 40 ms).
    void aQuestionAtStartOutlastsTheSplash() {
        QTemporaryDir home;
        const app::DataPaths paths(home.path());
        {
            store::DrawStore store;
            QVERIFY(store.open(paths.drawsFile, nullptr));
            std::vector<store::Draw> draws;
            for (int seq = 1; seq <= 30; ++seq)
                draws.push_back(store::makeDraw(2014000 + seq, seq * 7919 % 100000));
            QVERIFY(store.insert(draws, nullptr));
        }

        QString asked;
        bool windowShownWhenAsked = false;
        bool splashGoneWhileAsked = false;
        QTimer watch;
        watch.setInterval(10);
        connect(&watch, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            watch.stop();
            asked = box->text();
            const QWindow* window =
                box->parentWidget() ? box->parentWidget()->window()->windowHandle() : nullptr;
            windowShownWhenAsked = window && window->isVisible();
            QPointer<QWidget> splash = shownSplash();
            // Held until the splash is gone, and longer than its whole fade would last.
            splashGoneWhileAsked =
                QTest::qWaitFor([&] { return !splash || !splash->isVisible(); }, 20000);
            QTest::qWait(3200);
            box->button(QMessageBox::Ok)->click();
        });
        watch.start();
        const ProgramRun run = startRun(paths, QApplication::applicationDirPath());
        watch.stop();

        QCOMPARE(asked, QStringLiteral("请先选择起始期号。"));
        QVERIFY(windowShownWhenAsked);
        QVERIFY(splashGoneWhileAsked);
        QVERIFY(run.window->isVisible());
        QVERIFY(!shownSplash());
        QTest::qWait(100); // the run goes on
        QVERIFY(run.window->isVisible());
    }
};

QTEST_MAIN(TestStartUp)
#include "tst_start_up.moc"
