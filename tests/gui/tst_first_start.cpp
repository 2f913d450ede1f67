#include "core/app/app_settings.h"
#include "core/store/draw_store.h"
#include "gui/app/tfrm_main.h"
#include "gui/widgets/prompt.h"
#include "gui_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace pentad;
using namespace pentad::gui;
using fixture::find;

// This test runs from a folder of its own that holds data/pl5_history.csv, as the program's
// folder does.
namespace {

const QString kOffer = QStringLiteral("数据库中还没有开奖数据。是否导入随程序附带的历史开奖数据"
                                      "（2004001 至 2026257 期）？");

// Starts the program over the data home and returns the messages of its first moments.
QStringList start(TfrmMain& window) {
    window.show();
    QCoreApplication::processEvents(); // the offer comes once the window is up
    return Prompt::script::takeMessages();
}

} // namespace

class TestFirstStart : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { Prompt::script::enable(); }
    void cleanup() { Prompt::script::takeMessages(); }

    void aFreshHomeImportsTheShippedHistory() {
        QTemporaryDir home;
        TfrmMain window{app::DataPaths(home.path())};
        QCOMPARE(start(window), QStringList{kOffer});
        QCOMPARE(window.context().store().newestFirst().size(), std::size_t(7732));
        QCOMPARE(*window.context().store().newestPeriod(), 2026257);
        QCOMPARE(find<QComboBox>(window, "cboFrom1")->currentText(), QStringLiteral("2013201"));
        QCOMPARE(find<QComboBox>(window, "cboTo1")->currentText(), QStringLiteral("2026257"));
        QCOMPARE(find<QComboBox>(window, "cmbSItem")->itemText(0), QStringLiteral("2026258"));
        // The basic analysis shows the real draws at once.
        QCOMPARE(window.currentPanel(), app::PanelCode::GridData);
        QVERIFY(find<QTableView>(window, "tsGD")->model()->rowCount() > 1000);
    }

    void declinedOnceUntilTheStoreIsEmptyAgain() {
        QTemporaryDir home;
        const app::DataPaths paths(home.path());
        {
            Prompt::script::queueAnswer(false);
            TfrmMain window{paths};
            QCOMPARE(start(window), QStringList{kOffer});
            QVERIFY(window.context().store().isEmpty());
        }
        {
            TfrmMain window{paths};
            QVERIFY(start(window).isEmpty());
            QVERIFY(window.context().store().isEmpty());
            QVERIFY(window.context().store().insert({store::makeDraw(2013201, 12345)}, nullptr));
        }
        {
            TfrmMain window{paths}; // a start that finds draws
            QVERIFY(start(window).isEmpty());
            QVERIFY(!app::AppSettings(paths.settingsFile).bundledHistoryDeclined());
        }
        QVERIFY(QFile::remove(paths.drawsFile));
        TfrmMain window{paths};
        QCOMPARE(start(window), QStringList{kOffer});
        QCOMPARE(window.context().store().newestFirst().size(), std::size_t(7732));
    }
};

QTEST_MAIN(TestFirstStart)
#include "tst_first_start.moc"
