/*
 * Checks the panel's scheme-tuning window against the core tuning routines it drives. Each test
 * gets a fresh PanelHarness over one temporary data home, filled once with stored draws, and the
 * panel always starts from the same scheme. The `prepared` helper opens the window from the panel
 * menu, sets the training, held-out and budget spin boxes and ticks the 和值 knob. The first test
 * reruns the same search through lab::tuneScheme and compares the grid cell by cell, then drives
 * 应用, 撤销 and 保存方案 through scripted prompt answers. The other two tests cover a cancelled search
 * and a training span the store cannot hold.
 */
#include "draws_fixture.h"
#include "scheme_fixture.h"

#include "core/app/data_home.h"
#include "core/filter/filter_file.h"
#include "core/lab/scheme_tuning.h"
#include "gui/filter/filter_panel.h"
#include "gui/scheme/tune_window.h"
#include "gui/widgets/prompt.h"
#include "gui_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace pentad;
using namespace pentad::gui;
using fixture::find;

namespace {

// Draws written to the data home; with 10 held out, the last test expects the training limit to be
// 50.
constexpr int kStored = 60;

// Sums, a tolerant AC值 and the vote.
filter::FilterState scheme() {
    return fixture::schemeOf({"chkSSum", "txtSSum=54321|12,14,16,18,19,20,21,22,23,24,25,27,30;",
                              "chkSAC", "chkSACWrong", "txtSAC=4,5,6,7,8,9", "chkSTotalWrong",
                              "cmbSTotalWrong=0"});
}

// Schemes are compared by the lines a filter file would hold, so two states match when they would
// be saved alike.
QStringList linesOf(const filter::FilterState& state) {
    return filter::filterFileLines(state);
}

} // namespace

