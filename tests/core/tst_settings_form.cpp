/*
 * Tests the settings form against a real INI file. SettingsFixture writes the given bytes to
 * Pentad.ini in a temporary folder and opens AppSettings on that path. readSettingsForm turns the
 * PSet values into form fields with defaults and limits, and writeSettingsForm stores the form
 * back, refusing bad source addresses. The cases cover parsed values, default writing, byte-exact
 * round trips, clamped counts and address checks.
 */
#include "core/app/settings_form.h"
#include "core/text/line_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pentad;

namespace {

// A settings file of the given lines in a temporary folder.
struct SettingsFixture {
    explicit SettingsFixture(const QByteArray& content) {
        // Empty content writes no file, so the settings start from a folder without one.
        if (content.isEmpty())
            return;
        QFile file(path);
        // On failure QVERIFY records it and returns from the constructor, leaving no file behind.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray bytes() const {
        QFile file(path);
        // A missing or unreadable file reads as empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Members are built in declaration order: the folder, then the path inside it, then the
    // settings on that path; the constructor writes the file only after all three exist.
    QTemporaryDir dir;
    QString path = dir.filePath("Pentad.ini");
    app::AppSettings settings{path};
};

} // namespace

class TestSettingsForm : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void shownValues_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("autoSave");
        QTest::addColumn<int>("perLine");
        QTest::addColumn<QString>("separator");
        // Only the exact text True turns auto-save on; bets per line is held to 1..20, with 0, -3
        // and non-numbers giving 1 and 25 giving 20; a separator wrapped in * loses the stars, an
        // unwrapped one stays as written, and the default is " , ".
        QTest::newRow("no PSet") << QByteArray("[WindowsState]\r\nformTop=5\r\n") << false << 1
                                 << " , ";
        QTest::newRow("True") << QByteArray("[PSet]\r\nAutoSaveFilter=True\r\n") << true << 1
                              << " , ";
        QTest::newRow("TRUE counts as off")
            << QByteArray("[PSet]\r\nAutoSaveFilter=TRUE\r\n") << false << 1 << " , ";
        QTest::newRow("wrapped separator")
            << QByteArray("[PSet]\r\nSFormat1=5\r\nSFormat2=*|*\r\n") << false << 5 << "|";
        QTest::newRow("separator not wrapped")
            << QByteArray("[PSet]\r\nSFormat2=;\r\n") << false << 1 << ";";
        QTest::newRow("empty separator")
            << QByteArray("[PSet]\r\nSFormat2=**\r\n") << false << 1 << "";
        QTest::newRow("per line 0")
            << QByteArray("[PSet]\r\nSFormat1=0\r\n") << false << 1 << " , ";
        QTest::newRow("per line 25")
            << QByteArray("[PSet]\r\nSFormat1=25\r\n") << false << 20 << " , ";
        QTest::newRow("per line -3")
            << QByteArray("[PSet]\r\nSFormat1=-3\r\n") << false << 1 << " , ";
        QTest::newRow("per line not a number")
            << QByteArray("[PSet]\r\nSFormat1=abc\r\n") << false << 1 << " , ";
    }
    void shownValues() {
        QFETCH(QByteArray, file);
        QFETCH(bool, autoSave);
        QFETCH(int, perLine);
        QFETCH(QString, separator);
        SettingsFixture f(file);
        const app::SettingsForm form = app::readSettingsForm(f.settings);
        QCOMPARE(form.autoSaveFilter, autoSave);
        QCOMPARE(form.betsPerLine, perLine);
        QCOMPARE(form.separator, separator);
    }

    void savingWithoutPSetWritesTheDefaults() {
        SettingsFixture f("[WindowsState]\r\nformTop=5\r\n");
        QVERIFY(app::writeSettingsForm(f.settings, app::readSettingsForm(f.settings), nullptr));
        // Without a PSet section, one is appended after a blank line, with CRLF endings and the
        // separator written wrapped in stars.
        QCOMPARE(f.bytes(), QByteArray("[WindowsState]\r\nformTop=5\r\n\r\n[PSet]\r\n"
                                       "AutoSaveFilter=False\r\nSFormat1=1\r\nSFormat2=* , *\r\n"));
    }

    void aWrappedSeparatorIsWrittenBackUnchanged() {
        SettingsFixture f("[PSet]\r\nAutoSaveFilter=True\r\nSFormat1=20\r\nSFormat2=* ; *\r\n");
        const QByteArray before = f.bytes();
        QVERIFY(app::writeSettingsForm(f.settings, app::readSettingsForm(f.settings), nullptr));
        // A file already in the written form comes back byte for byte unchanged.
        QCOMPARE(f.bytes(), before);
    }

    void aPerLineOutsideTheRangeIsWrittenAsShown() {
        SettingsFixture f("[PSet]\r\nSFormat1=99\r\n");
        QVERIFY(app::writeSettingsForm(f.settings, app::readSettingsForm(f.settings), nullptr));
        // 99 is shown as 20, and 20 is what is saved.
        QCOMPARE(f.settings.sFormat1(), 20);
    }

    void addresses_data() {
        // Only http and https addresses with a host and no spaces are accepted, and an empty
        // address is accepted too.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("stored");
        QTest::newRow("http") << "http://example.org/pl5.txt" << true;
        QTest::newRow("https") << "https://example.org" << true;
        QTest::newRow("empty turns the source off") << "" << true;
        QTest::newRow("ftp") << "ftp://example.org" << false;
        QTest::newRow("no scheme") << "example.org/pl5.txt" << false;
        QTest::newRow("no host") << "http://" << false;
        QTest::newRow("spaces") << "http://exa mple.org" << false;
    }
    void addresses() {
        QFETCH(QString, typed);
        QFETCH(bool, stored);
        SettingsFixture f("[PSet]\r\nAutoSaveFilter=False\r\n");
        const QByteArray before = f.bytes();
        app::SettingsForm form = app::readSettingsForm(f.settings);
        // Slot 2 holds the text feed's address and starts at its default when the file names none.
        QCOMPARE(form.sourceAddresses[2], app::defaultSourceAddress(app::DrawSource::TextFeed));
        form.autoSaveFilter = true;
        form.sourceAddresses[2] = typed;
        QString error;
        QCOMPARE(app::writeSettingsForm(f.settings, form, &error), stored);
        if (stored) {
            QCOMPARE(f.settings.drawSourceAddress(app::DrawSource::TextFeed), typed);
            // Changing one source leaves the others at their defaults.
            QCOMPARE(f.settings.drawSourceAddress(app::DrawSource::Server1),
                     app::defaultSourceAddress(app::DrawSource::Server1));
        } else {
            QCOMPARE(f.bytes(), before); // a refused address writes nothing at all
            // The error names both the typed address and the text source's caption.
            QVERIFY(error.contains(typed) && error.contains(QStringLiteral("文本数据源")));
        }
    }
};

QTEST_GUILESS_MAIN(TestSettingsForm)
#include "tst_settings_form.moc"
