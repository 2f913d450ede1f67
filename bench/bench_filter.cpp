// How long a filter run takes over the whole candidate space: no condition, a realistic
// scheme, every condition of the catalogue, every history row at its largest window, entry
// lists of a megabyte, and the realistic scheme through a straightforward evaluator that reads
// the value texts for every candidate (what the compiled run is measured against). And what a
// program pays once before its first run: the tables of the attribute columns.

#include "bench_main.h"
#include "filter_schemes.h"
#include "real_history.h"

#include "core/attributes/draw_relations.h"
#include "core/attributes/position_set.h"
#include "core/filter/catalogue.h"
#include "core/filter/condition_compiler.h"
#include "core/filter/filter_request.h"
#include "core/filter/number_tables.h"
#include "core/filter/value_syntax.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace pentad;
using namespace pentad::filter;

namespace {

using bench::realisticScheme;

// Returns the stored draws newest first, converted by historyOf. When the history did not load it
// returns an empty vector, and runScheme and BM_FilterNaiveRealistic read that as the signal to
// skip.
std::vector<attr::Digits> latestDraws() {
    bench::RealHistory& h = bench::realHistory();
    return h.loaded ? historyOf(h.store.newestFirst()) : std::vector<attr::Digits>{};
}

// Every row enabled and tolerant, with values that let most numbers pass: the most work a
// run can have.
// clang-format off
FilterState everyCondition() {
    // Starting from the defaults means any control the loops below do not touch keeps its default
    // value.
    FilterState s = defaultFilterState();
    QStringList all;
    // all holds the 136 texts "0" through "135".
    for (int v = 0; v <= 135; ++v)
        all << QString::number(v);
    QStringList codes;
    // Zero-padded to width 2, this gives the 100 texts "00" to "99"; 7 becomes "07".
    for (int v = 0; v < 100; ++v)
        codes << QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
    // In every catalogue row, each checkbox is ticked unless the row's syntax is Vote, and each
    // Window combo is set to its last item.
    for (const ConditionSpec* row : Catalogue::instance().rows())
        for (const ControlSpec& c : row->controls) {
            if (c.kind() == ControlKind::CheckBox && row->syntax != Syntax::Vote)
                s.setChecked(c.name, true);
            if (c.role == ControlRole::Window)
                s.setIndex(c.name, static_cast<int>(c.items.size()) - 1);
        }
    // The lambda captures s by reference, so each call writes into the state being built.
    const auto text = [&s](const char* name, const QString& value) { s.setText(QString::fromLatin1(name), value); };
    // Each field gets two entries, "54321|" and "543|", each followed by all 136 values, with
    // every entry ended by ';'.
    for (const char* f : {"txtSSum", "txtSHeWei", "txtSJun", "txtSJOShu", "txtSDXShu", "txtSZhiShu", "txtSTMJS",
                          "txtSTMOS", "txtSTMXS", "txtSTMDS", "txtSC3H", "txtSC4H", "txtSC5H", "txtSC6H", "txtSC7H",
                          "txtSKuaDu", "txtSWHCMore"})
        text(f, QStringLiteral("54321|") + all.join(u',') + QStringLiteral(";543|") + all.join(u',') + u';');
    // Plain value lists holding all 136 values.
    for (const char* f : {"txtSTMHS", "txtSTMZS", "txtSWJH", "txtSFWJH", "txtS0Sum", "txtS1Sum", "txtS2Sum", "txtSWHC1",
                          "txtSWHC2", "txtSWHC3", "txtSWHC4", "txtSZDM", "txtSZXM", "txtSZDLWJ", "txtSZXLWJ", "txtSLJJS",
                          "txtSAC"})
        text(f, all.join(u','));
    // The two-digit-code fields get all 100 codes.
    for (const char* f : {"txtSWQ2M", "txtSQB2M", "txtSBS2M", "txtSSG2M", "txtSZ2M"})
        text(f, codes.join(u','));
    text("txtSMore2M", QStringLiteral("54|") + codes.join(u',') + u';');
    // The remaining fields each get one short fixed text written in the form their row's syntax
    // reads.
    text("txtSADSum", QStringLiteral("13579|0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15;"));
    text("txtSJOLei", QStringLiteral("54|奇偶ＸＸＸ,奇奇ＸＸＸ,偶偶ＸＸＸ,偶奇ＸＸＸ;"));
    text("txtSDXLei", QStringLiteral("5|大ＸＸＸＸ,小ＸＸＸＸ;"));
    text("txtSZHLei", QStringLiteral("1|ＸＸＸＸ质,ＸＸＸＸ合;"));
    text("txtSDan012", QStringLiteral("54|00XXX,01XXX,02XXX,10XXX,11XXX,12XXX,20XXX,21XXX,22XXX;"));
    text("txtSZu012", QStringLiteral("1:2:2,2:1:2,2:2:1"));
    text("txtSDanDZX", QStringLiteral("大中小小小,小小小小小"));
    text("txtSZDZX", QStringLiteral("1小2中2大,2小2中1大"));
    text("txtSLCGLin", QStringLiteral("06"));
    text("txtSLCGChuan", QStringLiteral("12345"));
    text("txtSLCGGu", QStringLiteral("789"));
    text("txtSFGZFu", QStringLiteral("12345"));
    text("txtSFGZGe", QStringLiteral("79"));
    text("txtSFGZZhong", QStringLiteral("068"));
    text("txtSZLGC", QStringLiteral("1邻2孤2传"));
    text("txtSDLGC", QStringLiteral("邻孤孤传传"));
    text("txtSZFGZ", QStringLiteral("2复2隔1中"));
    text("txtSDFGZ", QStringLiteral("复复隔隔中"));
    for (const char* f : {"txtSDM1", "txtSDM2", "txtSDM3", "txtSDM4", "txtSDM5", "txtSDM6"})
        text(f, QStringLiteral("1,3"));
    text("txtSMoreSZ", QStringLiteral("1,3|012-W;5,7|012-W;"));
    text("txtSCNY", QStringLiteral("C07:0,1,2,3,4,5-W;C11:0,1,2,3,4,5,6,7,8-W;"));
    text("txtSPiPei", QStringLiteral("1/2/3/4/5|012-W;*/*/*/*/1|01-W;"));
    text("txtSJJB", QStringLiteral("12345,23456;"));
    text("txtSJJC", QStringLiteral("9/9/9/*/*;"));
    text("txtSCP3", QStringLiteral("123,456"));
    return s;
}
// clang-format on

// Every history row at its largest window, nothing else.
// clang-format off
FilterState historyWindows() {
    // Only rows that own a Window control are touched: their enable and tolerance boxes are ticked
    // and their window is set to its last item. Every other row keeps its default.
    FilterState s = defaultFilterState();
    for (const ConditionSpec* row : Catalogue::instance().rows())
        if (const ControlSpec* window = row->control(ControlRole::Window)) {
            s.setChecked(row->enableBox, true);
            s.setChecked(row->toleranceBox, true);
            s.setIndex(window->name, static_cast<int>(window->items.size()) - 1);
        }
    return s;
}
// clang-format on

// Entry-list fields each holding a megabyte of the same entry "1|1,2,3;" (个 is 1, 2 or 3).
FilterState longEntryLists(std::initializer_list<const char*> stems) {
    // The entry has 8 characters, so (1 << 20) / 8 = 131,072 copies make a text of exactly
    // 1,048,576 characters.
    const QString entry = QStringLiteral("1|1,2,3;");
    const QString text = entry.repeated((1 << 20) / entry.size());
    FilterState s = defaultFilterState();
    // Each stem enables one row and fills its field; the stem "Sum" ticks chkSSum and fills
    // txtSSum.
    for (const char* stem : stems) {
        s.setChecked(QStringLiteral("chkS") + QString::fromLatin1(stem), true);
        s.setText(QStringLiteral("txtS") + QString::fromLatin1(stem), text);
    }
    return s;
}

// The request and its history are prepared once outside the timed loop, so only runFilterRequest
// is measured. An empty history skips the benchmark before any iteration.
void runScheme(benchmark::State& bm, const FilterState& scheme) {
    FilterRequest request;
    request.state = scheme;
    request.draws = latestDraws();
    if (request.draws.empty()) {
        bm.SkipWithError("the real draw history is not here");
        return;
    }
    std::size_t listed = 0;
    for (auto _ : bm) {
        const FilterOutcome outcome = runFilterRequest(request);
        listed = outcome.run.results.size();
        benchmark::DoNotOptimize(listed);
    }
    // Reports the result count from the last iteration.
    bm.counters["listed"] = static_cast<double>(listed);
}

// These six benchmarks differ only in the state they pass to runScheme. They all use the same
// history.
void BM_FilterNoCondition(benchmark::State& bm) {
    runScheme(bm, defaultFilterState());
}
void BM_FilterRealistic(benchmark::State& bm) {
    runScheme(bm, realisticScheme());
}
void BM_FilterEveryCondition(benchmark::State& bm) {
    runScheme(bm, everyCondition());
}
void BM_FilterHistoryWindows(benchmark::State& bm) {
    runScheme(bm, historyWindows());
}

// The same one-megabyte text in one field here and in five fields below.
void BM_FilterLongEntryList(benchmark::State& bm) {
    runScheme(bm, longEntryLists({"Sum"}));
}
void BM_FilterFiveLongEntryLists(benchmark::State& bm) {
    runScheme(bm, longEntryLists({"Sum", "HeWei", "Jun", "TMXS", "C7H"}));
}

// The straightforward evaluator: every candidate reads every enabled row's texts again and
// compares itself with each draw of a history window.
bool naivePasses(const FilterState& s, const ConditionSpec& row, const attr::Digits& d,
                 const std::vector<attr::Digits>& draws) {
    // The value text is read from the state, and parsed below, on every call for every candidate.
    // That repeated work is what this evaluator measures. A row without a value field reads an
    // empty text.
    const QString field = row.valueField.isEmpty() ? QString() : s.text(row.valueField);
    switch (row.syntax) {
    case Syntax::EntryList:
        // Every entry must hold. The first entry whose quantity over its positions is not among
        // its values fails the candidate, and an empty list passes.
        for (const Entry& e : parseEntryList(field)) {
            int v = 0;
            // A positional kind not listed here leaves v at 0, so the entry then only checks
            // whether 0 is allowed.
            switch (row.positional) {
            case Positional::Sum: v = attr::sumAt(d, e.positions); break;
            case Positional::Tail: v = attr::tailAt(d, e.positions); break;
            case Positional::OddCount: v = attr::oddCountAt(d, e.positions); break;
            case Positional::BigCount: v = attr::bigCountAt(d, e.positions); break;
            case Positional::PrimeCount: v = attr::primeCountAt(d, e.positions); break;
            case Positional::OddSum: v = attr::oddSumAt(d, e.positions); break;
            case Positional::RemainderSum:
                // RemainderSum is the one kind that also takes the row's param.
                v = attr::remainderSumAt(d, e.positions, row.param);
                break;
            case Positional::Span: v = attr::spanAt(d, e.positions); break;
            default: break;
            }
            if (!e.values.contains(v))
                return false;
        }
        return true;
    // The single column value must appear in the parsed list; the two-code case parses the field
    // as two-digit codes.
    case Syntax::ValueList: return parseValueList(field).contains(columnValue(row.column, d));
    case Syntax::TwoCodeList:
        return parseValueList(field, ValueForm::TwoDigitCode).contains(columnValue(row.column, d));
    // Passes only if some Choice control whose value equals the column value is ticked. With no
    // box ticked every candidate fails.
    case Syntax::ChoiceBoxes: {
        const int v = columnValue(row.column, d);
        return std::any_of(row.controls.begin(), row.controls.end(), [&](const ControlSpec& c) {
            return c.role == ControlRole::Choice && c.value == v && s.checked(c.name);
        });
    }
    // Uses the row's first Radio control. If it is checked, its own value is expected; otherwise 1
    // minus that value is. For example, a first value of 1 left unchecked expects 0.
    case Syntax::RadioPair: {
        const ControlSpec& first = *row.control(ControlRole::Radio);
        return columnValue(row.column, d) ==
               (s.checked(first.name) ? first.value : 1 - first.value);
    }
    // The window is capped by the number of draws, so a combo value of 30 with 10 draws checks
    // only 10. The candidate fails if it is related to any of the first window draws, which are
    // the newest since latestDraws lists them newest first.
    case Syntax::History: {
        const int window = std::min<int>(comboValue(s, row.control(ControlRole::Window)->name),
                                         static_cast<int>(draws.size()));
        for (int i = 0; i < window; ++i) {
            const attr::Digits& h = draws[static_cast<std::size_t>(i)];
            // Equal, GroupEqual and MatchThree (at least three positional matches) are tested
            // explicitly. Any other relation falls through to sameTwoCode with 0.
            const bool related = row.relation == Relation::Equal        ? d == h
                                 : row.relation == Relation::GroupEqual ? attr::groupEqual(d, h)
                                 : row.relation == Relation::MatchThree
                                     ? attr::positionalMatches(d, h) >= 3
                                     : attr::sameTwoCode(d, h, 0);
            if (related)
                return false;
        }
        return true;
    }
    // Any other syntax, Vote included, lets every candidate pass.
    default: return true;
    }
}

// Only rows with an enable box that is ticked take part, and Vote rows are left out.
std::size_t naiveRun(const FilterState& s, const std::vector<attr::Digits>& draws) {
    std::vector<const ConditionSpec*> rows;
    for (const ConditionSpec* row : Catalogue::instance().rows())
        if (!row->enableBox.isEmpty() && s.checked(row->enableBox) && row->syntax != Syntax::Vote)
            rows.push_back(row);
    std::size_t listed = 0;
    // The allowed number of failures is the cmbSTotalWrong value, capped at the number of rows
    // taking part.
    const int high =
        std::min(comboValue(s, QStringLiteral("cmbSTotalWrong")), static_cast<int>(rows.size()));
    for (int n = 0; n < kNumbers; ++n) {
        const attr::Digits d = attr::digitsOf(n);
        int failures = 0;
        bool rejected = false;
        // A failure on a row without a ticked tolerance box rejects the number at once and skips
        // the remaining rows. Failures on tolerant rows are only counted, so with a limit of 2,
        // three tolerant failures drop the number and two keep it.
        for (const ConditionSpec* row : rows) {
            if (naivePasses(s, *row, d, draws))
                continue;
            if (!s.checked(row->toleranceBox)) {
                rejected = true;
                break;
            }
            ++failures;
        }
        // The bool adds 0 or 1.
        listed += !rejected && failures <= high;
    }
    return listed;
}

// Takes the same scheme and history as BM_FilterRealistic, so the two listed counters can be set
// side by side.
void BM_FilterNaiveRealistic(benchmark::State& bm) {
    const FilterState scheme = realisticScheme();
    const std::vector<attr::Digits> draws = latestDraws();
    if (draws.empty()) {
        bm.SkipWithError("the real draw history is not here");
        return;
    }
    std::size_t listed = 0;
    for (auto _ : bm) {
        listed = naiveRun(scheme, draws);
        benchmark::DoNotOptimize(listed);
    }
    bm.counters["listed"] = static_cast<double>(listed);
}

// The tables every attribute column keeps after its first use, made afresh: what a run pays
// once for each column its conditions read (a realistic scheme reads about twenty). The
// digits of every number and their multisets, which all columns share, are made once per
// program, in the first iteration. The counter "per_column" is the time of one column.
void BM_ColumnTables(benchmark::State& bm) {
    // Columns are walked from 0 to Count_ - 1 by casting the index to Column.
    constexpr int kColumns = static_cast<int>(Column::Count_);
    std::size_t bytes = 0;
    for (auto _ : bm) {
        // bytes is reset each iteration, so the MB counter reports one full set of tables rather
        // than a sum over iterations.
        bytes = 0;
        for (int c = 0; c < kColumns; ++c)
            bytes += makeColumnTables(static_cast<Column>(c));
    }
    // The rate flag multiplies kColumns by the iteration count and divides by the elapsed time,
    // giving columns per second. kInvert turns that into seconds per column.
    bm.counters["per_column"] = benchmark::Counter(
        kColumns, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // Reported in decimal megabytes.
    bm.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

BENCHMARK(BM_FilterNoCondition)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterRealistic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterEveryCondition)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterHistoryWindows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterLongEntryList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterFiveLongEntryLists)->Unit(benchmark::kMillisecond);
// The naive run is held to exactly one iteration instead of the count the library would choose.
BENCHMARK(BM_FilterNaiveRealistic)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ColumnTables)->Unit(benchmark::kMillisecond);

} // namespace

// runBenchmarks calls keepLargeBlocksForReuse and creates the QCoreApplication before it runs any
// benchmark.
int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv);
}
