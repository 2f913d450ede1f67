/*
 * Tests OverlapWindow, which combines lists of bets taken from result files, dropped files or
 * pasted text. The grid shows each number with how many lists hold it, filtered by the chosen
 * mode: all lists, any list, difference, or at least k lists. Files writes three result files and
 * a file with no bets into a temporary folder. The helpers read the file list, the result grid and
 * the count labels. Every refusal must come as exactly one scripted message and leave the list
 * unchanged.
 */
#include "core/app/app_settings.h"
#include "core/filter/result_file.h"
#include "file_fixture.h"
#include "gui/widgets/prompt.h"
#include "gui_fixture.h"
#include "overlap/overlap_window.h"

#include <QApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace pentad;
using namespace pentad::gui;
using fixture::find;
using pentad::overlap::OverlapWindow;

namespace {

// Three result files: A and C plain, B in the report layout for period 2026258.
struct Files {
    // One shared time for all files: A {1,2,3,4} and C {3,4,5,6} plain, B {2,3,5} in the report
    // layout carrying period 2026258.
    Files() {
        const QDateTime at(QDate(2026, 12, 11), QTime(9, 5));
        filter::saveResultFile(a(), {1, 2, 3, 4}, {}, at, nullptr);
        filter::saveResultFile(b(), {2, 3, 5}, "2026258", at, nullptr);
        filter::saveResultFile(c(), {3, 4, 5, 6}, {}, at, nullptr);
        // The line holds only a four-digit and a six-digit number, and the refusal test expects no
        // bets to be found in it.
        writeBytes(words(), "no bets: 1234 123456\r\n");
    }
    QString a() const { return dir.filePath("a.txt"); }
    QString b() const { return dir.filePath("b.rtf"); }
    QString c() const { return dir.filePath("c.txt"); }
    QString words() const { return dir.filePath("words.txt"); }
    // The only data member, so it exists before the constructor body writes the files into it.
    QTemporaryDir dir;
};

QTableView* fileList(OverlapWindow& w) {
    return find<QTableView>(w, "lstFiles");
}

QString cell(QTableView* view, int row, int column) {
    return view->model()->index(row, column).data().toString();
}

// The result grid's numbers, top to bottom, each with its count: "00003:3".
QStringList shown(OverlapWindow& w) {
    QTableView* grid = find<QTableView>(w, "tsResult");
    QStringList rows;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        rows << cell(grid, r, 0) + ":" + cell(grid, r, 1);
    return rows;
}

QString countText(OverlapWindow& w) {
    // Joins labCount and labCost; in these tests each bet costs 2, so six bets read "6 注 12 元".
    return find<QLabel>(w, "labCount")->text() + " 注 " + find<QLabel>(w, "labCost")->text() +
           " 元";
}

void drop(QWidget& target, const QStringList& files) {
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& f : files)
        urls << QUrl::fromLocalFile(f);
    mime.setUrls(urls);
    // Offers the paths as text too, so the target must prefer the URLs over the text.
    mime.setText(files.join('\n')); // as file managers offer them
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    // The drop is sent only after the enter event is accepted. A failing QVERIFY here returns from
    // this helper, not from the calling test.
    QVERIFY(enter.isAccepted());
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &dropped);
}

} // namespace

