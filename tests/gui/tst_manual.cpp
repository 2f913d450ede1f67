/*
 * Tests how the program opens its manual and its web pages. A stub desktop opener, set up once,
 * records every URL in opened_ and answers with desktopHasBrowser_. Most tests build a TfrmMain
 * over an empty temporary data home, trigger a menu item or press F1, and compare the recorded
 * URLs with pages beside the test program. When the opener reports no browser, the program's own
 * TfrmManual window must show the pages instead. The last two tests check the manual's source
 * folder: every help topic names an existing page and section, and every local link resolves.
 */
#include "core/app/data_home.h"
#include "core/filter/setting_dialog.h"
#include "core/text/ini_file.h"
#include "gui/app/help_topics.h"
#include "gui/app/manual.h"
#include "gui/app/manual_window.h"
#include "gui/app/panel_table.h"
#include "gui/app/tfrm_main.h"
#include "gui/panels/panel.h"
#include "gui/widgets/desktop_open.h"
#include "gui/widgets/prompt.h"
#include "gui_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

using namespace pentad;
using namespace pentad::gui;
using app::PanelCode;
using fixture::find;

// Lets QTest::addColumn<PanelCode> and QFETCH carry the panel enum in data rows.
Q_DECLARE_METATYPE(pentad::app::PanelCode)

namespace {

// The manual's source folder, fixed at build time by PENTAD_SOURCE_DIR; the topic and link tests
// read it rather than the copy beside the program.
const QString kSourceManual = QStringLiteral(PENTAD_SOURCE_DIR "/doc/manual");

// The manual beside the test program, where the main window looks for it.
QString besideUs(const QString& page) {
    // Built the same way the tests expect the main window to build it, so a URL compares equal
    // only if the window uses this exact folder.
    return QCoreApplication::applicationDirPath() + "/manual/" + page;
}

QString pageOf(const QUrl& url) {
    // Drops the folder so dialog tests compare page and section only: a URL ending in
    // tools.html#settings gives "tools.html#settings", and one without a fragment gives just the
    // file name.
    return url.fileName() + (url.hasFragment() ? "#" + url.fragment() : QString());
}

// The page exists, and so does its anchor: an element with that id.
bool pageExists(const QString& folder, const QString& page) {
    // With "tools.html#settings" file is "tools.html" and anchor "settings"; without a '#' file is
    // the whole string and anchor is empty.
    const QString file = page.section('#', 0, 0);
    const QString anchor = page.section('#', 1);
    QFile html(folder + "/" + file);
    // A file that can't be opened counts as a missing page.
    if (!html.open(QIODevice::ReadOnly))
        return false;
    // An empty anchor only needs the file. Otherwise this is a plain text search for id="anchor"
    // in double quotes, so the same id written another way is not found.
    return anchor.isEmpty() || QString::fromUtf8(html.readAll()).contains("id=\"" + anchor + "\"");
}

} // namespace

// "帮助(&H)" and F1 open the manual's pages through the desktop, or in the program's own window.
class TestManual : public QObject {
    Q_OBJECT

    QList<QUrl> opened_;
    // Returned by the stub opener; a test that sets it false expects the program's own manual
    // window instead of a browser.
    bool desktopHasBrowser_ = true;

  private Q_SLOTS:
    void initTestCase() {
        // Prompts go to the script queue, which cleanup reads back with takeMessages.
        Prompt::script::enable();
        // Stays in place for the whole run, so no test reaches the real desktop; each URL is
        // appended before the answer is returned.
        setDesktopOpener([this](const QUrl& url) {
            opened_ << url;
            return desktopHasBrowser_;
        });
    }
    void init() {
        // Reset before every test, so counts such as opened_.size() == 2 cover one test only.
        opened_.clear();
        desktopHasBrowser_ = true;
    }
    // Any message a test leaves unread fails it; aMissingManualIsTold therefore takes its own
    // message.
    void cleanup() { QVERIFY(Prompt::script::takeMessages().isEmpty()); }
    // Cleared because the lambda captures this.
    void cleanupTestCase() { setDesktopOpener(nullptr); }

    void theMenuItemOpensTheContents() {
        QTemporaryDir home;
        TfrmMain window{app::DataPaths(home.path())};
        window.show();
        find<QAction>(window, "mnuHelp")->trigger();
        QCOMPARE(opened_, QList<QUrl>{QUrl::fromLocalFile(besideUs("index.html"))});
        // Also proves the build copied the manual beside the test program.
        QVERIFY(QFile::exists(opened_.front().toLocalFile()));
    }

