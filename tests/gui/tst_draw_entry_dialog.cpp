#include "core/store/draw_store.h"
#include "gui/store/tfrm_insert.h"
#include "gui/widgets/prompt.h"
#include "gui_fixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace pentad;
using namespace pentad::gui;
using fixture::find;

namespace {

// The dialog over a store in a temporary folder.
struct DialogFixture {
    explicit DialogFixture(const std::vector<store::Draw>& draws) {
        QVERIFY(store.open(dir.filePath("draws.db"), nullptr));
        QVERIFY(store.insert(draws, nullptr));
    }
    void show(TfrmInsert::Mode mode) {
        dialog.setMode(mode);
        dialog.show();
    }
    QTableWidget& grid() { return *find<QTableWidget>(dialog, "tsGrid1"); }
    QString period(int row) { return grid().item(row, 0)->text(); }
    // Types into a number cell through its editor, as the user does.
    QString typeNumber(int row, const QString& keys) {
        grid().setCurrentCell(row, 1);
        grid().edit(grid().model()->index(row, 1));
        QLineEdit* editor = nullptr;
        for (auto* field : grid().viewport()->findChildren<QLineEdit*>())
            if (field->isVisible())
                editor = field;
        if (!editor)
            return QStringLiteral("no editor");
        QTest::keyClicks(editor, keys);
        const QString typed = editor->text();
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the delegate commits on the next turn of the loop
        return typed;
    }

    QTemporaryDir dir;
    store::DrawStore store;
    TfrmInsert dialog{store, nullptr};
};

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
    void cleanup() { Prompt::script::takeMessages(); }

    void insertPageAfterTheNewestPeriod() {
        DialogFixture f(draws2014(365));
        f.show(TfrmInsert::Mode::Insert);
        QCOMPARE(f.dialog.windowTitle(), QStringLiteral("号码输入"));
        QVERIFY(find<QWidget>(f.dialog, "pnInsert")->isVisible());
        auto* start = find<QComboBox>(f.dialog, "cmbItemNo");
        QCOMPARE(start->currentText(), QStringLiteral("2015001"));
        QCOMPARE(f.period(0), QStringLiteral("2015001"));
        QCOMPARE(f.period(7), QStringLiteral("2015008"));

        // A typed start period beyond the list: the rows follow it.
        start->setEditText("2026258");
        QCOMPARE(f.period(0), QStringLiteral("2026258"));
        QCOMPARE(f.period(7), QStringLiteral("2026265"));
        start->setCurrentIndex(start->findText("2014362"));
        QCOMPARE(f.period(7), QStringLiteral("2014369"));
    }

    void savedRowsAndTheMessage() {
        DialogFixture f(draws2014(10));
        f.show(TfrmInsert::Mode::Insert);
        QCOMPARE(f.period(0), QStringLiteral("2014011"));
        QCOMPARE(f.typeNumber(0, "7x"), QStringLiteral("7"));
        QCOMPARE(f.typeNumber(1, "1234567"), QStringLiteral("12345"));
        QSignalSpy changed(&f.dialog, &TfrmInsert::drawsChanged);
        QTest::mouseClick(find<QPushButton>(f.dialog, "cmdInOK"), Qt::LeftButton);
        QCOMPARE(Prompt::script::takeMessages(),
                 QStringList{"数据添加成功。您可以继续添加或按取消退出。"});
        QCOMPARE(f.store.newestFirst()[0], store::makeDraw(2014012, 12345));
        QCOMPARE(f.store.newestFirst()[1], store::makeDraw(2014011, 7));
        QVERIFY(f.dialog.isVisible());
        QCOMPARE(f.grid().item(0, 1)->text(), QStringLiteral("7"));

        QTest::mouseClick(find<QPushButton>(f.dialog, "cmdInOK"), Qt::LeftButton);
        QCOMPARE(Prompt::script::takeMessages(),
                 QStringList{"没有添加任何数据：第 2014011、2014012 期已经保存过，没有改动。"});
        QCOMPARE(f.store.newestFirst().size(), std::size_t(12));

        QTest::mouseClick(find<QPushButton>(f.dialog, "cmdInCancel"), Qt::LeftButton);
        QVERIFY(!f.dialog.isVisible());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0][0].toBool(), true);
    }

    void closingWithoutSavingReportsNothing() {
        DialogFixture f(draws2014(10));
        QSignalSpy changed(&f.dialog, &TfrmInsert::drawsChanged);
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
        QCOMPARE(periods->count(), 10);
        QCOMPARE(periods->itemText(0), QStringLiteral("2014001"));
        QCOMPARE(periods->currentText(), QStringLiteral("2014010"));
        QCOMPARE(stored->text(), QStringLiteral("00070"));
        QVERIFY(stored->isReadOnly());

        fresh->setText("123");
        periods->setCurrentIndex(1);
        QCOMPARE(stored->text(), QStringLiteral("00014"));
        QVERIFY(fresh->text().isEmpty());

        QSignalSpy changed(&f.dialog, &TfrmInsert::drawsChanged);
        QTest::keyClicks(fresh, "4a0-71");
        QCOMPARE(fresh->text(), QStringLiteral("4071"));
        QTest::mouseClick(find<QPushButton>(f.dialog, "cmdChOK"), Qt::LeftButton);
        QCOMPARE(Prompt::script::takeMessages(), QStringList{"请正确的输入您要修改的号码。"});
        QTest::keyClicks(fresh, "9");
        QTest::mouseClick(find<QPushButton>(f.dialog, "cmdChOK"), Qt::LeftButton);
        QCOMPARE(Prompt::script::takeMessages(), QStringList{"数据修改成功。"});
        QCOMPARE(f.store.newestFirst()[8], store::makeDraw(2014002, 40719));
        QTest::mouseClick(find<QPushButton>(f.dialog, "cmdChCancel"), Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0][0].toBool(), false);
    }

    void pastedTextFollowsTheKeyRule_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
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
        QApplication::clipboard()->setText(pasted);
        fresh->paste();
        QCOMPARE(fresh->text(), kept);
    }
};

QTEST_MAIN(TestDrawEntryDialog)
#include "tst_draw_entry_dialog.moc"
