/*
 * Tests the filter panel's setting dialogs. Each test ticks a condition's box, presses its button,
 * works the modal dialog through pressWith, then reads what the dialog wrote back into the
 * condition's text field. Every test builds its own temporary home and harness. Prompt's script
 * mode collects the messages, so refusals are checked by their text after takeMessages has cleared
 * the older ones. The last test walks every catalogue row that has a dialog and checks the object
 * name and title of that dialog.
 */
#include "core/filter/catalogue.h"
#include "gui/filter/filter_panel.h"
#include "gui/widgets/prompt.h"
#include "gui_fixture.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace pentad;
using namespace pentad::gui;
using fixture::find;

class TestSettingDialogs : public QObject {
    Q_OBJECT

    // Presses the button and, once its dialog is up, does `act` with it.
    static void pressWith(QWidget& w, const QString& button,
                          const std::function<void(QDialog&)>& act) {
        // withModalDialog performs the click, then hands the dialog that came up to act.
        fixture::withModalDialog([&] { find<QPushButton>(w, button)->click(); }, act);
    }

    static void checkValue(QDialog& d, const QString& value) {
        auto* list = find<QListWidget>(d, "chkListSum");
        // Ticks the item in chkListSum whose text is exactly value.
        list->findItems(value, Qt::MatchExactly).front()->setCheckState(Qt::Checked);
    }

  private Q_SLOTS:
    void initTestCase() { Prompt::script::enable(); }

    void composesAnEntryAndWritesItBack() {
        QTemporaryDir home;
        fixture::PanelHarness<FilterPanel> harness(home.path());
        FilterPanel& w = *harness.panel;
        find<QCheckBox>(w, "chkSSum")->setChecked(true);
        // The field already holds two entries, and the dialog lists both in lstSet.
        find<QLineEdit>(w, "txtSSum")->setText("543|10,12;21|3");
        QString title;
        pressWith(w, "cmdSSum", [&title](QDialog& d) {
            title = d.windowTitle();
            QCOMPARE(find<QListWidget>(d, "lstSet")->count(), 2);
            // With 个 off, the new entry covers 5432 with the value 36. Add appends it after the
            // old entries, ending in ";".
            find<QCheckBox>(d, "chkSNo1")->click(); // 个 off
            checkValue(d, "36");
            find<QPushButton>(d, "cmdAdd")->click();
            find<QPushButton>(d, "cmdOK")->click();
        });
        QCOMPARE(title, QStringLiteral("和值设定"));
        QCOMPARE(find<QLineEdit>(w, "txtSSum")->text(), QStringLiteral("543|10,12;21|3;5432|36;"));

        pressWith(w, "cmdSSum", [](QDialog& d) {
            // Reset followed by Cancel leaves the field as it was.
            find<QPushButton>(d, "cmdReset")->click();
            find<QPushButton>(d, "cmdCancel")->click();
        });
        QCOMPARE(find<QLineEdit>(w, "txtSSum")->text(), QStringLiteral("543|10,12;21|3;5432|36;"));
    }

