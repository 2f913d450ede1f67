/*
 * The mnuJiao action starts the overlap tool in the program's folder through a replaceable
 * starter. The test puts in a recorder that returns the row's result and checks the program, its
 * arguments, the working folder and any message. cleanup clears the starter and the messages after
 * each row.
 */
#include "gui/app/program_start.h"
#include "gui/app/tfrm_main.h"
#include "gui/widgets/prompt.h"
#include "gui_fixture.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace pentad;
using namespace pentad::gui;
using fixture::find;

// This test runs from a folder of its own that holds the built intersection tool, as the
// program's folder does.
namespace {

// One recorded call to the starter.
struct Start {
    QString program;
    QStringList arguments;
    QString folder;
};

} // namespace

class TestToolStart : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { Prompt::script::enable(); }
    void cleanup() {
        // Replaces the recorder, which refers to the finished row's locals, with an empty starter.
        setProgramStarter({});
        Prompt::script::takeMessages();
    }

    void theMenuItemStartsTheBuiltTool_data() {
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QStringList>("messages");
        const QString tool =
            QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/overlap");
        QTest::newRow("started") << true << QStringList{};
        // A refused start gives exactly one message, naming the tool.
        QTest::newRow("refused by the system")
            << false << QStringList{QStringLiteral("无法启动交集运算程序：") + tool};
    }
    void theMenuItemStartsTheBuiltTool() {
        QFETCH(bool, starts);
        QFETCH(QStringList, messages);
        QTemporaryDir home;
        TfrmMain window{app::DataPaths(home.path())};
        std::vector<Start> started;
        setProgramStarter(
            [&](const QString& program, const QStringList& arguments, const QString& folder) {
                started.push_back({program, arguments, folder});
                return starts;
            });
        find<QAction>(window, "mnuJiao")->trigger();
        const QString programDir = QCoreApplication::applicationDirPath();
        QCOMPARE(started.size(), std::size_t(1));
        QCOMPARE(started[0].program, programDir + "/overlap");
        // The tool must really exist and be executable next to the test binary.
        QVERIFY(QFileInfo(started[0].program).isExecutable());
        // The data home is passed on with --home.
        QCOMPARE(started[0].arguments, (QStringList{"--home", home.path()}));
        QCOMPARE(started[0].folder, programDir);
        QCOMPARE(Prompt::script::takeMessages(), messages);
    }
};

QTEST_MAIN(TestToolStart)
#include "tst_tool_start.moc"
