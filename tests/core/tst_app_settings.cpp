/*
 * Tests the settings layer and the helpers that choose where program data lives. AppSettings reads
 * typed values from an INI file through IniFile and falls back to defaults for absent or
 * unreadable entries; its setters write to disk at once. The raw IniFile is tested for
 * case-insensitive lookup, verbatim values and keeping lines it does not know. The data-home tests
 * build folder layouts in a temporary root and check three things: whether the program folder or
 * the per-user folder is chosen, the fixed file names under Data, and how a --home option is taken
 * out of the arguments.
 */
#include "core/app/app_settings.h"
#include "core/app/calendar_text.h"
#include "core/app/data_home.h"
#include "core/text/ini_file.h"
#include "core/text/line_file.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace pentad;

class TestAppSettings : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Neither the file nor its Data folder exists. Every getter returns its default, and reading
    // alone does not create the file.
    void absentFileGivesDefaults() {
        QTemporaryDir dir;
        const app::AppSettings settings(dir.filePath(QStringLiteral("Data/Pentad.ini")));
        const app::WindowGeometry g = settings.windowGeometry();
        QCOMPARE(g.top, 1);
        QCOMPARE(g.left, 1);
        QCOMPARE(g.width, 800);
        QCOMPARE(g.height, 572);
        QCOMPARE(g.state, 1);
        QVERIFY(!settings.autoSaveFilter());
        QVERIFY(settings.liveCount());
        QCOMPARE(settings.filterPadsHeight(), -1);
        QCOMPARE(settings.futurePeriodsPerPage(), 60);
        QCOMPARE(settings.sFormat1(), 0);
        QCOMPARE(settings.sFormat2(), QStringLiteral("* , *"));
        QCOMPARE(settings.resultFileType(), QStringLiteral("txt"));
        QCOMPARE(settings.gameType(), 1);
        QCOMPARE(settings.webAddress(app::WebSite::Official),
                 QStringLiteral("https://www.lottery.gov.cn/"));
        QCOMPARE(settings.webAddress(app::WebSite::Home),
                 QStringLiteral("https://www.lottery.gov.cn/kj/kjlb.html?plw"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Data/Pentad.ini"))));
    }

    // Both addresses in the [Web] section replace the built-in defaults.
    void webAddressesComeFromTheFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Pentad.ini"));
        QVERIFY(text::writeGbkLines(
            path, {"[Web]", "Official=http://gov.example/", "Home=https://maker.example/pl5"}));
        const app::AppSettings settings(path);
        QCOMPARE(settings.webAddress(app::WebSite::Official),
                 QStringLiteral("http://gov.example/"));
        QCOMPARE(settings.webAddress(app::WebSite::Home),
                 QStringLiteral("https://maker.example/pl5"));
    }

    // Only the exact text True switches a flag on. LiveCount defaults to on, so the rows true,
    // TRUE, False and 1 also show that any other text turns it off instead of leaving the default.
    void autoSaveFilterIsCaseSensitive_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("on");
        QTest::newRow("True") << "True" << true;
        QTest::newRow("true") << "true" << false;
        QTest::newRow("TRUE") << "TRUE" << false;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("1") << "1" << false;
    }
    void autoSaveFilterIsCaseSensitive() {
        QFETCH(QString, text);
        QFETCH(bool, on);
        QTemporaryDir dir;
        app::AppSettings settings(dir.filePath(QStringLiteral("Pentad.ini")));
        QVERIFY(settings.ini().setValue(QStringLiteral("PSet"), QStringLiteral("AutoSaveFilter"),
                                        text));
        QCOMPARE(settings.autoSaveFilter(), on);
        QVERIFY(settings.ini().setValue(QStringLiteral("PSet"), QStringLiteral("LiveCount"), text));
        QCOMPARE(settings.liveCount(), on);
    }

    // A collapsed pad area counts only as the program stores a collapse, with its mark.
    void padsHeightCollapsedOnlyWithItsMark() {
        QTemporaryDir dir;
        app::AppSettings settings(dir.filePath(QStringLiteral("Pentad.ini")));
        // A raw 0 written without the collapse mark reads as unset, -1. setFilterPadsHeight(0)
        // writes the mark too, and a later non-zero height sets that mark back to False.
        QVERIFY(settings.ini().setIntValue(QStringLiteral("WindowsState"),
                                           QStringLiteral("FilterPadsHeight"), 0));
        QCOMPARE(settings.filterPadsHeight(), -1);
        QVERIFY(settings.setFilterPadsHeight(0));
        QCOMPARE(settings.filterPadsHeight(), 0);
        QVERIFY(settings.setFilterPadsHeight(150));
        QCOMPARE(settings.filterPadsHeight(), 150);
        QCOMPARE(settings.ini().value(QStringLiteral("WindowsState"),
                                      QStringLiteral("FilterPadsCollapsed"), {}),
                 QStringLiteral("False"));
    }

    // IniFile writes each change to disk as it is made, so a second reader sees it. Values keep
    // their inner spaces, and section and key names match regardless of case. Sections appear in
    // the order first written, separated by a blank line. A later PSet key is placed under its own
    // section, not at the end of the file.
    void valuesAreKeptVerbatimAndWrittenAtOnce() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Pentad.ini"));
        text::IniFile ini(path);
        QVERIFY(ini.setValue(QStringLiteral("PSet"), QStringLiteral("SFormat2"),
                             QStringLiteral("* , *")));
        QVERIFY(ini.setIntValue(QStringLiteral("WindowsState"), QStringLiteral("formTop"), 42));
        QVERIFY(ini.setValue(QStringLiteral("PSet"), QStringLiteral("RFileType"),
                             QStringLiteral("rtf")));
        // Another reader sees every write at once.
        const text::IniFile other(path);
        QCOMPARE(other.value(QStringLiteral("PSet"), QStringLiteral("SFormat2"), {}),
                 QStringLiteral("* , *"));
        QCOMPARE(other.intValue(QStringLiteral("windowsstate"), QStringLiteral("FORMTOP"), 0), 42);
        const auto lines = text::readGbkLines(path);
        QCOMPARE(lines->lines, (QStringList{"[PSet]", "SFormat2=* , *", "RFileType=rtf", "",
                                            "[WindowsState]", "formTop=42"}));
    }

    // A comment, an unknown key and a foreign section survive rewriting. formWidth=abc is not a
    // number, so the width falls back to 800. Changing formWidth replaces its line in place. A key
    // of a section not yet in the file opens that section at the end, after a blank line.
    void foreignLinesSurviveAndBadNumbersFallBack() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Pentad.ini"));
        QVERIFY(text::writeGbkLines(
            path, {"; kept comment", "[WindowsState]", "formWidth=abc", "Other=1", "[X]", "y=2"}));
        app::AppSettings settings(path);
        QCOMPARE(settings.windowGeometry().width, 800);
        QVERIFY(settings.setFuturePeriodsPerPage(90));
        QVERIFY(settings.ini().setIntValue(QStringLiteral("WindowsState"),
                                           QStringLiteral("formWidth"), 1024));
        QCOMPARE(text::readGbkLines(path)->lines,
                 (QStringList{"; kept comment", "[WindowsState]", "formWidth=1024", "Other=1",
                              "[X]", "y=2", "", "[PSet]", "FuturePPage=90"}));
    }

    // A writable program folder keeps the data unless it is the bin folder of an installation;
    // then, as for a folder that cannot be written, the per-user data folder does.
    void dataHomeOfTheProgram_data() {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("perUser");
        QTest::newRow("build tree") << QStringList{"build/src/gui"} << "build/src/gui" << false;
        QTest::newRow("unpacked folder") << QStringList{"pentad"} << "pentad" << false;
        QTest::newRow("installed")
            << QStringList{"usr/bin", "usr/share/pentad"} << "usr/bin" << true;
        QTest::newRow("missing folder") << QStringList{} << "gone" << true;
    }
    // Each row creates its folders under a fresh root. The program folder may be one of them or
    // may not exist at all.
    void dataHomeOfTheProgram() {
        QFETCH(QStringList, folders);
        QFETCH(QString, program);
        QFETCH(bool, perUser);
        QTemporaryDir root;
        for (const QString& folder : folders)
            QVERIFY(QDir(root.path()).mkpath(folder));
        const QString programDir = root.filePath(program);
        // Only the installed layout, a bin folder beside share/pentad, counts as installed. The
        // missing folder is sent to the per-user folder without being installed.
        QCOMPARE(app::runsInstalled(programDir), perUser && !folders.isEmpty());
        const QString perUserHome =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/pentad";
        QCOMPARE(app::resolveDataHome(programDir), perUser ? perUserHome : programDir);
        // A home folder given explicitly wins over the choice in every row.
        QCOMPARE(app::resolveDataHome(programDir, root.filePath("h")), root.filePath("h"));
    }

    // All three data files sit in a Data subfolder of the home folder.
    void dataPaths() {
        QTemporaryDir dir;
        const app::DataPaths paths(dir.path());
        QCOMPARE(paths.settingsFile, dir.path() + QStringLiteral("/Data/Pentad.ini"));
        QCOMPARE(paths.drawsFile, dir.path() + QStringLiteral("/Data/draws.db"));
        QCOMPARE(paths.autoFilterFile, dir.path() + QStringLiteral("/Data/TFilter.aus"));
    }

    // takeHomeOption accepts --home followed by a value, or --home=value. It returns the value and
    // removes the option from args, leaving the other arguments in order. A missing, empty or
    // blank value sets the error, and the blank value is still returned as given.
    void homeOption_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QStringList>("rest");
        QTest::addColumn<bool>("failed");
        QTest::newRow("absent") << QStringList{"draws"} << "" << QStringList{"draws"} << false;
        QTest::newRow("separate") << QStringList{"--home", "/h", "draws"} << "/h"
                                  << QStringList{"draws"} << false;
        QTest::newRow("joined") << QStringList{"import", "--home=/h", "f"} << "/h"
                                << QStringList{"import", "f"} << false;
        QTest::newRow("missing folder")
            << QStringList{"draws", "--home"} << "" << QStringList{"draws"} << true;
        QTest::newRow("empty folder")
            << QStringList{"--home", "", "draws"} << "" << QStringList{"draws"} << true;
        QTest::newRow("blank folder")
            << QStringList{"--home", "  ", "draws"} << "  " << QStringList{"draws"} << true;
        QTest::newRow("empty joined")
            << QStringList{"--home=", "draws"} << "" << QStringList{"draws"} << true;
    }
    void homeOption() {
        QFETCH(QStringList, args);
        QFETCH(QString, home);
        QFETCH(QStringList, rest);
        QFETCH(bool, failed);
        QString error;
        QCOMPARE(app::takeHomeOption(args, &error), home);
        QCOMPARE(args, rest);
        QCOMPARE(!error.isEmpty(), failed);
    }

    // The given text is kept as it is, whatever the date. It is followed by three spaces and the
    // weekday name of the date.
    void weekdayText() {
        QCOMPARE(app::dateAndWeekdayText(QDate(2026, 12, 13), QStringLiteral("2026/12/13")),
                 QStringLiteral("2026/12/13   星期日"));
        QCOMPARE(app::dateAndWeekdayText(QDate(2026, 12, 11), QStringLiteral("x")),
                 QStringLiteral("x   星期五"));
    }
};

QTEST_GUILESS_MAIN(TestAppSettings)
#include "tst_app_settings.moc"