// 方案优化 of the bet filter: a small search, its rows as the core gives them, 应用 and 撤销,
// 保存方案, 取消 and a refused span.
class TestTuneWindow : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<fixture::PanelHarness<FilterPanel>> harness_;

    FilterPanel& panel() { return *harness_->panel; }

    // find stops the test program when the window is absent, so a menu item that opens nothing
    // fails loudly.
    TfrmTune& open() {
        fixture::menuItem(panel(), "munTune")->trigger();
        return *find<TfrmTune>(panel(), "TfrmTune");
    }
    // The window over 30 training and 10 held-out draws, the values of 和值 ticked too.
    TfrmTune& prepared(int budget) {
        TfrmTune& window = open();
        find<QSpinBox>(window, "txtTuneTrain")->setValue(30);
        find<QSpinBox>(window, "txtTuneTest")->setValue(10);
        find<QSpinBox>(window, "txtTuneBudget")->setValue(budget);
        auto* knobs = find<QTreeWidget>(window, "lstTuneKnobs");
        // Column 1 holds the knob's name and column 0 its check box; the first test sets the same
        // knob in options.knobs.
        for (int i = 0; i < knobs->topLevelItemCount(); ++i)
            if (knobs->topLevelItem(i)->text(1) == QStringLiteral("和值"))
                knobs->topLevelItem(i)->setCheckState(0, Qt::Checked);
        return window;
    }
    static void runToEnd(TfrmTune& window) {
        // The spy exists before the click, so a fast search's finished signal is still caught;
        // after 60 s the wait returns false and QVERIFY fails.
        QSignalSpy ended(&window, &TfrmTune::finished);
        find<QPushButton>(window, "cmdTuneStart")->click();
        QVERIFY(ended.wait(60000));
    }
    static QString cell(TfrmTune& window, int row, int column) {
        return find<QTableView>(window, "gdTune")->model()->index(row, column).data().toString();
    }

  private Q_SLOTS:
    void initTestCase() {
        Prompt::script::enable();
        // The store is filled once, and each init builds a new harness that opens it.
        QVERIFY(storeOfDraws(app::DataPaths(home_.path()).drawsFile, kStored));
    }
    void init() {
        // Drops messages left by earlier tests, so the last test's takeMessages sees only its own.
        Prompt::script::takeMessages();
        harness_ = std::make_unique<fixture::PanelHarness<FilterPanel>>(home_.path());
        panel().applyState(scheme());
    }
    // Destroying the harness also destroys the panel and its window, so no state carries into the
    // next test.
    void cleanup() { harness_.reset(); }

    // The rows are the core's for the same scheme, draws and choices; the best is selected;
    // 应用 asks, loads the row's scheme, and 撤销 brings the scheme back.
    void aSearchAppliedAndUndone() {
        TfrmTune& window = prepared(60);
        runToEnd(window);
        // The draws as the panel's store gives them, newest first, which is what the window
        // searches over.
        const auto stored = harness_->context.store().newestFirst();
        const lab::TuningSpace space(scheme());
        lab::TuningOptions options;
        options.budget = 60;
        options.knobs = lab::defaultKnobChoice(space);
        // The kind check ticks only the Values knob named 和值, not another knob that shares the
        // name.
        for (std::size_t k = 0; k < space.knobs().size(); ++k)
            if (space.knobs()[k].kind == lab::KnobKind::Values &&
                space.knobs()[k].name == QStringLiteral("和值"))
                options.knobs[k] = true;
        const lab::SchemeTuning core = lab::tuneScheme(
            scheme(), space, stored, *lab::tuningDraws(stored, {30, 10}, nullptr), options);
        const analysis::Table table = lab::tuningTable(core);
        auto* grid = find<QTableView>(window, "gdTune");
        QCOMPARE(grid->model()->rowCount(), table.rowCount());
        // Row 1 must exist, because it is the row applied and saved below.
        QVERIFY(table.rowCount() >= 2);
        for (int r = 0; r < table.rowCount(); ++r)
            for (int c = 0; c < table.columnCount(); ++c)
                QCOMPARE(cell(window, r, c), table.cell(r, c).text);
        QVERIFY(core.best);
        QCOMPARE(grid->currentIndex().row(), static_cast<int>(*core.best));
        QVERIFY(find<QLabel>(window, "labTuneSearch")
                    ->text()
                    .contains(QStringLiteral("评估了 60 个变体")));

        // Declined: nothing changes.
        grid->selectRow(1);
        // The queued false answers the confirmation that 应用 raises.
        Prompt::script::queueAnswer(false);
        find<QPushButton>(window, "cmdTuneApply")->click();
        QCOMPARE(linesOf(panel().state()), linesOf(scheme()));
        QVERIFY(!find<QPushButton>(window, "cmdTuneUndo")->isEnabled());
        // Agreed: the row's scheme; 撤销 brings the one before back.
        Prompt::script::queueAnswer(true);
        find<QPushButton>(window, "cmdTuneApply")->click();
        QCOMPARE(linesOf(panel().state()), linesOf(core.rows[1].scheme));
        QVERIFY(linesOf(panel().state()) != linesOf(scheme()));
        find<QPushButton>(window, "cmdTuneUndo")->click();
        QCOMPARE(linesOf(panel().state()), linesOf(scheme()));
        QVERIFY(!find<QPushButton>(window, "cmdTuneUndo")->isEnabled());

        // 保存方案 writes the chosen row's scheme.
        const QString file = home_.filePath("variant.sfl");
        // The queued name answers the save dialog in place of a user.
        Prompt::script::queueFileName(file);
        find<QPushButton>(window, "cmdTuneSaveScheme")->click();
        // Loading into a default state means only what the file holds is compared.
        filter::FilterState saved = filter::defaultFilterState();
        QString error;
        QVERIFY2(filter::openFilterFile(file, saved, &error), qPrintable(error));
        QCOMPARE(linesOf(saved), linesOf(core.rows[1].scheme));
    }

    // 取消 stops the search and shows what it found, the scheme first.
    void aCancelledSearchShowsWhatItFound() {
        // The budget is so large that the search cannot end before the cancel click.
        TfrmTune& window = prepared(1000000);
        QSignalSpy ended(&window, &TfrmTune::finished);
        find<QPushButton>(window, "cmdTuneStart")->click();
        find<QPushButton>(window, "cmdTuneCancel")->click();
        QVERIFY(ended.wait(60000));
        QVERIFY(find<QLabel>(window, "labTuneState")->text().contains(QStringLiteral("已取消")));
        QVERIFY(find<QTableView>(window, "gdTune")->model()->rowCount() >= 1);
        QCOMPARE(cell(window, 0, 0), QStringLiteral("原方案"));
        QVERIFY(find<QPushButton>(window, "cmdTuneStart")->isEnabled());
    }

    // Spans the store cannot hold are named and nothing runs.
    void aSpanTooLongIsRefused() {
        TfrmTune& window = prepared(10);
        // 51 is one past the limit; the label updates as soon as the value changes, before any
        // start.
        find<QSpinBox>(window, "txtTuneTrain")->setValue(51);
        QCOMPARE(find<QLabel>(window, "labTuneSpans")->text(),
                 QStringLiteral("训练期数应为 1 到 50。"));
        find<QPushButton>(window, "cmdTuneStart")->click();
        QCOMPARE(Prompt::script::takeMessages(),
                 QStringList{QStringLiteral("训练期数应为 1 到 50。")});
        // Start only showed the message; no search began and the grid stays empty.
        QVERIFY(!window.running());
        QCOMPARE(find<QTableView>(window, "gdTune")->model()->rowCount(), 0);
    }
};

QTEST_MAIN(TestTuneWindow)
#include "tst_tune_window.moc"
