/*
 * Exercises FilterPanel inside fixture::PanelHarness over a temporary home. It covers the digit
 * pads and their quick choices, which controls enable which, and running the filter with its
 * shading and live count. It also covers saving and opening filter and result files, random picks,
 * row deletion and the remembered splitter height. Prompt::script collects every message and
 * supplies queued answers and file names. A question with no queued answer goes ahead as if
 * agreed, as the reset and delete checks below show. Several tests close one harness in an inner
 * scope and open another on the same home to see what the first left in settings or files.
 */
#include "filter_fixture.h"

#include "core/store/draw_store.h"
#include "core/text/line_file.h"
#include "gui/filter/filter_panel.h"
#include "gui/filter/live_count.h"
#include "gui/filter/result_model.h"
#include "gui/panels/panel_context.h"
#include "gui/widgets/prompt.h"
#include "gui_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace pentad;
using namespace pentad::gui;
using fixture::find;

class TestFilterPanel : public QObject {
    Q_OBJECT

    static QString cell(FilterPanel& w, int row) {
        // Column 1 of the result table holds the bet text. Column 0 holds its 1-based row number.
        return find<QTableView>(w, "tsGDSelectResult")->model()->index(row, 1).data().toString();
    }
    static QString count(FilterPanel& w) { return find<QLabel>(w, "labSCount")->text(); }
    static QString cost(FilterPanel& w) { return find<QLabel>(w, "labSCost")->text(); }
    static void click(FilterPanel& w, const char* button) { find<QPushButton>(w, button)->click(); }

  private Q_SLOTS:
    void initTestCase() { Prompt::script::enable(); }
    // Drains leftover messages before each test, so each comparison sees only its own test's
    // prompts.
    void init() { Prompt::script::takeMessages(); }

    void padsFollowClicksAndQuickChoices() {
        QTemporaryDir home;
        fixture::PanelHarness<FilterPanel> h(home.path());
        FilterPanel& w = *h.panel;
        auto* field = find<QLineEdit>(w, "txtSW");
        // Each pad field starts with all ten digits.
        QCOMPARE(field->text(), QStringLiteral("0123456789"));
        field->setText("0124");
        // Clicking an absent digit's label appends it at the end, giving "01243"; a second click
        // removes it.
        QTest::mouseClick(find<QLabel>(w, "pnSW3"), Qt::LeftButton);
        QCOMPARE(field->text(), QStringLiteral("01243"));
        QTest::mouseClick(find<QLabel>(w, "pnSW3"), Qt::LeftButton);
        QCOMPARE(field->text(), QStringLiteral("0124"));
        // A label's style shows grey for a digit not in the field and red for one that is.
        QVERIFY(find<QLabel>(w, "pnSW3")->styleSheet().contains("128,128,128"));
        QVERIFY(find<QLabel>(w, "pnSW4")->styleSheet().contains("255,0,0"));
        auto* choices = find<QComboBox>(w, "cmbSQ");
        find<QLineEdit>(w, "txtSQ")->setText("13579");
        choices->setCurrentIndex(3);
        // setCurrentIndex alone does not emit activated, so the signal is raised by hand.
        // Inverting 13579 yields 02468, and the combo returns to its first entry.
        Q_EMIT choices->activated(3); // 反选
        QCOMPARE(find<QLineEdit>(w, "txtSQ")->text(), QStringLiteral("02468"));
        QCOMPARE(choices->currentIndex(), 0);
        // Typing: only digits not yet in the field.
        field->setText("5");
        // Starting from "5", typing "5a67" drops the repeated 5 and the letter, leaving "567".
        QTest::keyClicks(field, "5a67");
        QCOMPARE(field->text(), QStringLiteral("567"));
    }

