/*
 * Drives the draw entry dialog TfrmInsert against a real DrawStore kept in a temporary folder, in
 * both its insert and change modes. Each test builds a DialogFixture from a list of draws, picks a
 * mode with show, then types, pastes or clicks. It then checks the grid and combo contents, the
 * messages collected by Prompt::script, what the store holds and how often drawsChanged fired.
 * Answers to questions are queued before the click that raises them, and cleanup drains collected
 * messages after every test so none carry over.
 */
#include "core/store/draw_store.h"
#include "gui/store/tfrm_insert.h"
#include "gui/widgets/prompt.h"
#include "gui_fixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace pentad;
using namespace pentad::gui;
using fixture::find;

// Registers the vector type so QTest can carry it as a data column, which
// insertPageFollowsTheNewestDrawOfAnyYear_data and its QFETCH need.
Q_DECLARE_METATYPE(std::vector<store::Draw>)

namespace {

// The dialog over a store in a temporary folder.
struct DialogFixture {
    // All three members are already built when this body runs, so the dialog exists over a store
    // that is not yet open. An empty list skips insert and leaves an opened but empty store, which
    // the empty-store data row relies on.
    explicit DialogFixture(const std::vector<store::Draw>& draws) {
        QVERIFY(store.open(dir.filePath("draws.db"), nullptr));
        if (!draws.empty())
            QVERIFY(store.insert(draws, nullptr));
    }
    void show(TfrmInsert::Mode mode) {
        // The mode is set before showing, and only after the constructor has stored the draws.
        dialog.setMode(mode);
        dialog.show();
    }
    // Column 0 of this grid holds the period text and column 1 the typed number, as period and
    // typeNumber read them.
    QTableWidget& grid() { return *find<QTableWidget>(dialog, "tsGrid1"); }
    QString period(int row) { return grid().item(row, 0)->text(); }
    // Types into a number cell through its editor, as the user does.
    QString typeNumber(int row, const QString& keys) {
        // Making the cell current and then calling edit opens the delegate's editor on column 1,
        // the same path a user's double click takes.
        grid().setCurrentCell(row, 1);
        grid().edit(grid().model()->index(row, 1));
        QLineEdit* editor = nullptr;
        // The editor is looked up among the viewport's line edits. Only a visible one counts, and
        // the last visible one found wins.
        for (auto* field : grid().viewport()->findChildren<QLineEdit*>())
            if (field->isVisible())
                editor = field;
        // Returning a marker string instead of failing makes the caller's QCOMPARE show "no
        // editor" as the mismatch.
        if (!editor)
            return QStringLiteral("no editor");
        QTest::keyClicks(editor, keys);
        // The text is read before Return, so it shows what the editor's input rule kept. For
        // example, "7x" gives "7" and "1234567" gives "12345".
        const QString typed = editor->text();
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the delegate commits on the next turn of the loop
        return typed;
    }

    // Declaration order is construction order: the folder exists before the store, and the store
    // exists before the dialog that takes it by reference.
    QTemporaryDir dir;
    store::DrawStore store;
    TfrmInsert dialog{store, nullptr};
};

// Builds draws 2014001 up to 2014000+last, each with number seq*7. For example, last 10 ends with
// 2014010 holding 70, shown padded as "00070".
std::vector<store::Draw> draws2014(int last) {
    std::vector<store::Draw> draws;
    for (int seq = 1; seq <= last; ++seq)
        draws.push_back(store::makeDraw(2014000 + seq, seq * 7));
    return draws;
}

} // namespace

