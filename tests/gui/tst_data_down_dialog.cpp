/*
 * Tests the data download dialog against a LocalHttpServer whose named answers come from
 * downloadAnswers(). HomeFixture writes a temporary home holding periods 2013001 to 2013201 and
 * points every draw source at one answer; DialogFixture reopens that home's store and settings and
 * builds the dialog over them. start() picks a source in cmbDownHost and clicks cmdOK. Most tests
 * then wait until labStatus leaves the downloading text and check the status, the prompted
 * messages and the store's newest period. Time limits are reached by calling Timer1Timer by hand
 * rather than by waiting for the real timer.
 */
#include "core/app/app_settings.h"
#include "core/store/draw_store.h"
#include "download_answers.h"
#include "gui/app/tfrm_main.h"
#include "gui/store/tfrm_data_down.h"
#include "gui/widgets/prompt.h"
#include "gui_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace pentad;
using namespace pentad::gui;
using fixture::find;

namespace {

// The status text shown from the click until the download ends; tests poll until labStatus no
// longer reads it.
const QString kDownloading = QStringLiteral("正在从服务器下载数据。");

// A data home whose store holds 2013001-2013201 and whose settings point every source at
// the local server's answer `name`.
struct HomeFixture {
    explicit HomeFixture(const LocalHttpServer& server, const QString& name) {
        store::DrawStore draws;
        QVERIFY(draws.open(paths.drawsFile, nullptr));
        std::vector<store::Draw> year;
        for (int seq = 1; seq <= 201; ++seq)
            year.push_back(store::makeDraw(2013000 + seq, seq));
        // Makes 2013201 the newest stored period, which the request and each expected count below
        // are reckoned from.
        QVERIFY(draws.insert(year, nullptr));
        app::AppSettings settings(paths.settingsFile);
        // These addresses are written through a local AppSettings; DialogFixture reads them back
        // from paths.settingsFile with its own instance.
        for (app::DrawSource source : app::kDrawSources)
            QVERIFY(settings.setDrawSourceAddress(source, server.base(name)));
    }
    // dir is declared before paths, so it is constructed first and paths is built from an existing
    // directory before the constructor body runs.
    QTemporaryDir dir;
    app::DataPaths paths{dir.path()};
};

// The dialog over the fixture's store and settings.
struct DialogFixture : HomeFixture {
    // HomeFixture is constructed first and writes the store and settings, and only then are
    // settings, store and dialog constructed in declaration order; the store is opened in the
    // body, after the dialog already exists.
    DialogFixture(const LocalHttpServer& server, const QString& name)
        : HomeFixture(server, name), settings(paths.settingsFile) {
        store.open(paths.drawsFile, nullptr);
    }
    QLabel& status() { return *find<QLabel>(dialog, "labStatus"); }
    void start(app::DrawSource source = app::DrawSource::Server1) {
        auto* host = find<QComboBox>(dialog, "cmbDownHost");
        // The combo's item data holds each source as an int, so the source is cast before the
        // lookup.
        host->setCurrentIndex(host->findData(static_cast<int>(source)));
        QTest::mouseClick(find<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    }
    app::AppSettings settings;
    store::DrawStore store;
    TfrmDataDown dialog{store, settings, nullptr};
};

} // namespace

class TestDataDownDialog : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { Prompt::script::enable(); }
    // Drains any leftover message, so that no test sees a message prompted during an earlier one.
    void cleanup() { Prompt::script::takeMessages(); }

    void controls() {
        LocalHttpServer server(downloadAnswers());
        DialogFixture f(server, "good");
        QCOMPARE(f.dialog.windowTitle(), QStringLiteral("数据下载"));
        QCOMPARE(find<QLabel>(f.dialog, "Label1")->text(),
                 QStringLiteral("数据来源：(两个服务器和一个文本数据源)"));
        auto* host = find<QComboBox>(f.dialog, "cmbDownHost");
        QCOMPARE(host->count(), 3);
        QCOMPARE(host->currentText(), QStringLiteral("服务器 1"));
        QCOMPARE(host->itemText(2), QStringLiteral("文本数据源"));
        QCOMPARE(f.status().text(), QStringLiteral("下载数据"));
        QCOMPARE(find<QLabel>(f.dialog, "labVersion")->text(),
                 QStringLiteral("当前程序最新版本：1.63"));
        QVERIFY(
            find<QLabel>(f.dialog, "labNew")->text().contains("如果有升级，请按此察看更新说明"));
    }

