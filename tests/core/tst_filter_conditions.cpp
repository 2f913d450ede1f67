/*
 * Tests how filter settings, written as the strings fixture::stateOf reads, compile into checks
 * and how a run combines them. Single numbers are judged check by check against the six-draw
 * history kDraws, with one table row per condition. Other tests pin down vote units and tolerance,
 * show that folding equal entries changes no result, and cover the kept and killed lists, refusals
 * before a run, and vote limits. Every history relation is compared number by number with a plain
 * version built from the attr helpers. The outcome rows show that a digit code counts from the
 * left, with 5 the first digit and 1 the last.
 */
#include "filter_fixture.h"

#include "core/attributes/draw_relations.h"
#include "core/filter/catalogue.h"
#include "core/filter/condition_compiler.h"
#include "core/filter/filter_request.h"
#include "core/filter/history_fills.h"

#include <QTest>

#include <bit>

using namespace pentad;
using namespace pentad::filter;

namespace {

// Latest first: 12945 is the latest draw, 33333 the sixth.
const std::vector<int> kDraws = {12945, 12345, 13579, 24680, 22222, 33333};

// Whether every check compiled from the settings passes the number.
bool passes(const QStringList& settings, int number) {
    // Each check fills the whole block holding the number, so number / kBlockSize picks the block
    // and number % kBlockSize the number's bit in it. The block is reused for each check, and the
    // first check that clears the bit ends the loop.
    const FilterPlan plan = compileFilter(fixture::stateOf(settings), fixture::drawsOf(kDraws));
    PassBlock block;
    for (const Check& c : plan.checks) {
        c.fill(number / kBlockSize, block);
        if (!block[static_cast<std::size_t>(number % kBlockSize)])
            return false;
    }
    return true;
}

// The entries written `times` times over, in turn.
QStringList repeated(const QStringList& entries, int times) {
    // The whole list is appended in turn: {a, b} twice gives a, b, a, b.
    QStringList all;
    for (int i = 0; i < times; ++i)
        all += entries;
    return all;
}

// A history row's relation between a candidate and a draw, written out plainly.
bool related(Relation r, const attr::Digits& c, const attr::Digits& h) {
    using namespace attr;
    // A direct reading of each relation through the attr helpers, with no tables, so it can be
    // held against historyFill. The thresholds are at least 4 common digits, or at least 4 or 3
    // digits in place. None, like any value outside the cases, relates nothing.
    switch (r) {
    case Relation::Equal: return c == h;
    case Relation::TwoCode0: return sameTwoCode(c, h, 0);
    case Relation::TwoCode1: return sameTwoCode(c, h, 1);
    case Relation::TwoCode2: return sameTwoCode(c, h, 2);
    case Relation::TwoCode3: return sameTwoCode(c, h, 3);
    case Relation::GroupEqual: return groupEqual(c, h);
    case Relation::CommonFour: return commonDigits(c, h) >= 4;
    case Relation::MatchFour: return positionalMatches(c, h) >= 4;
    case Relation::MatchThree: return positionalMatches(c, h) >= 3;
    case Relation::RoutePattern: return sameRoutePattern(c, h);
    case Relation::Size3Pattern: return sameSize3Pattern(c, h);
    case Relation::WeightedSum: return sameWeightedSum(c, h);
    case Relation::ReverseWeightedSum: return sameReverseWeightedSum(c, h);
    case Relation::RemainderSums56: return sameRemainderSums56(c, h);
    case Relation::AdjacentDistances: return sameAdjacentDistances(c, h);
    case Relation::None: break;
    }
    return false;
}

// Runs a request with only the state set, so the other request fields keep their defaults.
std::vector<FilterResult> runOf(const QStringList& settings) {
    FilterRequest request;
    request.state = fixture::stateOf(settings);
    return runFilterRequest(request).run.results;
}

} // namespace