class TestDrawEntryDialog : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { Prompt::script::enable(); }
    // Runs after every test function and throws away any collected messages, so a test's leftovers
    // never meet the next test's comparisons.
    void cleanup() { Prompt::script::takeMessages(); }

    void insertPageAfterTheNewestPeriod() {
        // With 2014001..2014365 stored, the first new period is 2015001 and not 2014366.
        DialogFixture f(draws2014(365));
        f.show(TfrmInsert::Mode::Insert);
        QCOMPARE(f.dialog.windowTitle(), QStringLiteral("号码输入"));
        QVERIFY(find<QWidget>(f.dialog, "pnInsert")->isVisible());
        auto* start = find<QComboBox>(f.dialog, "cmbItemNo");
        QCOMPARE(start->currentText(), QStringLiteral("2015001"));
        QCOMPARE(f.period(0), QStringLiteral("2015001"));
        // Each row is the start period plus its row index, so row 7 of 2015001 is 2015008.
        QCOMPARE(f.period(7), QStringLiteral("2015008"));

        // A typed start period beyond the list: the rows follow it.
        start->setEditText("2026258");
        // A start typed past the end of the combo's list still renumbers the rows: 2026258 puts
        // 2026265 on row 7.
        QCOMPARE(f.period(0), QStringLiteral("2026258"));
        QCOMPARE(f.period(7), QStringLiteral("2026265"));
        start->setCurrentIndex(start->findText("2015362"));
        // Picking 2015362 from the list gives 2015369 on row 7. The rows just add their index,
        // with no wrap at the year's end.
        QCOMPARE(f.period(7), QStringLiteral("2015369"));
    }

    void insertPageFollowsTheNewestDrawOfAnyYear_data() {
        QTest::addColumn<std::vector<store::Draw>>("draws");
        QTest::addColumn<QString>("first");
        QTest::newRow("this year's draws")
            << std::vector<store::Draw>{store::makeDraw(2026256, 1), store::makeDraw(2026257, 2)}
            << "2026258";
        // With no draws stored, the first period is the current year times 1000 plus 1, so year Y
        // starts at Y001.
        QTest::newRow("an empty store") << std::vector<store::Draw>{}
                                        << QString::number(QDate::currentDate().year() * 1000 + 1);
    }
    void insertPageFollowsTheNewestDrawOfAnyYear() {
        QFETCH(std::vector<store::Draw>, draws);
        QFETCH(QString, first);
        DialogFixture f(draws);
        f.show(TfrmInsert::Mode::Insert);
        auto* start = find<QComboBox>(f.dialog, "cmbItemNo");
        QCOMPARE(start->currentText(), first);
        QCOMPARE(start->itemText(0), first);
        // Both data rows expect exactly 725 periods in the start list, beginning at the first new
        // period.
        QCOMPARE(start->count(), 725);
        QCOMPARE(f.period(0), first);
        // The period is compared numerically: row 7 holds first.toInt() + 7.
        QCOMPARE(f.period(7), QString::number(first.toInt() + 7));
    }

    // A period that leaves others missing is asked about; one the period rule refuses is not
    // stored whatever the answer.
    void newPeriodsAreCheckedBeforeSaving_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("goOn");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("newest");
        // With 2014001..2014010 stored, starting at 2014020 leaves 2014011..2014019 missing, which
        // is the nine periods the question names.
        const QString question = "第 2014020 期之前还缺 2014011 至 2014019 共 9 期，是否继续？";
        QTest::newRow("the next period")
            << "2014011" << false << QStringList{"数据添加成功。您可以继续添加或按取消退出。"}
            << 2014011;
        // Declining the gap question saves nothing, so the newest period stays 2014010.
        QTest::newRow("a gap, declined") << "2014020" << false << QStringList{question} << 2014010;
        QTest::newRow("a gap, agreed")
            << "2014020" << true
            << QStringList{question, "数据添加成功。您可以继续添加或按取消退出。"} << 2014020;
        // A sequence of 999 lies outside 001-366. Only the refusal message appears: the gap
        // question is never asked, and nothing is stored.
        QTest::newRow("sequence 999")
            << "2014999" << true
            << QStringList{"没有添加任何数据：第 1 行：期号 2014999 的后三位是当年的第几期，应为 "
                           "001-366。"}
            << 2014010;
    }
    void newPeriodsAreCheckedBeforeSaving() {
        QFETCH(QString, start);
        QFETCH(bool, goOn);
        QFETCH(QStringList, messages);
        QFETCH(int, newest);
        DialogFixture f(draws2014(10));
        f.show(TfrmInsert::Mode::Insert);
        find<QComboBox>(f.dialog, "cmbItemNo")->setEditText(start);
        QCOMPARE(f.period(0), start);
        QCOMPARE(f.typeNumber(0, "40719"), QStringLiteral("40719"));
        // An answer is queued only for rows whose first expected message is the gap question. The
        // 999 row gets none, although its goOn is true.
        if (messages.first().endsWith(QStringLiteral("是否继续？")))
            Prompt::script::queueAnswer(goOn);
        QTest::mouseClick(find<QPushButton>(f.dialog, "cmdInOK"), Qt::LeftButton);
        QCOMPARE(Prompt::script::takeMessages(), messages);
        QCOMPARE(f.store.newestPeriod(), std::optional(newest));
        // A newest period of 2014010 means the save was refused or declined, leaving the ten
        // fixture draws; any other outcome added one draw.
        QCOMPARE(f.store.newestFirst().size(), std::size_t(newest == 2014010 ? 10 : 11));
    }

    void savedRowsAndTheMessage() {
        DialogFixture f(draws2014(10));
        f.show(TfrmInsert::Mode::Insert);
        // Rows 0 and 1 are 2014011 and 2014012; typing into both fills two draws.
        QCOMPARE(f.period(0), QStringLiteral("2014011"));
        QCOMPARE(f.typeNumber(0, "7x"), QStringLiteral("7"));
        QCOMPARE(f.typeNumber(1, "1234567"), QStringLiteral("12345"));
        QSignalSpy changed(&f.dialog, &TfrmInsert::drawsChanged);
        QTest::mouseClick(find<QPushButton>(f.dialog, "cmdInOK"), Qt::LeftButton);
        QCOMPARE(Prompt::script::takeMessages(),
                 QStringList{"数据添加成功。您可以继续添加或按取消退出。"});
        // newestFirst orders by period descending, so 2014012 comes before 2014011.
        QCOMPARE(f.store.newestFirst()[0], store::makeDraw(2014012, 12345));
        QCOMPARE(f.store.newestFirst()[1], store::makeDraw(2014011, 7));
        // A successful save keeps the dialog open, and the grid keeps what was typed.
        QVERIFY(f.dialog.isVisible());
        QCOMPARE(f.grid().item(0, 1)->text(), QStringLiteral("7"));

        // Saving the same rows again adds nothing. The message names both periods as already
        // stored and unchanged, and the store stays at 12 draws.
        QTest::mouseClick(find<QPushButton>(f.dialog, "cmdInOK"), Qt::LeftButton);
        QCOMPARE(Prompt::script::takeMessages(),
                 QStringList{"没有添加任何数据：第 2014011、2014012 期已经保存过，没有改动。"});
        QCOMPARE(f.store.newestFirst().size(), std::size_t(12));

        QTest::mouseClick(find<QPushButton>(f.dialog, "cmdInCancel"), Qt::LeftButton);
        QVERIFY(!f.dialog.isVisible());
        // Two saves were clicked, yet after closing the spy holds one emission, and it carries
        // true.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0][0].toBool(), true);
    }

    void closingWithoutSavingReportsNothing() {
        DialogFixture f(draws2014(10));
        QSignalSpy changed(&f.dialog, &TfrmInsert::drawsChanged);
        // Opening and rejecting in each mode without saving must leave drawsChanged unfired.
        for (auto mode : {TfrmInsert::Mode::Insert, TfrmInsert::Mode::Change}) {
            f.show(mode);
            f.dialog.reject();
        }
        QCOMPARE(changed.count(), 0);
    }

    void changePageCorrectsAStoredDraw() {
        DialogFixture f(draws2014(10));
        f.show(TfrmInsert::Mode::Change);
        QCOMPARE(f.dialog.windowTitle(), QStringLiteral("号码修改"));
        auto* periods = find<QComboBox>(f.dialog, "cmbChange2");
        auto* stored = find<QLineEdit>(f.dialog, "txtChange1");
        auto* fresh = find<QLineEdit>(f.dialog, "txtChange2");
        // The change page lists the ten stored periods oldest first but starts on the newest,
        // 2014010. Its stored number 70 is shown read-only as "00070".
        QCOMPARE(periods->count(), 10);
        QCOMPARE(periods->itemText(0), QStringLiteral("2014001"));
        QCOMPARE(periods->currentText(), QStringLiteral("2014010"));
        QCOMPARE(stored->text(), QStringLiteral("00070"));
        QVERIFY(stored->isReadOnly());

        fresh->setText("123");
        // Moving to index 1 (2014002, number 14) shows "00014" and clears the half-typed new
        // number.
        periods->setCurrentIndex(1);
        QCOMPARE(stored->text(), QStringLiteral("00014"));
        QVERIFY(fresh->text().isEmpty());

        QSignalSpy changed(&f.dialog, &TfrmInsert::drawsChanged);
        // Only digits get through, so "4a0-71" becomes "4071". Four digits are refused on OK with
        // a prompt to enter the number correctly.
        QTest::keyClicks(fresh, "4a0-71");
        QCOMPARE(fresh->text(), QStringLiteral("4071"));
        QTest::mouseClick(find<QPushButton>(f.dialog, "cmdChOK"), Qt::LeftButton);
        QCOMPARE(Prompt::script::takeMessages(), QStringList{"请正确的输入您要修改的号码。"});
        QTest::keyClicks(fresh, "9");
        // A fifth digit gives 40719, which replaces 2014002's number. That draw is ninth, index 8,
        // in newest-first order.
        QTest::mouseClick(find<QPushButton>(f.dialog, "cmdChOK"), Qt::LeftButton);
        QCOMPARE(Prompt::script::takeMessages(), QStringList{"数据修改成功。"});
        QCOMPARE(f.store.newestFirst()[8], store::makeDraw(2014002, 40719));
        QTest::mouseClick(find<QPushButton>(f.dialog, "cmdChCancel"), Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        // After the correction and closing, drawsChanged fired once, this time carrying false.
        QCOMPARE(changed[0][0].toBool(), false);
    }

    void aDrawIsDeletedAfterAsking() {
        DialogFixture f(draws2014(10));
        f.show(TfrmInsert::Mode::Change);
        auto* periods = find<QComboBox>(f.dialog, "cmbChange2");
        auto* remove = find<QPushButton>(f.dialog, "cmdChDelete");
        QCOMPARE(remove->text(), QStringLiteral("删除"));
        QVERIFY(remove->isVisible());
        QSignalSpy changed(&f.dialog, &TfrmInsert::drawsChanged);
        // The question names the period selected on open, 2014010, and its padded number.
        const QString question = QStringLiteral("确实要删除第 2014010 期（号码 00070）吗？");

        // A declined question leaves all ten draws.
        Prompt::script::queueAnswer(false);
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(Prompt::script::takeMessages(), QStringList{question});
        QCOMPARE(f.store.newestFirst().size(), std::size_t(10));

        Prompt::script::queueAnswer(true);
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(Prompt::script::takeMessages(),
                 (QStringList{question, "第 2014010 期的开奖数据已删除。"}));
        QCOMPARE(f.store.newestPeriod(), std::optional(2014009));
        // The file holds it no more; its backup does.
        store::DrawStore reread;
        // A fresh store opened on the same file no longer finds 2014010, so the deletion reached
        // the file.
        QVERIFY(reread.open(f.store.path(), nullptr));
        QCOMPARE(reread.newestPeriod(), std::optional(2014009));
        reread.close();
        store::DrawStore backup;
        // The copy at the store's path plus ".bak" still holds 2014010 with number 70 as its
        // newest draw.
        QVERIFY(backup.open(f.store.path() + ".bak", nullptr));
        QCOMPARE(backup.newestFirst().front(), store::makeDraw(2014010, 70));
        // The list follows the store.
        QCOMPARE(periods->count(), 9);
        QCOMPARE(periods->currentText(), QStringLiteral("2014009"));
        QCOMPARE(find<QLineEdit>(f.dialog, "txtChange1")->text(), QStringLiteral("00063"));

        // Closing: the period lists are filled again.
        QTest::mouseClick(find<QPushButton>(f.dialog, "cmdChCancel"), Qt::LeftButton);
        // A deletion makes the close report true, like an insert does.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0][0].toBool(), true);
    }

    void pastedTextFollowsTheKeyRule_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        // Pasting follows the typing rule. Digits are kept, a single letter rejects the whole
        // paste and leaves the field empty, and six digits are cut to the first five.
        QTest::newRow("digits") << "40719"
                                << "40719";
        QTest::newRow("with a letter") << "40a19"
                                       << "";
        QTest::newRow("too long: cut as typing would") << "407190"
                                                       << "40719";
    }
    void pastedTextFollowsTheKeyRule() {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        DialogFixture f(draws2014(3));
        f.show(TfrmInsert::Mode::Change);
        auto* fresh = find<QLineEdit>(f.dialog, "txtChange2");
        // Three stored draws are enough for the change page to have a period to edit.
        QApplication::clipboard()->setText(pasted);
        fresh->paste();
        QCOMPARE(fresh->text(), kept);
    }
};

QTEST_MAIN(TestDrawEntryDialog)
#include "tst_draw_entry_dialog.moc"