class TestOverlapWindow : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { Prompt::script::enable(); }
    void cleanup() { Prompt::script::takeMessages(); }

    void addsFilesSwitchesModesAndSaves() {
        Files files;
        QTemporaryDir home;
        const app::DataPaths paths(home.path());
        OverlapWindow w(paths);
        // Saving an empty list is refused with a message.
        find<QPushButton>(w, "cmdSave")->click();
        QCOMPARE(Prompt::script::takeMessages().value(0),
                 QStringLiteral("列表中还没有结果文件，请先添加文件或粘贴号码。"));

        // Three ways in: the add button answered by the queued name, a drop on the window, and a
        // drop on the paste box's viewport.
        Prompt::script::queueFileName(files.a());
        find<QPushButton>(w, "cmdAddFiles")->click();
        drop(w, {files.b()});
        drop(*find<QPlainTextEdit>(w, "txtPaste")->viewport(), {files.c()});
        // The paste box stays empty, so the drop there was taken as a file, not as text.
        QVERIFY(find<QPlainTextEdit>(w, "txtPaste")->toPlainText().isEmpty());
        QCOMPARE(Prompt::script::takeMessages(), QStringList{});
        QCOMPARE(fileList(w)->model()->rowCount(), 3);
        QCOMPARE(cell(fileList(w), 1, 0), QStringLiteral("b.rtf"));
        QCOMPARE(cell(fileList(w), 1, 1), QStringLiteral("3"));
        // The report file B supplies the period shown in txtPeriod.
        QCOMPARE(find<QLineEdit>(w, "txtPeriod")->text(), QStringLiteral("2026258"));

        // Default mode, all lists: A, B and C share only 3, held by all three lists.
        QCOMPARE(shown(w), (QStringList{"00003:3"}));
        QCOMPARE(countText(w), QStringLiteral("1 注 2 元"));
        find<QRadioButton>(w, "rdoAny")->click();
        // Any list: counts come from A, B and C, e.g. 2 is in A and B, giving 2; 6 only in C,
        // giving 1.
        QCOMPARE(shown(w),
                 (QStringList{"00001:1", "00002:2", "00003:3", "00004:2", "00005:2", "00006:1"}));
        QCOMPARE(countText(w), QStringLiteral("6 注 12 元"));
        find<QRadioButton>(w, "rdoDiff")->click();
        // Difference: A without the numbers of B and C leaves 1.
        QCOMPARE(shown(w), (QStringList{"00001:1"}));
        find<QRadioButton>(w, "rdoAtLeast")->click();
        QSpinBox* k = find<QSpinBox>(w, "txtAtLeast");
        QVERIFY(k->isEnabled());
        // The maximum follows the number of lists.
        QCOMPARE(k->maximum(), 3);
        k->setValue(2);
        // At least two lists: 2, 3, 4 and 5.
        QCOMPARE(shown(w), (QStringList{"00002:2", "00003:3", "00004:2", "00005:2"}));

        // Sorted by 出现次数, most first; a new result keeps the sort.
        find<QTableView>(w, "tsResult")->sortByColumn(1, Qt::DescendingOrder);
        // Ties on the count stay in ascending number order.
        QCOMPARE(shown(w), (QStringList{"00003:3", "00002:2", "00004:2", "00005:2"}));
        // At least one list gives six rows, yet the descending count sort still puts 3 then 2
        // first.
        k->setValue(1);
        QCOMPARE(shown(w).mid(0, 2), (QStringList{"00003:3", "00002:2"}));
        k->setValue(2);

        // Saved in the order shown: the plain layout, then the report under the files' period.
        const QString plain = home.filePath("agreed.txt");
        Prompt::script::queueFileName(plain);
        find<QPushButton>(w, "cmdSave")->click();
        QCOMPARE(Prompt::script::takeMessages(), QStringList{});
        // Written in the order shown, one number per line ending in CR LF; the settings remember
        // the last type saved.
        QCOMPARE(fileBytes(plain), QByteArray("00003\r\n00002\r\n00004\r\n00005\r\n"));
        QCOMPARE(app::AppSettings(paths.settingsFile).resultFileType(), QStringLiteral("txt"));
        const QString report = home.filePath("agreed.rtf");
        Prompt::script::queueFileName(report);
        find<QPushButton>(w, "cmdSave")->click();
        // The report carries the period taken from txtPeriod.
        QVERIFY(fileBytes(report).contains("2026258"));
        QCOMPARE(app::AppSettings(paths.settingsFile).resultFileType(), QStringLiteral("rtf"));

        // 差集 follows the order of the list.
        find<QRadioButton>(w, "rdoDiff")->click();
        // C moves from row 2 to the top, so the difference becomes C without A and B: {3,4,5,6}
        // minus {1,2,3,4} and {2,3,5} leaves 6.
        fileList(w)->selectRow(2);
        find<QPushButton>(w, "cmdUp")->click();
        find<QPushButton>(w, "cmdUp")->click();
        QCOMPARE(cell(fileList(w), 0, 0), QStringLiteral("c.txt"));
        QCOMPARE(shown(w), (QStringList{"00006:1"}));
    }

    void pastedTextIsOneMoreList() {
        Files files;
        QTemporaryDir home;
        OverlapWindow w{app::DataPaths(home.path())};
        QVERIFY(w.addFiles({files.a()}));
        // The text yields two bets, 00004 and 00009, the repeated 00004 counted once; with A, only
        // 00004 is in both lists.
        find<QPlainTextEdit>(w, "txtPaste")->setPlainText("我的号码 00004,00009 00004");
        find<QPushButton>(w, "cmdAddText")->click();
        QCOMPARE(fileList(w)->model()->rowCount(), 2);
        QCOMPARE(cell(fileList(w), 1, 0), QStringLiteral("粘贴的文本 1"));
        QCOMPARE(cell(fileList(w), 1, 1), QStringLiteral("2"));
        QCOMPARE(shown(w), (QStringList{"00004:2"}));
        QVERIFY(find<QPlainTextEdit>(w, "txtPaste")->toPlainText().isEmpty());

        fileList(w)->selectRow(0);
        // Removing A leaves the pasted list alone, so at most one list can be required.
        find<QPushButton>(w, "cmdRemove")->click();
        QCOMPARE(cell(fileList(w), 0, 0), QStringLiteral("粘贴的文本 1"));
        QCOMPARE(find<QSpinBox>(w, "txtAtLeast")->maximum(), 1);
        find<QPushButton>(w, "cmdClear")->click();
        QCOMPARE(fileList(w)->model()->rowCount(), 0);
        // Clearing the list empties the result and zeroes both labels.
        QCOMPARE(countText(w), QStringLiteral("0 注 0 元"));
    }

    // Everything stays usable down to the smallest window the desktop program allows.
    void fitsTheSmallestWindow() {
        QTemporaryDir home;
        OverlapWindow w{app::DataPaths(home.path())};
        w.show();
        const QSize least = w.minimumSizeHint();
        // 800 × 572 is the bound for the smallest window; the hint size is printed on failure.
        QVERIFY2(least.width() <= 800 && least.height() <= 572,
                 qPrintable(QString("%1 x %2").arg(least.width()).arg(least.height())));
    }

    // Whatever is refused is told, and the list stays as it was.
    void refusalsLeaveTheList_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing file") << "missing"
                                      << "文件不存在";
        QTest::newRow("file without bets") << "words"
                                           << "中没有投注号码";
        QTest::newRow("text without bets") << "text"
                                           << "粘贴的文本中没有投注号码";
        QTest::newRow("nothing to remove") << "remove"
                                           << "请先在列表中选中要移除的文件";
        QTest::newRow("nothing to move") << "move"
                                         << "请先在列表中选中要移动的文件";
        QTest::newRow("empty result") << "save"
                                      << "运算结果为 0 注";
        QTest::newRow("report without period") << "report"
                                               << "需要七位数字的投注期号";
    }
    void refusalsLeaveTheList() {
        QFETCH(QString, action);
        QFETCH(QString, message);
        Files files;
        QTemporaryDir home;
        OverlapWindow w{app::DataPaths(home.path())};
        // Every case starts from A and C in difference mode, with a.txt first.
        QVERIFY(w.addFiles({files.a(), files.c()}));
        find<QRadioButton>(w, "rdoDiff")->click();
        if (action == "missing" || action == "words") {
            // B is valid but is not added either: one bad file refuses the whole call and the list
            // keeps two rows.
            QVERIFY(!w.addFiles(
                {files.b(), action == "words" ? files.words() : files.dir.filePath("x.txt")}));
        } else if (action == "text") {
            find<QPlainTextEdit>(w, "txtPaste")->setPlainText("123456 1234");
            find<QPushButton>(w, "cmdAddText")->click();
        } else if (action == "remove" || action == "move") {
            // No row is selected, so removing or moving has no target.
            find<QPushButton>(w, action == "remove" ? "cmdRemove" : "cmdDown")->click();
        } else if (action == "save") {
            // Difference of A against C and A again is empty: the list grows to three rows but
            // saving is refused at 0 bets.
            QVERIFY(w.addFiles({files.a()})); // 差集 of A against A again: nothing
            find<QPushButton>(w, "cmdSave")->click();
        } else {
            // A and C carry no period, so a report save is refused and never.rtf must not be
            // written.
            Prompt::script::queueFileName(home.filePath("never.rtf"));
            find<QPushButton>(w, "cmdSave")->click();
        }
        const QStringList messages = Prompt::script::takeMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(message), qPrintable(messages[0]));
        QCOMPARE(fileList(w)->model()->rowCount(), action == "save" ? 3 : 2);
        QCOMPARE(cell(fileList(w), 0, 0), QStringLiteral("a.txt"));
        QVERIFY(!QFileInfo::exists(home.filePath("never.rtf")));
    }
};

QTEST_MAIN(TestOverlapWindow)
#include "tst_overlap_window.moc"