    void answers_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<app::DrawSource>("source");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("newest");
        const auto server1 = app::DrawSource::Server1;
        // Three new periods after 2013201 make 2013204 the newest; "stored" adds one and skips
        // two, giving 2013202, and the text feed adds two, giving 2013203.
        QTest::newRow("good") << "good" << server1 << "数据下载添加已成功。新增 3 期。"
                              << "" << 2013204;
        QTest::newRow("server 2") << "good" << app::DrawSource::Server2
                                  << "数据下载添加已成功。新增 3 期。"
                                  << "" << 2013204;
        // A malformed line saves nothing: the status returns to its idle text and the newest
        // period stays 2013201.
        QTest::newRow("malformed line") << "malformed" << server1 << "下载数据"
                                        << "下载的数据有误，没有保存任何数据。" << 2013201;
        QTest::newRow("periods already stored")
            << "stored" << server1 << "数据下载添加已成功。新增 1 期，跳过 2 期。"
            << "" << 2013202;
        QTest::newRow("marker without draw lines") << "empty" << server1 << "没有找到新的开奖数据。"
                                                   << "" << 2013201;
        QTest::newRow("text feed") << "feed.txt" << app::DrawSource::TextFeed
                                   << "数据下载添加已成功。新增 2 期，跳过 1 期。"
                                   << "" << 2013203;
    }
    void answers() {
        QFETCH(QString, answer);
        QFETCH(app::DrawSource, source);
        QFETCH(QString, status);
        QFETCH(QString, message);
        QFETCH(int, newest);
        LocalHttpServer server(downloadAnswers());
        DialogFixture f(server, answer);
        f.start(source);
        // The status switches to the downloading text as soon as the click is handled, before any
        // answer arrives.
        QCOMPARE(f.status().text(), kDownloading);
        QTRY_VERIFY(f.status().text() != kDownloading);
        QCOMPARE(f.status().text(), status);
        const QStringList messages = Prompt::script::takeMessages();
        QCOMPARE(messages.size(), message.isEmpty() ? 0 : 1);
        // Only the start of the message is compared, so any detail that follows it is not checked.
        if (!message.isEmpty())
            QVERIFY2(messages[0].startsWith(message), qPrintable(messages[0]));
        QCOMPARE(*f.store.newestPeriod(), newest);
        QCOMPARE(find<QLabel>(f.dialog, "labVersion")->text(),
                 QStringLiteral("当前程序最新版本：1.63"));
    }

    void theRequestAsksForTheDrawsAfterTheNewest() {
        LocalHttpServer server(downloadAnswers());
        DialogFixture f(server, "good");
        f.start();
        QTRY_VERIFY(f.status().text() != kDownloading);
        // The query asks for the draws after 2013201, the newest stored period, and exactly one
        // request is made.
        QCOMPARE(server.requests(),
                 QStringList{"/good/cn/datadown/datadown5d2.asp?ItemNo5=2013201"});
    }

    void aNewerVersionTurnsTheLabelRed() {
        LocalHttpServer server(downloadAnswers());
        DialogFixture f(server, "newer");
        auto* version = find<QLabel>(f.dialog, "labVersion");
        QVERIFY(version->palette().color(QPalette::WindowText) != QColor(Qt::red));
        f.start();
        QTRY_VERIFY(f.status().text() != kDownloading);
        QCOMPARE(version->text(), QStringLiteral("检测到新的程序版本：1.70 。请到主页下载。"));
        QCOMPARE(version->palette().color(QPalette::WindowText), QColor(Qt::red));
    }

    // Each row waits for its number of requests before the ticks begin; an answer without the
    // marker, or a missing page, is requested a second time.
    void noWholeAnswerWithinSixteenSeconds_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("requests"); // wait for this many before the time runs out
        QTest::newRow("slow server") << "slow" << 1;
        QTest::newRow("answer without the marker: asked again") << "nomarker" << 2;
        QTest::newRow("no such page: asked again") << "missing" << 2;
    }
    void noWholeAnswerWithinSixteenSeconds() {
        QFETCH(QString, answer);
        QFETCH(int, requests);
        LocalHttpServer server(downloadAnswers());
        DialogFixture f(server, answer);
        f.start();
        QTRY_VERIFY(server.requests().size() >= requests);
        // kTimeLimitTicks - 2 calls still raise no message; once the total reaches
        // kTimeLimitTicks, the failure message appears and the status is reset.
        for (int tick = 1; tick < TfrmDataDown::kTimeLimitTicks - 1; ++tick)
            f.dialog.Timer1Timer();
        QVERIFY(Prompt::script::takeMessages().isEmpty());
        f.dialog.Timer1Timer();
        f.dialog.Timer1Timer();
        QCOMPARE(Prompt::script::takeMessages(), QStringList{"连接服务器失败，请稍后重试。"});
        QCOMPARE(f.status().text(), QStringLiteral("下载数据"));
        QCOMPARE(*f.store.newestPeriod(), 2013201);
    }

    void aRefusedConnectionEndsTheWaitAtOnce() {
        LocalHttpServer server(downloadAnswers());
        DialogFixture f(server, "good");
        QVERIFY(f.settings.setDrawSourceAddress(app::DrawSource::Server1,
                                                LocalHttpServer::closedAddress()));
        f.start();
        // Timer1Timer is never called here, so the status can only return to idle because the
        // refused connection ended the wait on its own.
        QTRY_COMPARE(f.status().text(), QStringLiteral("下载数据")); // no tick has passed
        const QStringList messages = Prompt::script::takeMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith("连接服务器失败，请稍后重试。原因：服务器拒绝连接"),
                 qPrintable(messages[0]));
        QCOMPARE(*f.store.newestPeriod(), 2013201);
    }

    void cancelDuringADownloadEndsIt() {
        LocalHttpServer server(downloadAnswers());
        DialogFixture f(server, "slow");
        f.dialog.show();
        f.start();
        QTRY_COMPARE(server.requests().size(), 1);
        // Cancelling mid-download hides the dialog and resets the status without any message.
        QTest::mouseClick(find<QPushButton>(f.dialog, "cmdCancel"), Qt::LeftButton);
        QVERIFY(!f.dialog.isVisible());
        QCOMPARE(f.status().text(), QStringLiteral("下载数据"));
        QVERIFY(Prompt::script::takeMessages().isEmpty());
    }

    void anAddressThatIsNotAWebAddress() {
        LocalHttpServer server(downloadAnswers());
        DialogFixture f(server, "good");
        QVERIFY(f.settings.setDrawSourceAddress(app::DrawSource::TextFeed, "feed.txt"));
        f.start(app::DrawSource::TextFeed);
        // The message is checked straight after the click with no waiting, because the address is
        // rejected before any request is sent.
        QCOMPARE(Prompt::script::takeMessages(),
                 QStringList{"下载地址“feed.txt”不是有效的网址，请检查设置文件。"});
        QCOMPARE(f.status().text(), QStringLiteral("下载数据"));
    }

    void downloadFromTheMenuFillsTheSelectors() {
        LocalHttpServer server(downloadAnswers());
        HomeFixture home(server, "good");
        TfrmMain window{home.paths};
        window.show();
        // Moving cboFrom2 away from its first period shows that the download refills the selectors
        // rather than leaving them as they were.
        find<QComboBox>(window, "cboFrom2")->setCurrentIndex(100);
        fixture::withModalDialog([&] { find<QAction>(window, "mnuDataDown")->trigger(); },
                                 [](QDialog& dialog) {
                                     QTest::mouseClick(find<QPushButton>(dialog, "cmdOK"),
                                                       Qt::LeftButton);
                                     auto* status = find<QLabel>(dialog, "labStatus");
                                     QTRY_VERIFY(status->text() != kDownloading);
                                 });
        // After the good answer the newest period is 2013204; both cboTo selectors show it,
        // cboFrom2 shows the oldest period, and cmbSItem's first item is the period after the
        // newest.
        QCOMPARE(find<QComboBox>(window, "cboTo1")->currentText(), QStringLiteral("2013204"));
        QCOMPARE(find<QComboBox>(window, "cboTo8")->currentText(), QStringLiteral("2013204"));
        QCOMPARE(find<QComboBox>(window, "cboFrom2")->currentText(), QStringLiteral("2013001"));
        QCOMPARE(find<QComboBox>(window, "cmbSItem")->itemText(0), QStringLiteral("2013205"));
    }
};

QTEST_MAIN(TestDataDownDialog)
#include "tst_data_down_dialog.moc"