class TestFilterConditions : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void outcomes_data() {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("passes");
        const auto row = [](const char* tag, QStringList settings, int number, bool pass) {
            QTest::newRow(tag) << settings << number << pass;
        };
        // 过滤1
        const QStringList sum = {"chkSSum", "txtSSum=54321|10,11,12;531|3,4;"};
        // 17201 has digit sum 11, inside 10..12, and its digits at codes 5, 3, 1 are 1, 2, 1,
        // summing 4. 10300 has sum 4, so its first entry fails and rejects it, whatever the later
        // entry says.
        row("sum both entries", sum, 17201, true);
        row("sum first entry fails", sum, 10300, false);
        row("sum without final ;", {"chkSSum", "txtSSum=54321|10,11,12;531|3,4"}, 10300, false);
        row("sum without final ; passes", {"chkSSum", "txtSSum=54321|10,11,12;531|3,4"}, 17201,
            true);
        // A ticked sum with no text passes every number, unlike the weighted sum further down,
        // which rejects every number when its list is empty.
        row("sum empty passes", {"chkSSum"}, 10300, true);
        row("tail", {"chkSHeWei", "txtSHeWei=54321|1;"}, 56000, true);
        row("mean", {"chkSJun", "txtSJun=54|2;"}, 12345, true);
        row("mean rounds down", {"chkSJun", "txtSJun=54|2;"}, 11345, false);
        // Pattern characters are matched left to right and Ｘ matches any digit: 30123 starts odd
        // then even, while 31000 has an odd second digit.
        row("parity pattern", {"chkSJOLei", "txtSJOLei=54|奇偶ＸＸＸ;"}, 30123, true);
        row("parity pattern fails", {"chkSJOLei", "txtSJOLei=54|奇偶ＸＸＸ;"}, 31000, false);
        row("size pattern", {"chkSDXLei", "txtSDXLei=5|大ＸＸＸＸ;"}, 50000, true);
        // The pattern's last character is code 1, the last digit. The number 4 reads as 00004, and
        // 4 is not prime.
        row("prime pattern", {"chkSZHLei", "txtSZHLei=1|ＸＸＸＸ质;"}, 4, false);
        row("odd sum radio", {"chkSSumJO", "rdoSSumJO1"}, 10000, true);
        row("even sum radio", {"chkSSumJO", "rdoSSumJO2"}, 10000, false);
        // 99999 has sum 45 and tail 5, which counts as big; the number 4 has tail 4, which does
        // not.
        row("tail big", {"chkSSumDX", "rdoSSumDX2"}, 99999, true);
        row("tail big fails", {"chkSSumDX", "rdoSSumDX2"}, 4, false);
        // With the only radio unset, nothing can match and every number fails.
        row("no radio selected", {"chkSSumDX", "-rdoSSumDX1"}, 4, false);
        // The number 1 has tail 1, which this condition counts as prime.
        row("tail prime", {"chkSHWZhi", "rdoSHWZhi1"}, 1, true);
        // The number 3 has sum 3, whose remainder by 3 is 0, and box 0 is ticked; the number 1 has
        // remainder 1, whose box is not ticked.
        row("sum route box", {"chkSSum012", "chkSSum0120"}, 3, true);
        row("sum route unticked", {"chkSSum012", "chkSSum0120"}, 1, false);
        row("tail three-way", {"chkSHWDZX", "chkSHWDZX2"}, 5, true);
        row("big count", {"chkSDXShu", "txtSDXShu=54321|2;"}, 55500, false);
        // 过滤2
        row("odd sum", {"chkSTMJS", "txtSTMJS=54321|9;"}, 90000, true);
        row("odd sum fails", {"chkSTMJS", "txtSTMJS=54321|9;"}, 90001, false);
        row("composite sum", {"chkSTMHS", "txtSTMHS=4"}, 40000, true);
        row("empty value list fails", {"chkSWJH"}, 0, false);
        // Weights 5 down to 1 from the left: 9·5 + 0·4 + 9·3 + 0·2 + 1·1 = 73.
        row("weighted sum", {"chkSWJH", "txtSWJH=73"}, 90901, true);
        row("remainder sum", {"chkSC3H", "txtSC3H=5|2;"}, 50000, true);
        // The digits divisible by 3 in 36000 are 3, 6, 0, 0, 0, which sum to 9.
        row("route-0 sum", {"chkS0Sum", "txtS0Sum=9"}, 36000, true);
        // The digits 1 and 3 in 13000 sum to 4; in 11200 they give 1 + 1 = 2.
        row("own digit sum", {"chkSADSum", "txtSADSum=13|4;"}, 13000, true);
        row("own digit sum fails", {"chkSADSum", "txtSADSum=13|4;"}, 11200, false);
        // 过滤3
        row("route count", {"chkS0120", "chkS01202"}, 36124, true);
        row("route count fails", {"chkS0120", "chkS01202"}, 12457, false);
        // The remainders of 03147 are 0, 0, 1, 1, 1, so the counts are 2:3:0, which is listed.
        // 12345 gives 1:2:2, which is not.
        row("route group", {"chkSZu012", "txtSZu012=2:3:0,1:1:3"}, 3147, true);
        row("route group fails", {"chkSZu012", "txtSZu012=2:3:0,1:1:3"}, 12345, false);
        // 01000 begins with route 0 then route 1, while 00000 has route 0 in second place.
        row("route pattern", {"chkSDan012", "txtSDan012=54|01XXX;"}, 1000, true);
        row("route pattern fails", {"chkSDan012", "txtSDan012=54|01XXX;"}, 0, false);
        row("compare >=", {"chkSGBCmp", "cmbSGBCmp=3"}, 10001, true);
        row("compare >= fails", {"chkSGBCmp", "cmbSGBCmp=3"}, 20001, false);
        // An operator index outside the known ones matches nothing, so every number fails.
        row("compare unknown operator", {"chkSGBCmp", "cmbSGBCmp=9"}, 10001, false);
        row("compare irregular combo", {"chkSBScmp", "cmbSBSCmp=1"}, 330, true);
        // 过滤4
        row("zones 00000", {"chkSQ5A", "chkSQ5A1"}, 0, true);
        row("zones 01010", {"chkSQ5A", "chkSQ5A1"}, 1010, true);
        row("zones 02468", {"chkSQ5A", "chkSQ5A5"}, 2468, true);
        row("zones 02468 not 1", {"chkSQ5A", "chkSQ5A1"}, 2468, false);
        row("zones shared digit", {"chkSQ5A", "txtSQ5A2=01", "chkSQ5A1"}, 1010, true);
        row("difference", {"chkSWHC1", "txtSWHC1=0"}, 11000, true);
        // The first two digits differ by 1 in 12000 but by 2 in 13000.
        row("chained difference", {"chkSWHCMore", "txtSWHCMore=54|1;"}, 12000, true);
        row("chained difference fails", {"chkSWHCMore", "txtSWHCMore=54|1;"}, 13000, false);
        // 过滤5
        row("big three-way count", {"chkSDZXD", "chkSDZXD2"}, 78000, true);
        // 95021 reads big, middle, small, small, small; 15021 starts with a small digit.
        row("size3 pattern", {"chkSDanDZX", "txtSDanDZX=大中小小小"}, 95021, true);
        row("size3 pattern fails", {"chkSDanDZX", "txtSDanDZX=大中小小小"}, 15021, false);
        row("size3 group", {"chkSZDZX", "txtSZDZX=3小1中1大"}, 95021, true);
        row("largest digit", {"chkSZDM", "txtSZDM=9"}, 90000, true);
        row("largest position", {"chkSZDW", "chkSZDW5"}, 90009, true);
        row("largest position fails", {"chkSZDW", "chkSZDW5"}, 90008, false);
        // 过滤6
        row("banker position", {"chkSDM1", "txtSDM1=7", "chkSDM13"}, 700, true);
        row("banker position fails", {"chkSDM1", "txtSDM1=7", "chkSDM13"}, 70000, false);
        // By default the count is of distinct digits, 1 and 3, giving 2. With chkSDMSet unset,
        // positions are counted instead: 1, 1 and 3 give 3, so box 2 no longer passes.
        row("banker count distinct", {"chkSDM4", "txtSDM4=1,3", "chkSDM42"}, 11300, true);
        row("banker count positions", {"chkSDM4", "txtSDM4=1,3", "chkSDM43", "-chkSDMSet"}, 11300,
            true);
        row("banker count positions not 2", {"chkSDM4", "txtSDM4=1,3", "chkSDM42", "-chkSDMSet"},
            11300, false);
        row("more digits", {"chkSMoreSZ", "txtSMoreSZ=1,3|2;"}, 11300, true);
        row("more digits fails", {"chkSMoreSZ", "txtSMoreSZ=1,3|2;"}, 11000, false);
        row("more digits counts positions", {"chkSMoreSZ", "txtSMoreSZ=1,3|3;", "-chkSDMSet"},
            11300, true);
        row("group two-code", {"chkSZ2M", "txtSZ2M=19"}, 91000, true);
        row("group two-code fails", {"chkSZ2M", "txtSZ2M=19"}, 10000, false);
        // The two-code is ordered and placed: 07123 starts 0, 7, but 70123 does not.
        row("two-code", {"chkSWQ2M", "txtSWQ2M=07"}, 7123, true);
        row("two-code fails", {"chkSWQ2M", "txtSWQ2M=07"}, 70123, false);
        row("more two-code", {"chkSMore2M", "txtSMore2M=54|07;"}, 7123, true);
        // An entry naming three codes makes 07123 fail.
        row("more two-code three positions", {"chkSMore2M", "txtSMore2M=543|07;"}, 7123, false);
        // 过滤7: the sets the latest draw 12345 gives
        const QStringList sets = {"txtSLCGLin=06", "txtSLCGChuan=12345", "txtSLCGGu=789"};
        // 61234 has one digit, 6, from the set 06; 12345 has none.
        row("neighbour count", sets + QStringList{"chkSLCGLin", "chkSLCGLin1"}, 61234, true);
        row("neighbour count fails", sets + QStringList{"chkSLCGLin", "chkSLCGLin1"}, 12345, false);
        // 07812 takes 0 from 06, 7 and 8 from 789, and 1 and 2 from 12345.
        row("neighbour group", sets + QStringList{"chkSZLGC", "txtSZLGC=1邻2孤2传"}, 7812, true);
        row("neighbour group fails", sets + QStringList{"chkSZLGC", "txtSZLGC=1邻2孤2传"}, 12345,
            false);
        row("neighbour pattern", sets + QStringList{"chkSDLGC", "txtSDLGC=邻孤孤传传"}, 7812, true);
        // 79000 holds both 7 and 9 from the set.
        row("repeat count", {"txtSFGZGe=79", "chkSFGZGe", "chkSFGZGe2"}, 79000, true);
        // 过滤8, over the draws above; windows are item indexes
        row("draw in window", {"chkSHistory", "cmbSHistory=0"}, 22222, false);
        row("draw past window", {"chkSHistory", "cmbSHistory=0"}, 33333, true);
        // 54321 has the same digits as the draw 12345.
        row("group equal", {"chkSCLSZu", "cmbSCLSZu=0"}, 54321, false);
        // 12344 shares four digits with 12345, which rejects it; 12399 shares only three.
        row("four common", {"chkSCLSZ4", "cmbSCLSZ4=0"}, 12344, false);
        row("three common", {"chkSCLSZ4", "cmbSCLSZ4=0"}, 12399, true);
        // Against 12945, 12999 keeps 1, 2 and 9 in place. 21954 keeps only its middle 9 against
        // any draw.
        row("three in place", {"chkSCLSD3", "cmbSCLSD3=0"}, 12999, false);
        row("one in place", {"chkSCLSD3", "cmbSCLSD3=0"}, 21954, true);
        row("four in place", {"chkSCLSD4", "cmbSCLSD4=4"}, 12346, false);
        row("three in place for four", {"chkSCLSD4", "cmbSCLSD4=4"}, 12356, true);
        row("history two-code", {"chkSCLSWQ", "cmbSCLSWQ=0"}, 12000, false);
        // 45678 has the same remainders by 3, 1, 2, 0, 1, 2, as 12345. 00000 would match only
        // 33333, the sixth draw, which is outside item 4's window.
        row("history route pattern", {"chkSCLSD012", "cmbSCLSD012=4"}, 45678, false);
        row("history route pattern past window", {"chkSCLSD012", "cmbSCLSD012=4"}, 0, true);
        // The adjacent distances of 98765 are 1, 1, 1, 1, the same as those of 12345.
        row("history distances", {"chkSCLSTLWJ", "cmbSCLSTLWJ=4"}, 98765, false);
        row("history remainder sums", {"chkSCLS56YSH", "cmbSCLS56YSH=4"}, 21345, false);
        row("history weighted sum", {"chkSCLSWJH", "cmbSCLSWJH=4"}, 0, true);
        // 过滤9
        row("largest adjacent distance", {"chkSZDLWJ", "txtSZDLWJ=1"}, 12345, true);
        row("remainder 7", {"chkSCNY", "txtSCNY=C07:0;"}, 7, true);
        row("remainder 14", {"chkSCNY", "txtSCNY=C07:0;"}, 14, true);
        row("remainder 8", {"chkSCNY", "txtSCNY=C07:0;"}, 8, false);
        // An unknown divisor reads every remainder as 0, so 8 passes.
        row("unknown divisor reads 0", {"chkSCNY", "txtSCNY=C99:0;"}, 8, true);
        // A divisor with no values matches nothing.
        row("remainder without values", {"chkSCNY", "txtSCNY=C07;"}, 7, false);
        // 过滤10
        row("matching", {"chkSPiPei", "txtSPiPei=1/2/3/4/5|5;"}, 12345, true);
        row("matching fails", {"chkSPiPei", "txtSPiPei=1/2/3/4/5|5;"}, 12344, false);
        row("matching any group", {"chkSPiPei", "txtSPiPei=1/*/3/4/5|5;"}, 19345, true);
        // A malformed entry is dropped, which leaves no entries, so everything passes.
        row("matching broken groups left out", {"chkSPiPei", "txtSPiPei=1/2|5;"}, 99999, true);
        // Numbers whose first three digits are 123 are rejected; 01234 is not such a number.
        row("front three", {"chkSCP3", "txtSCP3=123"}, 12345, false);
        row("front three 12300", {"chkSCP3", "txtSCP3=123"}, 12300, false);
        row("front three kept", {"chkSCP3", "txtSCP3=123"}, 1234, true);
        row("front three empty", {"chkSCP3"}, 12345, true);
        // 13579 has no two consecutive digits; 12000 has 1 and 2.
        row("consecutive none", {"chkSLian", "chkSLian0"}, 13579, true);
        row("consecutive none fails", {"chkSLian", "chkSLian0"}, 12000, false);
        row("same digits", {"chkSTong", "chkSTong2"}, 11234, true);
        // The span is the largest digit minus the smallest: 9 - 0 = 9 for 90000.
        row("span", {"chkSKuaDu", "txtSKuaDu=54321|9;"}, 90000, true);
        row("span fails", {"chkSKuaDu", "txtSKuaDu=54321|9;"}, 80000, false);
        row("AC", {"chkSAC", "txtSAC=1"}, 11111, true);
        row("AC fails", {"chkSAC", "txtSAC=1"}, 12345, false);
        // Texts no dialog writes: they never stop the run
        row("entry without bar is left out", {"chkSSum", "txtSSum=abc;"}, 12345, true);
        // Code 9 is dropped, which leaves the entry with no codes, so it is left out and
        // everything passes.
        row("codes outside 1..5 are dropped", {"chkSSum", "txtSSum=9|5;"}, 12345, true);
        row("non-digit values match nothing", {"chkSSum", "txtSSum=54|x;"}, 12345, false);
        // Only the 9 is dropped, so code 5 remains: 10000 has first digit 1.
        row("codes outside 1..5 inside a set", {"chkSSum", "txtSSum=95|1;"}, 10000, true);
        // A two-character pattern cannot match five digits, so every number fails.
        row("pattern of the wrong length", {"chkSJOLei", "txtSJOLei=54|奇偶;"}, 30123, false);
        row("unticked condition", {"txtSSum=54321|0;"}, 12345, true);
    }

    // The :: is needed because the fetched variable named passes hides the free function.
    void outcomes() {
        QFETCH(QStringList, settings);
        QFETCH(int, number);
        QFETCH(bool, passes);
        QCOMPARE(::passes(settings, number), passes);
    }

    // A -W suffix marks an entry as tolerant. Each entry, tolerant or not, becomes its own check,
    // so two entries give two checks. Ticking chkSGBCMPWrong makes the comparison check tolerant.
    void voteUnitsAndTolerance() {
        // A tolerant entry list gives one unit per entry, each with its own mark.
        const auto checksOf = [](const QStringList& settings) {
            return compileFilter(fixture::stateOf(settings)).checks;
        };
        auto checks = checksOf({"chkSCNY", "txtSCNY=C07:0,3,6;C11:1,2-W;"});
        QCOMPARE(checks.size(), std::size_t(2));
        QVERIFY(!checks[0].tolerant);
        QVERIFY(checks[1].tolerant);
        checks = checksOf({"chkSPiPei", "txtSPiPei=1/2/3/4/5|45-W;*/*/*/*/1|1;"});
        QCOMPARE(checks.size(), std::size_t(2));
        QVERIFY(checks[0].tolerant);
        QVERIFY(checksOf({"chkSMoreSZ"}).empty()); // no entries, no unit
        QVERIFY(checksOf({"chkSGBCmp", "chkSGBCMPWrong"})[0].tolerant);
        // 必出号 and 必杀号 take no unit.
        QVERIFY(checksOf({"chkSJJB", "txtSJJB=12345;", "chkSJJC"}).empty());
    }

    void repeatedEntries_data() {
        QTest::addColumn<QString>("enable");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("entries"); // as written, in order
        QTest::addColumn<QStringList>("others");  // the rest of the state
        // Vote settings with a minimum index of 1 and an upper index of 3, used by one tolerant
        // row.
        const QStringList vote = {"chkSTotalWrong", "cmbSTotalWrongMin=1", "cmbSTotalWrong=3"};
        const auto row = [](const char* tag, const char* enable, const char* field,
                            const QStringList& entries, const QStringList& others = {}) {
            QTest::newRow(tag) << enable << field << entries << others;
        };
        row("sum", "chkSSum", "txtSSum", repeated({"54|3,4,5", "1|2,3"}, 50));
        row("pattern", "chkSJOLei", "txtSJOLei", repeated({"54|奇偶ＸＸＸ,偶偶ＸＸＸ"}, 100));
        row("own digit sum", "chkSADSum", "txtSADSum", repeated({"13|4,5,6"}, 100));
        // Five codes times eight missing values give 40 entries. A value is kept when it is not
        // the missing one or when it equals the code, so code 1 with missing 1 keeps all of 0..9.
        QStringList distinct; // more than are checked block by block: one table for the field
        for (int code = 1; code <= 5; ++code)
            for (int missing = 0; missing < 8; ++missing) {
                QStringList values;
                for (int v = 0; v < 10; ++v)
                    if (v != missing || v == code)
                        values << QString::number(v);
                distinct << QString::number(code) + u'|' + values.join(u',');
            }
        row("sum, many distinct entries", "chkSSum", "txtSSum", repeated(distinct, 2));
        // Sets with at least two of the five codes number 31 - 5 = 26, with codes written highest
        // first. Leaving out 9 from the values rules out a 0 and a 9 together.
        QStringList spans; // every set of two positions or more: no 0 beside a 9
        for (int set = 1; set < 32; ++set)
            if (std::popcount(unsigned(set)) > 1) {
                QString codes;
                for (int code = 5; code >= 1; --code)
                    if (set >> (code - 1) & 1)
                        codes += QChar(u'0' + code);
                spans << codes + QStringLiteral("|0,1,2,3,4,5,6,7,8");
            }
        row("span, many distinct entries", "chkSKuaDu", "txtSKuaDu", repeated(spans, 3));
        // Tolerant entry lists: every writing of an entry is a vote unit of its own.
        row("more digits", "chkSMoreSZ", "txtSMoreSZ",
            repeated({"1,3|2-W"}, 60) + QStringList{"5|0-W"} + repeated({"1,3|2-W"}, 3));
        row("more digits with the vote", "chkSMoreSZ", "txtSMoreSZ",
            repeated({"1|1-W", "2|0-W", "2|0-W"}, 2), vote);
        row("remainders, some rejecting", "chkSCNY", "txtSCNY",
            repeated({"C07:0,3,5-W", "C09:1,2,3,4,5,6,7,8"}, 40));
        row("matching", "chkSPiPei", "txtSPiPei", repeated({"1/2/3/4/5|2345-W"}, 100));
    }

    // Builds the expected result by hand: each distinct entry is compiled once, cached in
    // checksOf, and its checks are appended once for every time the entry is written. Running the
    // joined text must give the same results, so folding equal entries changes nothing.
    void repeatedEntries() {
        QFETCH(QString, enable);
        QFETCH(QString, field);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, others);
        // As a list counted before equal entries were folded: each entry compiled on its own,
        // one check for every time it is written.
        FilterPlan entryByEntry = compileFilter(fixture::stateOf(others));
        QHash<QString, std::vector<Check>> checksOf;
        for (const QString& entry : entries) {
            if (!checksOf.contains(entry))
                checksOf[entry] =
                    compileFilter(
                        fixture::stateOf(others + QStringList{enable, field + u'=' + entry}))
                        .checks;
            for (const Check& c : checksOf[entry])
                entryByEntry.checks.push_back(c);
        }
        const auto expected = runFilter(entryByEntry).results;
        // An empty result would match trivially, so each row must keep some numbers.
        QVERIFY(!expected.empty());
        QCOMPARE(runOf(others + QStringList{enable, field + u'=' + entries.join(u';') + u';'}),
                 expected);
    }

    // 210 counts the five-digit numbers with sum 6: the ways to split 6 over five digits, C(10,4).
    // The numbers 00xyz among them are the C(8,2) = 28 ways to split 6 over three digits.
    void forcedLists() {
        const auto run = [](const QStringList& settings) { return runOf(settings); };
        // Kept although 和值 rejects it; killed by a five-group entry.
        QCOMPARE(run({"chkSSum", "txtSSum=54321|0;", "chkSJJB", "txtSJJB=12345;"}),
                 (std::vector<FilterResult>{{0, 0}, {12345, 0}}));
        QCOMPARE(
            run({"chkSSum", "txtSSum=54321|6;", "chkSJJC", "txtSJJC=1/2/3/*/*;0/0/*/*/*;"}).size(),
            std::size_t(210 - 1 - 28)); // numbers of sum 6, without 12300 and the 28 of 00xyz
        // Custom lists match every five-digit run, kept over killed.
        QCOMPARE(run({"chkSSum", "txtSSum=54321|45;", "chkSJJB", "txtSJJB=1234567;", "chkSJJC",
                      "txtSJJC=23456;"}),
                 (std::vector<FilterResult>{{12345, 0}, {23456, 0}, {34567, 0}, {99999, 0}}));
        // A long list marks its numbers once.
        QCOMPARE(run({"chkSSum", "txtSSum=54321|45;", "chkSJJB",
                      "txtSJJB=" + QString(QStringLiteral("2/2/2/2/2;12345;")).repeated(50000) +
                          "1/*/*/*/*;"})
                     .size(),
                 std::size_t(10000 + 2)); // 1xxxx (12345 among them), 22222 and 99999
        // With a vote minimum above 0 a kept number is not listed.
        QVERIFY(run({"chkSSum", "txtSSum=54321|0;", "chkSJJB", "txtSJJB=12345;", "chkSTotalWrong",
                     "cmbSTotalWrongMin=1"})
                    .empty());
    }

    // With byResults set, an empty results list is refused. Once results are given, the empty
    // state passes them through unchanged.
    void preChecks() {
        FilterRequest request;
        request.state = fixture::stateOf({"chkSZLGC", "txtSLCGLin=06", "txtSLCGChuan=12345"});
        QCOMPARE(runFilterRequest(request).refusal, QStringLiteral("请设置邻孤传号码。"));
        request.state = fixture::stateOf({"chkSZFGZ", "txtSFGZFu=1"});
        QCOMPARE(refusalOf(request), QStringLiteral("请设置复隔中号码。"));
        request.byResults = true;
        QCOMPARE(refusalOf(request), QStringLiteral("只有在结果不为0的情况下才能使用该过滤方法。"));
        request.state = fixture::stateOf({});
        request.results = {12345, 54321};
        const FilterOutcome outcome = runFilterRequest(request);
        QVERIFY(outcome.refusal.isEmpty());
        QCOMPARE(outcome.run.results, (std::vector<FilterResult>{{12345, 0}, {54321, 0}}));
    }

    // The sum entry 0 is met only by 00000, and ten numbers have AC 1, so each number is wrong in
    // zero, one or two of the two tolerant conditions. A minimum of 2 keeps those wrong in both,
    // and number 1 comes first with 2 wrong.
    void voteLimits() {
        FilterRequest request;
        // Two tolerant conditions; the vote's upper limit 4 becomes 2.
        request.state =
            fixture::stateOf({"chkSSum", "chkSSumWrong", "txtSSum=54321|0;", "chkSAC",
                              "chkSACWrong", "txtSAC=1", "chkSTotalWrong", "cmbSTotalWrong=3"});
        QCOMPARE(runFilterRequest(request).run.results.size(), std::size_t(100000));
        request.state.setIndex("cmbSTotalWrongMin", 3);
        QVERIFY(runFilterRequest(request).run.results.empty());
        request.state.setIndex("cmbSTotalWrongMin", 2);
        const auto results = runFilterRequest(request).run.results;
        QCOMPARE(results.size(), std::size_t(100000 - 10)); // all but the ten AC-1 numbers
        QCOMPARE(results.front(), (FilterResult{1, 2}));
    }

    // Every history relation over a window passes exactly the numbers related to none of its
    // draws, number by number.
    void historyRowsAgainstEveryNumber_data() {
        QTest::addColumn<int>("relation");
        for (int r = static_cast<int>(Relation::Equal);
             r <= static_cast<int>(Relation::AdjacentDistances); ++r)
            QTest::newRow(qPrintable(QString::number(r))) << r;
    }

    // Checks all kNumbers numbers against the window and stops at the first one whose result
    // differs from the plain reading.
    void historyRowsAgainstEveryNumber() {
        QFETCH(int, relation);
        const auto r = static_cast<Relation>(relation);
        const std::vector<attr::Digits> window = fixture::drawsOf(kDraws);
        const SharedSet passes = historyFill(r, window).wholeSet();
        for (int n = 0; n < kNumbers; ++n) {
            const attr::Digits c = attr::digitsOf(n);
            const bool expected =
                std::none_of(window.begin(), window.end(),
                             [&](const attr::Digits& h) { return related(r, c, h); });
            if (passes->contains(n) != expected)
                QFAIL(qPrintable(QStringLiteral("%1 passes: %2").arg(n).arg(!expected)));
        }
    }

    // Combo indexes map to item values, and the mapping is not linear: index 500 of cmbSHistory
    // gives 650.
    void windowsReadTheirItems() {
        const FilterState s = defaultFilterState();
        QCOMPARE(comboValue(s, "cmbSHistory"), 100);
        QCOMPARE(comboValue(s, "cmbSCLSZu"), 40);
        QCOMPARE(comboValue(s, "cmbSTotalWrong"), 4);
        FilterState far = s;
        far.setIndex("cmbSHistory", 500);
        QCOMPARE(comboValue(far, "cmbSHistory"), 650);
        // A window larger than the store uses every draw.
        QVERIFY(!passes({"chkSHistory", "cmbSHistory=38"}, 33333));
    }
};

QTEST_GUILESS_MAIN(TestFilterConditions)
#include "tst_filter_conditions.moc"