    void f1OpensThePageOfThePanelInFront_data() {
        QTest::addColumn<PanelCode>("code");
        QTest::addColumn<QString>("page");
        QTest::newRow("basic") << PanelCode::GridData << "basic.html";
        QTest::newRow("statistics") << PanelCode::GraphData << "statistics.html";
        QTest::newRow("trend") << PanelCode::Future << "trend.html";
        QTest::newRow("omission") << PanelCode::Miss << "omission.html";
        QTest::newRow("filter") << PanelCode::Select << "filter.html";
        QTest::newRow("advanced") << PanelCode::Ad << "advanced.html";
        QTest::newRow("query") << PanelCode::CX << "query.html";
        QTest::newRow("cold") << PanelCode::Cool << "cold.html";
    }
    void f1OpensThePageOfThePanelInFront() {
        QFETCH(PanelCode, code);
        QFETCH(QString, page);
        QTemporaryDir home;
        TfrmMain window{app::DataPaths(home.path())};
        window.show();
        // The panel is brought to the front first, because F1 picks the page of the panel in
        // front.
        window.showPanel(code);
        // From the window itself (the focus on the toolbar) and from a control of the panel.
        QTest::keyClick(&window, Qt::Key_F1);
        // The panel's first child widget in findChildren order stands for any control of the
        // panel; both key presses must give the same URL, hence two equal entries.
        QWidget* control = window.panel(code).findChildren<QWidget*>().front();
        QTest::keyClick(control, Qt::Key_F1);
        QCOMPARE(opened_.size(), 2);
        for (const QUrl& url : opened_) {
            QCOMPARE(url, QUrl::fromLocalFile(besideUs(page)));
            QVERIFY(QFile::exists(url.toLocalFile()));
        }
    }

