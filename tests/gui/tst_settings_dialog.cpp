/*
 * Qt Test cases for the settings dialog TfrmSet, built over an AppSettings that writes to an ini
 * file in a temporary folder. They check which controls show and what they hold, that Cancel
 * stores nothing while OK stores and emits saved, and that download addresses are checked before
 * anything is written. The last case goes through the main window's menu and checks that a save
 * rebuilds the grid model once.
 */
#include "core/app/app_settings.h"
#include "gui/app/tfrm_main.h"
#include "gui/app/tfrm_set.h"
#include "gui/widgets/prompt.h"
#include "gui_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace pentad;
using namespace pentad::gui;
using fixture::find;

class TestSettingsDialog : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Enabled once for the whole class, so prompts are recorded and can be read back with
    // takeMessages instead of waiting on the screen.
    void initTestCase() { Prompt::script::enable(); }

    void showsTheSwitchAndKeepsTheFormatsHidden() {
        QTemporaryDir dir;
        app::AppSettings settings(dir.filePath("Pentad.ini"));
        // A stored SFormat2 of "*|*" comes up in the hidden txtSFormat2 field as "|", with the
        // asterisks gone.
        QVERIFY(settings.ini().setValue("PSet", "SFormat2", "*|*"));
        TfrmSet dialog(settings, nullptr);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("软件设置"));
        auto* box = find<QCheckBox>(dialog, "chkSaveGL");
        QVERIFY(box->isVisible());
        QCOMPARE(box->text(), QStringLiteral("退出时自动保存过滤设置"));
        // Unticked because this ini holds no AutoSaveFilter value.
        QVERIFY(!box->isChecked());
        // The format labels and fields are present but hidden. Each name goes to QVERIFY2, so a
        // failure says which widget showed.
        for (const char* name : {"Label8", "Label9", "Label10", "txtSFormat1", "txtSFormat2"})
            QVERIFY2(!find<QWidget>(dialog, name)->isVisible(), name);
        QCOMPARE(find<QSpinBox>(dialog, "txtSFormat1")->value(), 1);
        QCOMPARE(find<QLineEdit>(dialog, "txtSFormat2")->text(), QStringLiteral("|"));
        QCOMPARE(find<QPushButton>(dialog, "cmdOK2")->text(), QStringLiteral("保 存"));
        QCOMPARE(find<QPushButton>(dialog, "cmdCancel2")->text(), QStringLiteral("取 消"));
    }

    void saveStoresAndCancelKeepsTheControls() {
        QTemporaryDir dir;
        app::AppSettings settings(dir.filePath("Pentad.ini"));
        TfrmSet dialog(settings, nullptr);
        // Counts emissions of saved: Cancel must give none and OK exactly one.
        QSignalSpy saved(&dialog, &TfrmSet::saved);
        auto* box = find<QCheckBox>(dialog, "chkSaveGL");

        dialog.show();
        box->setChecked(true);
        QTest::mouseClick(find<QPushButton>(dialog, "cmdCancel2"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QVERIFY(!settings.autoSaveFilter());
        QCOMPARE(saved.count(), 0);

        dialog.show(); // the unsaved tick is still there
        // Cancel only hides the dialog, so the tick it did not store is still in the control.
        QVERIFY(box->isChecked());
        QTest::mouseClick(find<QPushButton>(dialog, "cmdOK2"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(saved.count(), 1);
        // Booleans are written to the PSet section as the text "True" or "False".
        QCOMPARE(settings.ini().value("PSet", "AutoSaveFilter", ""), QStringLiteral("True"));
        QCOMPARE(settings.sFormat1(), 1);
        // With no format stored beforehand, a save leaves sFormat1 at 1 and sFormat2 as "* , *".
        QCOMPARE(settings.sFormat2(), QStringLiteral("* , *"));
    }

    void theDownloadAddressesAreCheckedBeforeSaving() {
        QTemporaryDir dir;
        app::AppSettings settings(dir.filePath("Pentad.ini"));
        TfrmSet dialog(settings, nullptr);
        dialog.show();
        auto* feed = find<QLineEdit>(dialog, "txtTextFeed");
        QCOMPARE(feed->text(), app::defaultSourceAddress(app::DrawSource::TextFeed));
        QVERIFY(find<QLabel>(dialog, "labDownNote")->text().contains(QStringLiteral("留空")));

        // An ftp address is refused, and the message that refuses it quotes the address.
        feed->setText(QStringLiteral("ftp://example.org/pl5.txt"));
        QTest::mouseClick(find<QPushButton>(dialog, "cmdOK2"), Qt::LeftButton);
        QVERIFY(dialog.isVisible()); // refused: the dialog stays, nothing is stored
        QVERIFY(Prompt::script::takeMessages().join("").contains("ftp://example.org/pl5.txt"));
        // The ini file was never created, which proves the refused save wrote nothing at all.
        QVERIFY(!QFile::exists(dir.filePath("Pentad.ini")));

        feed->clear();
        // Surrounding spaces are trimmed on save, and the emptied feed is stored as an empty
        // address.
        find<QLineEdit>(dialog, "txtServer2")->setText(QStringLiteral(" https://example.org "));
        QTest::mouseClick(find<QPushButton>(dialog, "cmdOK2"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(settings.drawSourceAddress(app::DrawSource::TextFeed), QString());
        QCOMPARE(settings.drawSourceAddress(app::DrawSource::Server2),
                 QStringLiteral("https://example.org"));
    }

    void savingFromTheMenuRebuildsTheViewInFront() {
        QTemporaryDir home;
        TfrmMain window{app::DataPaths(home.path())};
        window.show();
        // Spies on the grid's model, where each rebuild of the view in front shows up as one
        // modelReset.
        QSignalSpy builds(find<QTableView>(window, "tsGD")->model(),
                          &QAbstractItemModel::modelReset);
        // withModalDialog runs the trigger, which opens the dialog modally, and clicks OK inside
        // it.
        fixture::withModalDialog([&] { find<QAction>(window, "mnuSet")->trigger(); },
                                 [](QDialog& dialog) {
                                     QTest::mouseClick(find<QPushButton>(dialog, "cmdOK2"),
                                                       Qt::LeftButton);
                                 });
        QCOMPARE(builds.count(), 1);
        // OK with the box left unticked writes "False", not nothing.
        QCOMPARE(window.context().settings().ini().value("PSet", "AutoSaveFilter", ""),
                 QStringLiteral("False"));
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is defined in
// this source file.
QTEST_MAIN(TestSettingsDialog)
#include "tst_settings_dialog.moc"