    void refusalsAreShown() {
        QTemporaryDir home;
        fixture::PanelHarness<FilterPanel> harness(home.path());
        FilterPanel& w = *harness.panel;
        find<QCheckBox>(w, "chkSWHCMore")->setChecked(true);
        Prompt::script::takeMessages();
        // Only one position is ticked, but two are required, so OK is refused with a message and
        // the field stays empty.
        pressWith(w, "cmdSWHCMore", [](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("更多位差设置"));
            find<QCheckBox>(d, "chkSNo3")->click();
            checkValue(d, "4");
            find<QPushButton>(d, "cmdAdd")->click();
            find<QPushButton>(d, "cmdOK")->click();
        });
        QCOMPARE(Prompt::script::takeMessages(), QStringList{"请设置 2 个位置。"});
        QCOMPARE(find<QLineEdit>(w, "txtSWHCMore")->text(), QString());
    }

    void plainListDialogs() {
        QTemporaryDir home;
        fixture::PanelHarness<FilterPanel> harness(home.path());
        FilterPanel& w = *harness.panel;
        const auto open = [&w](const char* enable, const char* button, const char* field,
                               const QString& text, std::function<void(QDialog&)> act) {
            find<QCheckBox>(w, enable)->setChecked(true);
            find<QLineEdit>(w, field)->setText(text);
            pressWith(w, button, act);
            return find<QLineEdit>(w, field)->text();
        };
        QString title;
        // OK with no change writes the same text back.
        QCOMPARE(open("chkSZDM", "cmdSZDM", "txtSZDM", "5,6,7",
                      [&title](QDialog& d) {
                          title = d.windowTitle();
                          find<QPushButton>(d, "cmdOK")->click();
                      }),
                 QStringLiteral("5,6,7"));
        QCOMPARE(title, QStringLiteral("最大码设定"));
        // Written back through the dialog, "3,47" becomes "47".
        QCOMPARE(open("chkSWQ2M", "cmdSWQ2M", "txtSWQ2M", "3,47",
                      [](QDialog& d) { find<QPushButton>(d, "cmdOK")->click(); }),
                 QStringLiteral("47"));
        // 全选 gives every split of 5 into three counts, C(7,2) = 21, listed from 0:0:5.
        const QString groups = open("chkSZu012", "cmdSZu012", "txtSZu012", "2:2:1", [](QDialog& d) {
            find<QPushButton>(d, "cmdAll")->click();
            find<QPushButton>(d, "cmdOK")->click();
        });
        QCOMPARE(groups.count(u',') + 1, 21);
        QVERIFY(groups.startsWith("0:0:5,0:1:4"));
        Prompt::script::takeMessages();
        QCOMPARE(open("chkSDanDZX", "cmdSDanDZX", "txtSDanDZX", "",
                      [](QDialog& d) {
                          // This first Add is refused; its message is checked after the dialog
                          // closes.
                          find<QPushButton>(d, "cmdAdd")->click(); // nothing ticked: refused
                          // Ticks chkDZXW0, chkDZXQ0, chkDZXB0 and chkDZXS0, then chkDZXG2;
                          // together they give the entry 大大大大小.
                          for (const char* p : {"W", "Q", "B", "S"})
                              find<QCheckBox>(d, QStringLiteral("chkDZX%1%2").arg(p).arg(0))
                                  ->setChecked(true);
                          find<QCheckBox>(d, "chkDZXG2")->setChecked(true);
                          find<QPushButton>(d, "cmdAdd")->click();
                          find<QPushButton>(d, "cmdOK")->click();
                      }),
                 QStringLiteral("大大大大小"));
        QCOMPARE(Prompt::script::takeMessages(), QStringList{"请正确的设置组合的数据。"});
        // Cancel keeps the field unchanged.
        QCOMPARE(open("chkSCP3", "cmdSCP3", "txtSCP3", "123",
                      [](QDialog& d) { find<QPushButton>(d, "cmdCancel")->click(); }),
                 QStringLiteral("123"));
    }

    void numberSetDialogs() {
        QTemporaryDir home;
        fixture::PanelHarness<FilterPanel> harness(home.path());
        FilterPanel& w = *harness.panel;
        find<QCheckBox>(w, "chkSMoreSZ")->setChecked(true);
        pressWith(w, "cmdSMoreSZ", [](QDialog& d) {
            // Typing 27,,7 leaves 2,7, so the field drops some of the keystrokes.
            QTest::keyClicks(find<QLineEdit>(d, "txtDMSZ"), "27,,7");
            QCOMPARE(find<QLineEdit>(d, "txtDMSZ")->text(), QStringLiteral("2,7"));
            find<QCheckBox>(d, "chkSDMSZ0")->setChecked(true);
            find<QCheckBox>(d, "chkSDMSZ3")->setChecked(true);
            find<QCheckBox>(d, "chkSDMSZWrong")->setChecked(true);
            find<QPushButton>(d, "cmdDMSZADD")->click();
            find<QPushButton>(d, "cmdOK")->click();
        });
        // 0, 3 and the Wrong box, added to 2,7, write "2,7|03-W;".
        QCOMPARE(find<QLineEdit>(w, "txtSMoreSZ")->text(), QStringLiteral("2,7|03-W;"));

        find<QCheckBox>(w, "chkSJJC")->setChecked(true);
        find<QLineEdit>(w, "txtSJJC")->setText("0/0/0/0/0;12345;");
        QString title;
        pressWith(w, "cmdSJJC", [&title](QDialog& d) {
            title = d.windowTitle();
            QCOMPARE(find<QListWidget>(d, "lstSet")->count(), 2);
            find<QRadioButton>(d, "rdoZDY")->setChecked(true);
            // The letter is dropped and the digits and comma are kept.
            QTest::keyClicks(find<QPlainTextEdit>(d, "txtDIY"), "12a34,");
            QCOMPARE(find<QPlainTextEdit>(d, "txtDIY")->toPlainText(), QStringLiteral("1234,"));
            find<QRadioButton>(d, "rdoZuHe")->setChecked(true);
            for (const char* pad : {"pnSW1", "pnSQ10", "pnSB5", "pnSS0", "pnSG9"})
                QTest::mouseClick(find<QWidget>(d, pad), Qt::LeftButton);
            find<QPushButton>(d, "cmdAdd")->click();
            find<QPushButton>(d, "cmdOK")->click();
        });
        QCOMPARE(title, QStringLiteral("必杀号设置"));
        QCOMPARE(find<QLineEdit>(w, "txtSJJC")->text(),
                 QStringLiteral("0/0/0/0/0;12345;1/*/5/0/9;"));

        find<QCheckBox>(w, "chkSPiPei")->setChecked(true);
        pressWith(w, "cmdSPiPei", [](QDialog& d) {
            // Clicks pad 7 in each of the five rows, and with chkS5 the entry becomes
            // "7/7/7/7/7|5;".
            for (const char* row : {"W", "Q", "B", "S", "G"})
                QTest::mouseClick(find<QWidget>(d, QStringLiteral("pnS%1%2").arg(row).arg(7)),
                                  Qt::LeftButton);
            find<QCheckBox>(d, "chkS5")->setChecked(true);
            find<QPushButton>(d, "cmdAdd")->click();
            find<QPushButton>(d, "cmdOK")->click();
        });
        QCOMPARE(find<QLineEdit>(w, "txtSPiPei")->text(), QStringLiteral("7/7/7/7/7|5;"));
    }

    void everyButtonOpensItsDialog() {
        QTemporaryDir home;
        fixture::PanelHarness<FilterPanel> harness(home.path());
        FilterPanel& w = *harness.panel;
        for (const filter::ConditionSpec* row : filter::Catalogue::instance().rows()) {
            // Rows with no dialog have no button to press and are skipped.
            if (!row->dialog)
                continue;
            find<QCheckBox>(w, row->enableBox)->setChecked(true);
            // Ticking the row's box must enable its button.
            QVERIFY2(find<QPushButton>(w, row->button)->isEnabled(), qPrintable(row->button));
            QString name;
            QString title;
            pressWith(w, row->button, [&](QDialog& d) {
                name = d.objectName();
                title = d.windowTitle();
                // reject closes the dialog without writing to the field.
                d.reject();
            });
            // The dialog's object name must equal the class name the catalogue gives for that row.
            QCOMPARE(name, filter::dialogClassName(row->dialog->dialog()));
            QVERIFY2(!title.isEmpty(), qPrintable(row->button));
        }
        // Closed dialogs can still be found as children of the panel after the loop.
        QCOMPARE(find<QDialog>(w, "TfrmTSH")->windowTitle(), QStringLiteral("除N余数设置"));
        QCOMPARE(find<QDialog>(w, "TfrmJO")->windowTitle(),
                 QStringLiteral("质合类型设定")); // the last one opened
    }
};

QTEST_MAIN(TestSettingDialogs)
#include "tst_setting_dialogs.moc"