    void enablingEnablesExactlyTheDependents() {
        QTemporaryDir home;
        fixture::PanelHarness<FilterPanel> h(home.path());
        FilterPanel& w = *h.panel;
        const QStringList zone = {"chkSQ5AWrong", "txtSQ5A1", "txtSQ5A5", "chkSQ5A0", "chkSQ5A5"};
        for (const QString& name : zone)
            QVERIFY2(!find<QWidget>(w, name)->isEnabled(), qPrintable(name));
        // Checking chkSQ5A enables exactly its five listed controls, while the neighbouring
        // txtSQ5B1 stays disabled.
        find<QCheckBox>(w, "chkSQ5A")->setChecked(true);
        for (const QString& name : zone)
            QVERIFY2(find<QWidget>(w, name)->isEnabled(), qPrintable(name));
        QVERIFY(!find<QWidget>(w, "txtSQ5B1")->isEnabled());
        QCOMPARE(find<QLineEdit>(w, "txtSQ5A2")->text(), QStringLiteral("23"));
        find<QLineEdit>(w, "txtSQ5A2")->setText("24");
        find<QCheckBox>(w, "chkSQ5A")->setChecked(false);
        QVERIFY(!find<QWidget>(w, "txtSQ5A2")->isEnabled());
        // Unchecking disables the field but keeps its edited value.
        QCOMPARE(find<QLineEdit>(w, "txtSQ5A2")->text(), QStringLiteral("24")); // nothing cleared
        find<QCheckBox>(w, "chkSTotalWrong")->setChecked(true);
        QVERIFY(find<QWidget>(w, "cmbSTotalWrong")->isEnabled());
        QVERIFY(find<QWidget>(w, "cmbSTotalWrongMin")->isEnabled());
        // The set fields are always open.
        QVERIFY(find<QWidget>(w, "txtSLCGLin")->isEnabled());
        find<QCheckBox>(w, "chkSSum")->setChecked(true);
        QVERIFY(find<QWidget>(w, "txtSSum")->isEnabled());
        QVERIFY(find<QWidget>(w, "cmdSSum")->isEnabled());
        find<QCheckBox>(w, "chkSMoreSZ")->setChecked(true);
        QVERIFY(find<QWidget>(w, "cmdSMoreSZ")->isEnabled());
        find<QCheckBox>(w, "chkSMoreSZ")->setChecked(false);
        QVERIFY(!find<QWidget>(w, "cmdSMoreSZ")->isEnabled());
        // txtSJJB can never be typed into.
        QVERIFY(find<QLineEdit>(w, "txtSJJB")->isReadOnly());
    }