    // Each menu action's object name, paired with the page and section its dialog's F1 should
    // open.
    void f1InADialogOpensItsPage_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("page");
        QTest::newRow("settings") << "mnuSet"
                                  << "tools.html#settings";
        QTest::newRow("calculator") << "mnuBeiTou"
                                    << "tools.html#calculator";
        QTest::newRow("draw entry") << "mnuInsert"
                                    << "draws.html#entry";
        QTest::newRow("download") << "mnuDataDown"
                                  << "draws.html#download";
    }
    void f1InADialogOpensItsPage() {
        QFETCH(QString, item);
        QFETCH(QString, page);
        QTemporaryDir home;
        TfrmMain window{app::DataPaths(home.path())};
        window.show();
        // The first callable opens the modal dialog through the menu item; the second presses F1
        // inside that dialog.
        fixture::withModalDialog([&] { find<QAction>(window, item)->trigger(); },
                                 [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_F1); });
        QCOMPARE(opened_.size(), 1);
        QCOMPARE(pageOf(opened_.front()), page);
    }

    void f1InAFilterSettingDialogOpensItsSection() {
        QTemporaryDir home;
        TfrmMain window{app::DataPaths(home.path())};
        window.show();
        window.showPanel(PanelCode::Select);
        // The check box is ticked before cmdSSum is clicked, and the dialog that click opens must
        // point to its own section of the filter dialogs page.
        find<QCheckBox>(window, "chkSSum")->setChecked(true);
        fixture::withModalDialog([&] { find<QPushButton>(window, "cmdSSum")->click(); },
                                 [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_F1); });
        QCOMPARE(opened_.size(), 1);
        QCOMPARE(pageOf(opened_.front()), QStringLiteral("filter-dialogs.html#sum"));
    }

    void withoutABrowserTheOwnWindowShowsThePages() {
        // With the opener refusing, the same menu item must fall back to the program's own window.
        desktopHasBrowser_ = false;
        QTemporaryDir home;
        TfrmMain window{app::DataPaths(home.path())};
        window.show();
        find<QAction>(window, "mnuHelp")->trigger();
        auto* manual = window.findChild<TfrmManual*>();
        QVERIFY(manual && manual->isVisible());
        auto* browser = find<QTextBrowser>(*manual, "txtManual");
        QCOMPARE(browser->source(), QUrl::fromLocalFile(besideUs("index.html")));
        // A non-empty title shows the HTML was actually loaded, not just the source set.
        QVERIFY(!browser->documentTitle().isEmpty());

        window.showPanel(PanelCode::Select);
        QTest::keyClick(&window, Qt::Key_F1);
        // The second request reuses the one TfrmManual rather than making another.
        QCOMPARE(window.findChildren<TfrmManual*>().size(), 1);
        QCOMPARE(browser->source(), QUrl::fromLocalFile(besideUs("filter.html")));
        // cmdBack walks the browser history: filter.html back to index.html.
        find<QPushButton>(*manual, "cmdBack")->click();
        QCOMPARE(browser->source(), QUrl::fromLocalFile(besideUs("index.html")));
    }

    void aMissingManualIsTold() {
        QTemporaryDir programDir;
        // The empty temporary folder stands in as the program folder, so no manual subfolder
        // exists: nothing reaches the opener and exactly one message names the folder in native
        // separators.
        openManual(nullptr, programDir.path(), kManualContents);
        QVERIFY(opened_.isEmpty());
        QCOMPARE(Prompt::script::takeMessages(),
                 QStringList{"找不到帮助文件：" +
                             QDir::toNativeSeparators(programDir.filePath("manual"))});
    }

    void theWebItemsOpenTheAddressesOfTheSettings_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("key");
        // The address expected while the settings file holds no value for the key.
        QTest::addColumn<QString>("fallback");
        QTest::newRow("体彩官方网站") << "mnuGovWeb"
                                      << "Official"
                                      << "https://www.lottery.gov.cn/";
        QTest::newRow("主页") << "mnuWeb"
                              << "Home"
                              << "https://www.lottery.gov.cn/kj/kjlb.html?plw";
    }
    void theWebItemsOpenTheAddressesOfTheSettings() {
        QFETCH(QString, item);
        QFETCH(QString, key);
        QFETCH(QString, fallback);
        QTemporaryDir home;
        const app::DataPaths paths(home.path());
        {
            // Built and triggered in its own scope before the settings file exists, so the
            // fallback is recorded first; the window is gone before the file is written.
            TfrmMain window{paths};
            find<QAction>(window, item)->trigger();
        }
        // The data folder is created so the settings file can be written; setValue's result is
        // checked.
        QVERIFY(QDir().mkpath(paths.dataDir));
        QVERIFY(
            text::IniFile(paths.settingsFile).setValue("Web", key, "https://example.cn/" + key));
        // A fresh window reads the new value, so the second recorded URL is the configured one.
        TfrmMain window{paths};
        find<QAction>(window, item)->trigger();
        QCOMPARE(opened_, (QList<QUrl>{QUrl(fallback), QUrl("https://example.cn/" + key)}));
    }

    // Every panel and every dialog has its page, and the page with its section exists.
    void everyWindowHasItsPage_data() {
        QTest::addColumn<QString>("name");
        for (const PanelRow& row : panelTable())
            QTest::newRow(row.objectName) << QString::fromLatin1(row.objectName);
        // Walks every SettingDialog value from 0 through Remainder by integer cast, which covers
        // all dialogs only while the enum counts up from zero with Remainder last.
        for (int d = 0; d <= static_cast<int>(filter::SettingDialog::Remainder); ++d) {
            const QString name = filter::dialogClassName(static_cast<filter::SettingDialog>(d));
            QTest::newRow(qPrintable(name)) << name;
        }
        // Dialogs that are neither panels nor filter settings are listed by class name.
        for (const char* name : {"TfrmSet", "TfrmTouZi", "TfrmInsert", "TfrmDataDown", "TfrmSteps",
                                 "TfrmBacktest", "TfrmPrize", "TfrmCompare", "TfrmAbout"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyWindowHasItsPage() {
        QFETCH(QString, name);
        // An empty topic means the window has no page; the failure message names the window, or
        // the page when its file or section is missing.
        const QString page = helpTopic(name);
        QVERIFY2(!page.isEmpty(), qPrintable(name));
        QVERIFY2(pageExists(kSourceManual, page), qPrintable(page));
    }

    // Every link and picture of the manual leads to a file of the manual (and its section).
    void theManualsLinksLeadToItsFiles() {
        // Captures the value of every double-quoted href or src attribute; single-quoted values
        // are not matched.
        const QRegularExpression reference("(?:href|src)=\"([^\"]+)\"");
        QStringList broken;
        int pages = 0;
        // ++pages runs after each page, so it counts the pages read; the iterator does not descend
        // into subfolders.
        for (QDirIterator it(kSourceManual, {"*.html"}); it.hasNext(); ++pages) {
            const QString path = it.next();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(file.readAll());
            for (const auto& match : reference.globalMatch(html)) {
                QString target = match.captured(1);
                // External addresses are not checked.
                if (target.startsWith("http://") || target.startsWith("https://"))
                    continue;
                // A same-page link "#sum" becomes "page.html#sum" so the anchor is looked up in
                // its own file.
                if (target.startsWith('#'))
                    target = it.fileName() + target;
                if (!pageExists(kSourceManual, target))
                    broken << it.fileName() + " -> " + target;
            }
        }
        // Guards against a wrong or empty folder, which would otherwise pass with no broken links.
        QVERIFY(pages > 10);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join('\n')));
    }
};

// Creates the application and runs each private slot as a test; the .moc include is needed because
// this Q_OBJECT class is declared in the .cpp.
QTEST_MAIN(TestManual)
#include "tst_manual.moc"