    void runsAndShades() {
        QTemporaryDir home;
        fixture::PanelHarness<FilterPanel> h(home.path());
        FilterPanel& w = *h.panel;
        click(w, "cmdSelect");
        // With no condition set, all 100000 bets pass, and at 2 each the cost is 200000.
        QCOMPARE(count(w), QStringLiteral("100000"));
        QCOMPARE(cost(w), QStringLiteral("200000"));
        QCOMPARE(cell(w, 99999), QStringLiteral("99999"));
        find<QCheckBox>(w, "chkSSum")->setChecked(true);
        find<QCheckBox>(w, "chkSSumWrong")->setChecked(true);
        // The sum entry "54321|0;" takes the digit sum over all five positions, so only 00000 sums
        // to 0. With chkSSumWrong checked the count stays 100000.
        find<QLineEdit>(w, "txtSSum")->setText("54321|0;");
        click(w, "cmdSelect");
        QCOMPARE(count(w), QStringLiteral("100000"));
        auto* model = find<QTableView>(w, "tsGDSelectResult")->model();
        QCOMPARE(cell(w, 0), QStringLiteral("00000"));
        // 00000 meets the entry and stays white, while 00001 (sum 1) is shaded. Column 0 numbers
        // rows from 1, so row 1 shows 2.
        QCOMPARE(model->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
        QCOMPARE(cell(w, 1), QStringLiteral("00001"));
        QCOMPARE(model->index(1, 1).data(Qt::BackgroundRole).value<QColor>(),
                 QColor(255, 237, 160));
        QCOMPARE(model->index(1, 0).data().toInt(), 2);
    }

    void typedEntriesTheRunSkipsAreMarkedAndAsked() {
        QTemporaryDir home;
        fixture::PanelHarness<FilterPanel> h(home.path());
        FilterPanel& w = *h.panel;
        find<QCheckBox>(w, "chkSSum")->setChecked(true);
        auto* field = find<QLineEdit>(w, "txtSSum");
        // A bare list without positions is unreadable: the field is marked red, and the tooltip
        // names the entry.
        QTest::keyClicks(field, "20,21");
        QCOMPARE(field->text(), QStringLiteral("20,21"));
        QVERIFY(field->styleSheet().contains(QStringLiteral("red")));
        QCOMPARE(field->toolTip(), QStringLiteral("无法识别的条目：20,21"));
        // A plain list is offered as the entry over all five positions.
        const QString offer = QStringLiteral(
            "和值的条件中有无法识别的条目：20,21，是否改为全部位置的条目 54321|20,21; 继续投注？");
        // Declining the offer stops the run with no bets and leaves the typed text alone.
        Prompt::script::queueAnswer(false);
        click(w, "cmdSelect");
        QCOMPARE(Prompt::script::takeMessages(), QStringList{offer});
        QCOMPARE(count(w), QStringLiteral("0"));
        QCOMPARE(field->text(), QStringLiteral("20,21"));
        Prompt::script::queueAnswer(true);
        click(w, "cmdSelect");
        QCOMPARE(Prompt::script::takeMessages(), QStringList{offer});
        // Agreeing rewrites the field to the all-positions form and clears the mark.
        QCOMPARE(field->text(), QStringLiteral("54321|20,21;"));
        QVERIFY(field->styleSheet().isEmpty() && field->toolTip().isEmpty());
        // Counts by brute force the bets whose digit sum, taken digit by digit with division and
        // remainder, is 20 or 21. The run must match this count.
        int sums = 0;
        for (int n = 0; n < 100000; ++n)
            sums += QList<int>{20, 21}.contains(n / 10000 + n / 1000 % 10 + n / 100 % 10 +
                                                n / 10 % 10 + n % 10);
        QCOMPARE(count(w), QString::number(sums));
        auto* live = find<QLabel>(w, "labLiveCount");
        const QString counted = liveCountText(sums);
        // The live label is filled asynchronously, so it is polled until it matches.
        QTRY_COMPARE(live->text(), counted);
        // Other entries it cannot read are asked about as they are; until then the live
        // count goes without them and says so.
        field->setText(QStringLiteral("54321|20,21;|5"));
        QTRY_COMPARE(live->text(), counted + QStringLiteral("\n（有无法识别的条目）"));
        Prompt::script::queueAnswer(true);
        click(w, "cmdSelect");
        QCOMPARE(Prompt::script::takeMessages(),
                 QStringList{"和值的条件中有无法识别的条目：|5，是否忽略这些条目继续投注？"});
        QCOMPARE(count(w), QString::number(sums));
    }

    void everyPasteMeetsTheKeyRule() {
        QTemporaryDir home;
        fixture::PanelHarness<FilterPanel> h(home.path());
        FilterPanel& w = *h.panel;
        QSignalSpy hints(&h.context, &PanelContext::hintShown);
        find<QCheckBox>(w, "chkSSum")->setChecked(true);
        auto* field = find<QLineEdit>(w, "txtSSum");
        // setText bypasses the typing rule, so a value with "|" and ";" can stand in the field
        // even though only digits and "," may be typed or pasted.
        field->setText(QStringLiteral("54321|2;")); // as a setting dialog writes it
        const auto pasteByMenu = [field](const QString& text) {
            QApplication::clipboard()->setText(text);
            std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
            for (QAction* action : menu->actions())
                if (action->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste")))
                    action->trigger();
        };
        pasteByMenu(QStringLiteral("xyz"));
        QCOMPARE(field->text(), QStringLiteral("54321|2;"));
        // A rejected paste leaves the text unchanged and sends exactly one hint through the panel
        // context.
        QCOMPARE(hints.size(), 1);
        QCOMPARE(hints[0][0].toString(),
                 QStringLiteral("粘贴的内容未被接受：该输入框只能输入数字和“,”"));
        // Ctrl+V with the same clipboard is rejected too and adds a second hint.
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("54321|2;"));
        QCOMPARE(hints.size(), 2);
        // What the rule takes goes in wherever it is put; removing always passes.
        field->setCursorPosition(7);
        pasteByMenu(QStringLiteral(",30"));
        QCOMPARE(field->text(), QStringLiteral("54321|2,30;"));
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), QStringLiteral("54321|2,3;"));
        // Typing a rejected key changes nothing and, unlike pasting, sends no hint: the count
        // stays at 2.
        QTest::keyClicks(field, "a;");
        QCOMPARE(field->text(), QStringLiteral("54321|2,3;"));
        QCOMPARE(hints.size(), 2);
    }

    void byResultsWithoutResultsIsRefused() {
        QTemporaryDir home;
        fixture::PanelHarness<FilterPanel> h(home.path());
        FilterPanel& w = *h.panel;
        // Filtering by results while there are no results is refused, and the table stays empty.
        find<QCheckBox>(w, "chkSResult")->setChecked(true);
        click(w, "cmdSelect");
        QCOMPARE(Prompt::script::takeMessages(),
                 QStringList{"只有在结果不为0的情况下才能使用该过滤方法。"});
        QCOMPARE(count(w), QStringLiteral("0"));
        QCOMPARE(find<QTableView>(w, "tsGDSelectResult")->model()->rowCount(), 0);
    }

    void saveResetOpenRestoresEveryControl() {
        QTemporaryDir home;
        fixture::PanelHarness<FilterPanel> h(home.path());
        FilterPanel& w = *h.panel;
        FilterPanel& panel = w;
        // everyControlChanged yields a state that moves every control away from its default. It is
        // applied and then read back before saving.
        const filter::FilterState saved = fixture::everyControlChanged();
        panel.applyState(saved);
        fixture::compareStates(panel.state(), saved);
        const QString path = home.filePath("mine"); // the extension is added
        // The name is queued without an extension, and the save adds ".sfl".
        Prompt::script::queueFileName(path);
        click(w, "cmdSaveFlt");
        QVERIFY(QFile::exists(path + ".sfl"));
        // No answer is queued here, yet the reset still happens, as the checks that follow show.
        click(w, "cmdClear");
        QCOMPARE(Prompt::script::takeMessages(),
                 QStringList{"重置过滤将取消所有过滤条件，是否继续？"});
        QVERIFY(!find<QCheckBox>(w, "chkSSum")->isChecked() || !saved.checked("chkSSum"));
        QCOMPARE(find<QLineEdit>(w, "txtSG")->text(), QStringLiteral("0123456789"));
        // The true answer is for the question that opening asks before it clears the current
        // settings.
        Prompt::script::queueAnswer(true);
        Prompt::script::queueFileName(path + ".sfl");
        click(w, "cmdOpenFlt");
        QCOMPARE(Prompt::script::takeMessages(),
                 QStringList{"该操作会清除当前的过滤设置，是否继续？"});
        fixture::compareStates(panel.state(), saved);
        // Saving over it asks first.
        Prompt::script::queueFileName(path + ".sfl");
        // Saving onto the existing file asks about replacing it; the false answer leaves it.
        Prompt::script::queueAnswer(false);
        click(w, "cmdSaveFlt");
        QCOMPARE(Prompt::script::takeMessages(), QStringList{"该文件已经存在，是否替换该文件？"});
    }

    void resultFiles() {
        QTemporaryDir home;
        fixture::PanelHarness<FilterPanel> h(home.path());
        FilterPanel& w = *h.panel;
        click(w, "cmdSaveResult");
        // Saving with no results only gives a message.
        QCOMPARE(Prompt::script::takeMessages(), QStringList{"您还没有投注或是投注结果为0 。"});
        find<QSpinBox>(w, "txtSRandomC")->setValue(7);
        click(w, "cmdRandom");
        QCOMPARE(count(w), QStringLiteral("7"));
        // Seven random bets at 2 each cost 14.
        QCOMPARE(cost(w), QStringLiteral("14"));
        const QString report = home.filePath("bets.rtf");
        Prompt::script::queueFileName(report);
        click(w, "cmdSaveResult");
        QFile f(report);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        QVERIFY(lines[5].endsWith("          ----> 5\r"));
        QCOMPARE(lines[6].count(" , "), 2);
        // Saving with an .rtf name remembers "rtf" as the result file type.
        QCOMPARE(h.context.settings().resultFileType(), QStringLiteral("rtf"));

        const QString bets = home.filePath("in.txt");
        QFile in(bets);
        QVERIFY(in.open(QIODevice::WriteOnly));
        // Two copies of 12345 and one 00007 open as two bets, 00007 then 12345.
        in.write("12345\r\n12345\r\n00007\r\n");
        in.close();
        Prompt::script::queueFileName(bets);
        QSignalSpy switches(&h.context, &PanelContext::panelRequested);
        find<QAction>(w, "munOpenResult")->trigger();
        QCOMPARE(switches.count(), 1); // opening a result brings the filter panel to the front
        QCOMPARE(switches.at(0).at(0).value<app::PanelCode>(), app::PanelCode::Select);
        QCOMPARE(count(w), QStringLiteral("2"));
        QCOMPARE(cell(w, 0), QStringLiteral("00007"));
        QCOMPARE(cell(w, 1), QStringLiteral("12345"));
        // A mixed-case "tXt" extension is not accepted for opening, so the results keep their two
        // bets.
        Prompt::script::queueFileName(home.filePath("in.tXt")); // not an openable name: nothing
        find<QAction>(w, "munOpenResult")->trigger();
        QCOMPARE(count(w), QStringLiteral("2"));
    }

    // With the RTF filter chosen (the last save was a report), a name without extension
    // still gets "txt" and the plain layout.
    void aNameWithoutExtensionIsSavedAsText() {
        QTemporaryDir home;
        fixture::PanelHarness<FilterPanel> h(home.path());
        FilterPanel& w = *h.panel;
        // The remembered type is set to rtf first, so a save still chooses txt for a name with no
        // extension.
        QVERIFY(h.context.settings().setResultFileType(QStringLiteral("rtf")));
        w.results().setBets({7, 12345});
        Prompt::script::queueFileName(home.filePath("bets"));
        click(w, "cmdSaveResult");
        QVERIFY(!QFile::exists(home.filePath("bets.rtf")));
        QFile saved(home.filePath("bets.txt"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The plain layout writes each bet padded to five digits, ending with CRLF: 7 becomes
        // "00007".
        QCOMPARE(saved.readAll(), QByteArray("00007\r\n12345\r\n"));
        QCOMPARE(h.context.settings().resultFileType(), QStringLiteral("txt"));
    }

    void resultsAreReplacedOnlyWhenAsked() {
        QTemporaryDir home;
        fixture::PanelHarness<FilterPanel> h(home.path());
        FilterPanel& w = *h.panel;
        find<QSpinBox>(w, "txtSRandomC")->setValue(7);
        click(w, "cmdRandom");
        // The first random pick fills an empty grid without any question.
        QVERIFY(Prompt::script::takeMessages().isEmpty()); // an empty grid is not asked about
        const QString grid = cell(w, 0);
        const QString replace = QStringLiteral("当前的投注结果将被替换，是否继续？");
        Prompt::script::queueAnswer(false);
        click(w, "cmdRandom");
        QCOMPARE(Prompt::script::takeMessages(), QStringList{replace});
        QCOMPARE(count(w), QStringLiteral("7"));
        QCOMPARE(cell(w, 0), grid);
        // Each open truncates and rewrites the same in.txt, then queues it as the file to open.
        const auto open = [&](const QByteArray& content) {
            const QString path = home.filePath("in.txt");
            QFile in(path);
            QVERIFY(in.open(QIODevice::WriteOnly | QIODevice::Truncate));
            in.write(content);
            in.close();
            Prompt::script::queueFileName(path);
            find<QAction>(w, "munOpenResult")->trigger();
        };
        // Neither line is a five-digit bet, so the file brings no bets and the results stay at
        // seven.
        open("no bets here\r\n1234\r\n");
        QCOMPARE(Prompt::script::takeMessages(),
                 QStringList{"该文件中没有投注号码，投注结果未改变。"});
        QCOMPARE(count(w), QStringLiteral("7"));
        Prompt::script::queueAnswer(false);
        open("12345\r\n");
        QCOMPARE(Prompt::script::takeMessages(), QStringList{replace});
        QCOMPARE(count(w), QStringLiteral("7"));
        // No answer is queued this time, so the replacement goes ahead and leaves one bet.
        open("12345\r\n");
        QCOMPARE(count(w), QStringLiteral("1"));
    }

    // 重置过滤 asks first, and so does 投注 before an empty result clears the bets.
    void resetAndAnEmptyResultAskFirst() {
        QTemporaryDir home;
        fixture::PanelHarness<FilterPanel> h(home.path());
        FilterPanel& w = *h.panel;
        const QString reset = QStringLiteral("重置过滤将取消所有过滤条件，是否继续？");
        find<QCheckBox>(w, "chkSSum")->setChecked(true);
        // Declining the reset keeps the checked condition; the next reset, with no answer queued,
        // clears it.
        Prompt::script::queueAnswer(false);
        click(w, "cmdClear");
        QCOMPARE(Prompt::script::takeMessages(), QStringList{reset});
        QVERIFY(find<QCheckBox>(w, "chkSSum")->isChecked());
        click(w, "cmdClear");
        QCOMPARE(Prompt::script::takeMessages(), QStringList{reset});
        QVERIFY(!find<QCheckBox>(w, "chkSSum")->isChecked());

        find<QSpinBox>(w, "txtSRandomC")->setValue(7);
        click(w, "cmdRandom");
        // An empty pad lets no bet through, so the run would clear the seven random bets and asks
        // first.
        find<QLineEdit>(w, "txtSW")->clear(); // a pad left empty: nothing passes
        Prompt::script::queueAnswer(false);
        click(w, "cmdSelect");
        QCOMPARE(Prompt::script::takeMessages(),
                 QStringList{"过滤结果为0注，当前的7注投注结果将被清空，是否继续？"});
        QCOMPARE(count(w), QStringLiteral("7"));
        click(w, "cmdSelect");
        // Unanswered, the question goes ahead and the count drops to 0.
        QCOMPARE(Prompt::script::takeMessages().size(), 1);
        QCOMPARE(count(w), QStringLiteral("0"));
        click(w, "cmdSelect"); // an empty grid is not asked about
        QVERIFY(Prompt::script::takeMessages().isEmpty());
    }

    // 从过滤结果中选 picks different bets of the results; the choice is kept.
    void randomPickFromTheResults() {
        QTemporaryDir home;
        {
            fixture::PanelHarness<FilterPanel> h(home.path());
            FilterPanel& w = *h.panel;
            // The choice starts unchecked in a fresh home. Picking from results with none gives a
            // message.
            auto* fromResults = find<QCheckBox>(w, "chkSRandomResults");
            QVERIFY(!fromResults->isChecked());
            fromResults->setChecked(true);
            click(w, "cmdRandom");
            QCOMPARE(Prompt::script::takeMessages(),
                     QStringList{"当前没有过滤结果，无法从中随机选号。"});
            // Fixing the first three digits to 3, 4 and 5 leaves 10 × 10 = 100 bets.
            find<QLineEdit>(w, "txtSW")->setText(QStringLiteral("3"));
            find<QLineEdit>(w, "txtSQ")->setText(QStringLiteral("4"));
            find<QLineEdit>(w, "txtSB")->setText(QStringLiteral("5"));
            click(w, "cmdSelect");
            QCOMPARE(count(w), QStringLiteral("100"));
            find<QSpinBox>(w, "txtSRandomC")->setValue(30);
            click(w, "cmdRandom");
            QCOMPARE(count(w), QStringLiteral("30"));
            QSet<QString> picked;
            for (int row = 0; row < 30; ++row) {
                QVERIFY(cell(w, row).startsWith(QStringLiteral("345")));
                picked.insert(cell(w, row));
            }
            // The set has 30 entries only if all 30 picks differ.
            QCOMPARE(picked.size(), 30);
            find<QSpinBox>(w, "txtSRandomC")->setValue(50); // more than there are: all of them
            click(w, "cmdRandom");
            QCOMPARE(count(w), QStringLiteral("30"));
        }
        // A second harness on the same home finds the box still checked.
        fixture::PanelHarness<FilterPanel> again(home.path());
        QVERIFY(find<QCheckBox>(*again.panel, "chkSRandomResults")->isChecked());
    }

    // A hand-written file often ends without a line end: its last line is read like any other,
    // and only a line the reader cannot use is named in the notice.
    void aFileEndingWithoutALineEndReadsItsLastLine() {
        QTemporaryDir home;
        fixture::PanelHarness<FilterPanel> h(home.path());
        FilterPanel& w = *h.panel;
        find<QCheckBox>(w, "chkSSum")->setChecked(true);
        find<QLineEdit>(w, "txtSSum")->setText(QStringLiteral("54321|20;"));
        const QString path = home.filePath("hand.sfl");
        Prompt::script::queueFileName(path);
        click(w, "cmdSaveFlt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray saved = f.readAll();
        f.close();
        const auto openWithLastLine = [&](const QByteArray& line) {
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The saved file is rewritten with one more line and no line end after it.
            f.write(saved + line);
            f.close();
            // Unchecking first proves the open itself restores the saved check.
            find<QCheckBox>(w, "chkSSum")->setChecked(false);
            // Drops messages from the save or the previous open, so the comparisons start clean.
            Prompt::script::takeMessages();
            Prompt::script::queueFileName(path);
            click(w, "cmdOpenFlt");
        };
        openWithLastLine("txtSHeWei:54321|1;");
        QCOMPARE(Prompt::script::takeMessages(),
                 QStringList{QStringLiteral("该操作会清除当前的过滤设置，是否继续？")});
        QVERIFY(find<QCheckBox>(w, "chkSSum")->isChecked());
        QCOMPARE(find<QLineEdit>(w, "txtSHeWei")->text(), QStringLiteral("54321|1;"));
        openWithLastLine("cmbSHistory:99");
        // The line that is not used is named in the last message, and the other lines still apply.
        QCOMPARE(Prompt::script::takeMessages().last(),
                 QStringLiteral("已忽略 1 行：\ncmbSHistory:99"));
        QVERIFY(find<QCheckBox>(w, "chkSSum")->isChecked()); // the rest still applies
    }

    void deletingRows() {
        QTemporaryDir home;
        fixture::PanelHarness<FilterPanel> h(home.path());
        FilterPanel& w = *h.panel;
        // The bets 1..5 show as 00001..00005. Row 1, 00002, is made current.
        w.results().setBets({1, 2, 3, 4, 5});
        auto* grid = find<QTableView>(w, "tsGDSelectResult");
        grid->setCurrentIndex(grid->model()->index(1, 1));
        Prompt::script::queueAnswer(false);
        w.pmnuDeleteClick();
        QCOMPARE(grid->model()->rowCount(), 5);
        Prompt::script::queueAnswer(true);
        // Agreeing removes only the current row. The rest renumber, so row 1 now shows 00003
        // numbered 2, and 4 bets cost 8.
        w.pmnuDeleteClick();
        QCOMPARE(Prompt::script::takeMessages().last(),
                 QStringLiteral("您真的要删除该条记录吗？？"));
        QCOMPARE(cell(w, 0), QStringLiteral("00001"));
        QCOMPARE(cell(w, 1), QStringLiteral("00003"));
        QCOMPARE(grid->model()->index(1, 0).data().toInt(), 2);
        QCOMPARE(count(w), QStringLiteral("4"));
        QCOMPARE(cost(w), QStringLiteral("8"));
        // The Delete key takes every selected row.
        w.show();
        // Key events reach the grid only once its window is active.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        grid->setFocus();
        grid->selectRow(0);
        grid->selectionModel()->select(grid->model()->index(3, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // With rows 0 and 3 selected (00001 and 00004), Delete asks about both. Unanswered, it
        // removes them and leaves 00003 and 00005.
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(Prompt::script::takeMessages().last(),
                 QStringLiteral("您真的要删除选中的 2 条记录吗？"));
        QCOMPARE(count(w), QStringLiteral("2"));
        QCOMPARE(cell(w, 0), QStringLiteral("00003"));
        QCOMPARE(cell(w, 1), QStringLiteral("00004"));
    }

    void theSplitIsKept_data() {
        QTest::addColumn<int>("padsHeight");
        QTest::newRow("pads collapsed") << 0;
        QTest::newRow("pads lowered") << 260;
    }
    void theSplitIsKept() {
        QFETCH(int, padsHeight);
        QTemporaryDir home;
        {
            fixture::PanelHarness<FilterPanel> h(home.path());
            h.panel->resize(800, 600);
            h.panel->show();
            QVERIFY(QTest::qWaitForWindowExposed(h.panel.get()));
            auto* split = find<QSplitter>(*h.panel, "splitSelect");
            // QWIDGETSIZE_MAX hands all the remaining height to the second pane, so the pads get
            // exactly padsHeight, including 0 for collapsed.
            split->setSizes({padsHeight, QWIDGETSIZE_MAX});
            QCOMPARE(split->sizes().constFirst(), padsHeight);
            // runEnds stores the pads' height in the settings, and the reopened harness restores
            // it.
            h.panel->runEnds();
            QCOMPARE(h.context.settings().filterPadsHeight(), padsHeight);
        }
        fixture::PanelHarness<FilterPanel> reopened(home.path());
        reopened.panel->resize(800, 600);
        reopened.panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(reopened.panel.get()));
        QCOMPARE(find<QSplitter>(*reopened.panel, "splitSelect")->sizes().constFirst(), padsHeight);
    }

    // Only the player hides the pads: a run that never showed the panel keeps no height (its
    // splitter has none), and a collapse stored without the player's mark (as such runs
    // once wrote) is not restored.
    void thePadsAreNeverHiddenUnasked_data() {
        QTest::addColumn<QStringList>("settings");
        QTest::newRow("a run that never showed the panel") << QStringList{};
        QTest::newRow("a collapse an older run wrote")
            << QStringList{"[WindowsState]", "FilterPadsHeight=0"};
        QTest::newRow("a height below the pads' own")
            << QStringList{"[WindowsState]", "FilterPadsHeight=5", "FilterPadsCollapsed=False"};
    }
    void thePadsAreNeverHiddenUnasked() {
        QFETCH(QStringList, settings);
        QTemporaryDir home;
        const app::DataPaths paths(home.path());
        QVERIFY(QDir().mkpath(paths.dataDir));
        // The settings file is written in GBK with only the given lines; an empty list writes an
        // empty file.
        QVERIFY(text::writeGbkLines(paths.settingsFile, settings));
        {
            fixture::PanelHarness<FilterPanel> unseen(home.path());
            // This run ends without ever showing the panel, and must not store a height.
            unseen.panel->runEnds();
        }
        fixture::PanelHarness<FilterPanel> h(home.path());
        h.panel->resize(800, 600);
        h.panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.panel.get()));
        auto* pads = find<QSplitter>(*h.panel, "splitSelect")->widget(0);
        QVERIFY(pads->height() > 0);
        // The pads come back at least as tall as their minimum size hint, and a pad field is
        // visible.
        QVERIFY(pads->height() >= pads->minimumSizeHint().height());
        QVERIFY(find<QLineEdit>(*h.panel, "txtSG")->isVisible());
    }

    void tabCaptionsCountEnabledConditions() {
        QTemporaryDir home;
        fixture::PanelHarness<FilterPanel> h(home.path());
        FilterPanel& w = *h.panel;
        auto* pages = find<QTabWidget>(w, "RzPageControl1");
        QCOMPARE(pages->tabText(0), QStringLiteral("过滤1"));
        find<QCheckBox>(w, "chkSSum")->setChecked(true);
        find<QCheckBox>(w, "chkSJOLei")->setChecked(true);
        // The first tab shows in parentheses how many of its conditions are checked; with none
        // checked, the bare caption is shown.
        QCOMPARE(pages->tabText(0), QStringLiteral("过滤1 (2)"));
        find<QCheckBox>(w, "chkSSum")->setChecked(false);
        QCOMPARE(pages->tabText(0), QStringLiteral("过滤1 (1)"));
        click(w, "cmdClear");
        QCOMPARE(pages->tabText(0), QStringLiteral("过滤1"));
    }

    // The live count follows the controls in a worker and leaves the grid and the counts
    // below it alone; a count that arrives late never covers a newer one.
    void liveCountFollowsChanges() {
        QTemporaryDir home;
        fixture::PanelHarness<FilterPanel> h(home.path());
        FilterPanel& w = *h.panel;
        QVERIFY(find<QCheckBox>(w, "chkLiveCount")->isChecked());
        auto* live = find<QLabel>(w, "labLiveCount");
        QSignalSpy counts(&w.liveCount(), &LiveCount::counted);
        // With no conditions set, the live count starts at all 100000 bets.
        QTRY_COMPARE(live->text(), QStringLiteral("实时：100000 注"));
        find<QLineEdit>(w, "txtSW")->setText(QStringLiteral("12"));
        // txtSW "12" alone would give 2 × 10^4 = 20000. Flushing starts that run just before txtSQ
        // "1" outdates it, leaving 2 × 1 × 10^3 = 2000.
        w.liveCount().flush(); // this run is outdated by the next change at once
        find<QLineEdit>(w, "txtSQ")->setText(QStringLiteral("1"));
        QTRY_COMPARE(live->text(), QStringLiteral("实时：2000 注"));
        // The short wait gives an outdated result time to arrive. The last emission must still be
        // 2000, and no emission may ever carry 20000.
        QTest::qWait(100);
        QCOMPARE(counts.last().at(0).toString(), QStringLiteral("实时：2000 注"));
        for (const QList<QVariant>& count : counts)
            QVERIFY(count.at(0).toString() != QStringLiteral("实时：20000 注"));
        // The live count never touches the result table or the count label.
        QCOMPARE(find<QTableView>(w, "tsGDSelectResult")->model()->rowCount(), 0);
        QCOMPARE(count(w), QStringLiteral("0"));
        find<QCheckBox>(w, "chkLiveCount")->setChecked(false);
        QVERIFY(live->text().isEmpty());
        // Unchecking empties the label and stores the choice as off.
        QVERIFY(!h.context.settings().liveCount());
    }

    void generatedSetsAndTheAutomaticFile() {
        QTemporaryDir home;
        const app::DataPaths paths(home.path());
        {
            store::DrawStore store;
            QVERIFY(store.open(paths.drawsFile, nullptr));
            // Two 2013 draws, 13579 and 12345, give the generate buttons history to work from.
            QVERIFY(store.insert({store::makeDraw(2013001, 13579), store::makeDraw(2013002, 12345)},
                                 nullptr));
        }
        // Automatic saving of the filter is switched on before the panel opens.
        QVERIFY(app::AppSettings(paths.settingsFile).setAutoSaveFilter(true));
        {
            fixture::PanelHarness<FilterPanel> h(home.path());
            FilterPanel& w = *h.panel;
            click(w, "cmdSLGC");
            // The two buttons fill their fields from the stored draws with the values checked
            // here.
            QCOMPARE(find<QLineEdit>(w, "txtSLCGLin")->text(), QStringLiteral("06"));
            QCOMPARE(find<QLineEdit>(w, "txtSLCGGu")->text(), QStringLiteral("789"));
            click(w, "cmdSFGZ");
            QCOMPARE(find<QLineEdit>(w, "txtSFGZGe")->text(), QStringLiteral("79"));
            find<QCheckBox>(w, "chkSSum")->setChecked(true);
            find<QLineEdit>(w, "txtSW")->setText("1");
            // runEnds writes the automatic filter file, which the next harness reads back.
            w.runEnds();
        }
        QVERIFY(QFile::exists(paths.autoFilterFile));
        fixture::PanelHarness<FilterPanel> reopened(home.path());
        FilterPanel& again = *reopened.panel;
        // The checked condition comes back with its field enabled, and the generated set is
        // restored.
        QVERIFY(find<QCheckBox>(again, "chkSSum")->isChecked());
        QVERIFY(find<QWidget>(again, "txtSSum")->isEnabled());
        QCOMPARE(find<QLineEdit>(again, "txtSLCGLin")->text(), QStringLiteral("06"));
        QCOMPARE(find<QLineEdit>(again, "txtSW")->text(),
                 QStringLiteral("0123456789")); // pads start full
    }
};

QTEST_MAIN(TestFilterPanel)
#include "tst_filter_panel.moc"
