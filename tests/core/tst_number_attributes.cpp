/*
 * Checks the digit attribute functions for five-digit draws with Qt Test. Each case builds Digits
 * with digitsOf and compares the results against worked values: sums, spans, codes, class
 * patterns, position-set values, neighbour and repeat classes, and combination helpers.
 * Data-driven slots pair a _data method that adds rows with a slot that fetches them, so each row
 * runs as its own case.
 */
#include "core/attributes/draw_relations.h"
#include "core/attributes/group_forms.h"
#include "core/attributes/history_classes.h"
#include "core/attributes/number_attributes.h"
#include "core/attributes/position_set.h"
#include "core/attributes/share_unit.h"

#include <QTest>

using namespace pentad::attr;

class TestNumberAttributes : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each row lists eleven values in the column order named in the comment below. digitsOf pads
    // to five digits, so 1234 is tested as 0,1,2,3,4. For that row, weighted is
    // 0*5+1*4+2*3+3*2+4*1 = 20 and reverse is 0*1+1*2+2*3+3*4+4*5 = 40.
    void wholeNumber_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("expected"); // sum tail span ac weighted reverse rem3
                                                  // consecutive groups same sameGroups
        QTest::newRow("00000") << 0 << QList<int>{0, 0, 0, 1, 0, 0, 0, 0, 0, 5, 1};
        QTest::newRow("01234") << 1234 << QList<int>{10, 0, 4, 4, 20, 40, 4, 5, 1, 0, 0};
        // In 90901, 9 and 0 each occur twice, so same is 4 in 2 groups. Only 0 and 1 count as
        // consecutive (2 in 1 group), so 9 and 0 are not neighbours for consecutive.
        QTest::newRow("90901") << 90901 << QList<int>{19, 9, 9, 4, 73, 41, 1, 2, 1, 4, 2};
        QTest::newRow("11223") << 11223 << QList<int>{9, 9, 2, 3, 22, 32, 6, 3, 1, 4, 2};
        QTest::newRow("13579") << 13579 << QList<int>{25, 5, 8, 4, 55, 95, 4, 0, 0, 0, 0};
        QTest::newRow("88889") << 88889 << QList<int>{41, 1, 1, 2, 121, 125, 8, 2, 1, 4, 1};
    }
    void wholeNumber() {
        QFETCH(int, n);
        QFETCH(QList<int>, expected);
        const Digits d = digitsOf(n);
        // consecutive and same each return both a count and a group count, so each fills two
        // columns.
        const QList<int> actual{digitSum(d),        sumTail(d),           span(d),
                                acValue(d),         weightedSum(d),       reverseWeightedSum(d),
                                remainderSum(d, 3), consecutive(d).count, consecutive(d).groups,
                                same(d).count,      same(d).groups};
        QCOMPARE(actual, expected);
    }

    // Index i compares positions i and i+1 from 万. For 90901 that gives |9-0|, |0-9|, |9-0|, |0-1|
    // = 9,9,9,1, which is two distinct kinds. twoCode(d,3) is "01", read as the number 1.
    void adjacentDistancesAndCodes() {
        const Digits zero = digitsOf(0);
        const Digits d = digitsOf(90901);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(adjacentDistance(zero, i), 0);
        QCOMPARE((QList<int>{adjacentDistance(d, 0), adjacentDistance(d, 1), adjacentDistance(d, 2),
                             adjacentDistance(d, 3)}),
                 (QList<int>{9, 9, 9, 1}));
        QCOMPARE(maxAdjacentDistance(d), 9);
        QCOMPARE(minAdjacentDistance(d), 1);
        QCOMPARE(adjacentDistanceKinds(d), 2);
        QCOMPARE(twoCode(d, 0), 90);
        QCOMPARE(twoCode(d, 3), 1);
        QCOMPARE(frontThree(d), 909);
        QCOMPARE(valueRemainder(d, 23), 90901 % 23);
    }

    // Bit i of the mask is position i counted from 万, and every tied position is set. For 95921
    // the 9s at 万 and 百 set bits 0 and 2.
    void extremePositionsOnTies() {
        QCOMPARE(maxPositions(digitsOf(95921)), 0b00101); // 万 and 百
        QCOMPARE(minPositions(digitsOf(10001)), 0b01110); // 千 百 十
        QCOMPARE(maxPositions(digitsOf(0)), 0b11111);
    }

    void classSumsAndCounts() {
        // 3147 pads to 0,3,1,4,7. Their remainders by 3 are 0,0,1,1,1, counted as
        // 0-route:1-route:2-route = 2:3:0.
        QCOMPARE(routeGroupText(routeGroup(digitsOf(3147))), QStringLiteral("2:3:0"));
        // In 95021, the digits 0, 2 and 1 are small, 5 is middle and 9 is large, matching the
        // per-position pattern on the next line.
        QCOMPARE(size3GroupText(size3Group(digitsOf(95021))), QStringLiteral("3小1中1大"));
        QCOMPARE(toText(size3Pattern(digitsOf(95021))), QStringLiteral("大中小小小"));
        // The class sums count 1 as prime: 1+2+3+5 = 11, which leaves 4 as the only composite.
        // routeSum(d,1) adds the digits that leave 1 by 3, so 1+4 = 5.
        QCOMPARE(primeSum(digitsOf(12345)), 11);
        QCOMPARE(compositeSum(digitsOf(12345)), 4);
        QCOMPARE(routeSum(digitsOf(12345), 1), 5);
        QCOMPARE(tailSize3(digitsOf(12345)), 2); // tail 5 is middle
    }

    // Codes name positions from 1 for 个 to 5 for 万, and the digit string follows the order in
    // which codes are written. A repeated code counts twice, and characters outside 1..5 are
    // dropped. For 12 with "21", 十 holds 1 and 个 holds 2: sum 3, mean 1.5 rounded to 2, span 1,
    // string 12.
    void positionSets_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("codes");
        QTest::addColumn<QList<int>>("expected"); // size sum mean span odd chained string
        QTest::newRow("两位 1 and 2") << 12 << "21" << QList<int>{2, 3, 2, 1, 1, 1, 12};
        QTest::newRow("all five of 12321")
            << 12321 << "54321" << QList<int>{5, 9, 2, 2, 3, 1, 12321};
        QTest::newRow("order as written") << 12345 << "53" << QList<int>{2, 4, 2, 2, 2, 2, 13};
        QTest::newRow("code twice counts twice")
            << 12345 << "55" << QList<int>{2, 2, 1, 0, 2, 0, 11};
        QTest::newRow("bad codes dropped") << 12345 << "7a0-5" << QList<int>{1, 1, 1, 0, 1, 1, 1};
        QTest::newRow("nothing valid") << 12345 << "98" << QList<int>{0, 0, 0, 0, 0, 0, 0};
    }
    void positionSets() {
        QFETCH(int, n);
        QFETCH(QString, codes);
        QFETCH(QList<int>, expected);
        const Digits d = digitsOf(n);
        // When no code is valid the set is empty and every value below is 0.
        const PositionSet p(codes);
        const QList<int> actual{p.size(),
                                sumAt(d, p),
                                roundedMeanAt(d, p),
                                spanAt(d, p),
                                oddCountAt(d, p),
                                chainedDifferenceAt(d, p),
                                static_cast<int>(digitStringAt(d, p))};
        QCOMPARE(actual, expected);
    }

    // Patterns are always written from 万 to 个, whatever the code order. Unselected positions show
    // a full-width Ｘ for the Chinese-symbol families and an ASCII X for the route family. A set
    // with no valid code masks all five positions.
    void classPatterns() {
        const Digits d = digitsOf(12345);
        QCOMPARE(toText(classPatternAt(d, PositionSet(u"531"), PatternFamily::Parity)),
                 QStringLiteral("奇Ｘ奇Ｘ奇"));
        QCOMPARE(toText(classPatternAt(d, PositionSet(u"54321"), PatternFamily::Size)),
                 QStringLiteral("小小小小大"));
        QCOMPARE(toText(classPatternAt(d, PositionSet(u"21"), PatternFamily::Prime)),
                 QStringLiteral("ＸＸＸ合质"));
        QCOMPARE(toText(classPatternAt(d, PositionSet(u"543"), PatternFamily::Route)),
                 QStringLiteral("120XX"));
        QCOMPARE(toText(classPatternAt(d, PositionSet(u"x"), PatternFamily::Route)),
                 QStringLiteral("XXXXX"));
    }

    // zoneCount counts distinct zones that hold at least one digit. 00001 has both 0 and 1 in the
    // first zone, giving 1, while 13579 touches all five.
    void zonesAndBankers() {
        const std::array<DigitMask, 5> zones = {digitMaskOf(u"01"), digitMaskOf(u"23"),
                                                digitMaskOf(u"45"), digitMaskOf(u"67"),
                                                digitMaskOf(u"89")};
        QCOMPARE(zoneCount(digitsOf(1), zones), 1);
        QCOMPARE(zoneCount(digitsOf(13579), zones), 5);
        // Overlapping zones: the first zone that holds a digit wins.
        const std::array<DigitMask, 5> overlapping = {digitMaskOf(u"0123"), digitMaskOf(u"3456"), 0,
                                                      0, 0};
        QCOMPARE(zoneCount(digitsOf(33333), overlapping), 1);
        QCOMPARE(zoneCount(digitsOf(99999), overlapping), 0);
        // bankerHits counts every occurrence of a banker digit: 1,1,2,2 gives 4. With true it
        // counts each distinct banker digit once, giving 2.
        QCOMPARE(bankerHits(digitsOf(11223), digitMaskOf(u"1,2"), false), 4);
        QCOMPARE(bankerHits(digitsOf(11223), digitMaskOf(u"1,2"), true), 2);
    }

    void relations() {
        const Digits c = digitsOf(12345);
        // Comparison is position by position: 12345 and 12999 agree only at 万 and 千.
        QCOMPARE(positionalMatches(c, digitsOf(12999)), 2);
        // Digits count with multiplicity, taking the smaller count of each: five 1s against two 1s
        // gives 2 on the next line.
        QCOMPARE(commonDigits(digitsOf(11223), digitsOf(12345)), 3);
        QCOMPARE(commonDigits(digitsOf(11111), digitsOf(12341)), 2);
        QVERIFY(groupEqual(c, digitsOf(54321)));
        // Order is ignored but multiplicity is not: one 1 and two 2s differ from two 1s and one 2.
        QVERIFY(!groupEqual(digitsOf(11234), digitsOf(12234)));
        // The two-digit code starts at the given index, which is 34 for 12345 at index 2.
        QVERIFY(sameTwoCode(c, digitsOf(99459), 2) == false);
        QVERIFY(sameTwoCode(c, digitsOf(99349), 2));
        // Both draws have remainders 1,2,0,1,2 by 3.
        QVERIFY(sameRoutePattern(c, digitsOf(45678)));
        QVERIFY(sameSize3Pattern(digitsOf(3456), digitsOf(23456)));
        QVERIFY(sameAdjacentDistances(c, digitsOf(56789)));
        QVERIFY(sameWeightedSum(c, c));
        // 00005 and 00000 share the remainder sum by 5 (both 0) but not by 6 (5 against 0), so
        // both sums must match.
        QVERIFY(sameRemainderSums56(digitsOf(5), digitsOf(0)) == false);
    }

    void neighbourClasses() {
        // Latest draw 12345: 传 1..5, 邻 0 and 6, 孤 7 8 9.
        const ClassSets lgc = neighbourSets(digitsOf(12345));
        // sets[0] holds 邻, sets[1] holds 孤 and sets[2] holds 传.
        QCOMPARE(setText(lgc.sets[0]), QStringLiteral("06"));
        QCOMPARE(setText(lgc.sets[1]), QStringLiteral("789"));
        QCOMPARE(setText(lgc.sets[2]), QStringLiteral("12345"));
        // 0 neighbours 9; a digit of the draw is 传 even when it neighbours another one.
        const ClassSets wrap = neighbourSets(digitsOf(90000));
        QCOMPARE(setText(wrap.sets[2]), QStringLiteral("09"));
        QCOMPARE(setText(wrap.sets[0]), QStringLiteral("18"));
        // Counts are listed in set order 邻, 孤, 传. In 16789, 6 is 邻, 7, 8 and 9 are 孤, and 1 is 传.
        QCOMPARE(classGroupText(classGroup(digitsOf(16789), lgc), kNeighbourSymbols),
                 QStringLiteral("1邻3孤1传"));
        QCOMPARE(classPatternText(digitsOf(16789), lgc, kNeighbourSymbols),
                 QStringLiteral("传邻孤孤孤"));
        // Hand-written sets: the first set in priority order wins, digits in none add nothing.
        const ClassSets partial{{digitMaskOf(u"1"), digitMaskOf(u"12"), 0}};
        QCOMPARE(classPatternText(digitsOf(12399), partial, kNeighbourSymbols),
                 QStringLiteral("邻孤"));
        // classGroup packs the counts as decimal digits, with set 0 in the hundreds: one 邻, one 孤
        // and no 传 gives 110.
        QCOMPARE(classGroup(digitsOf(12399), partial), 110);

        // The first draw's digits fill set 0 even when the second draw also holds them, as with 5
        // here. Set 1 takes the second draw's remaining digits and set 2 takes the rest.
        const ClassSets fgz = repeatSets(digitsOf(12345), digitsOf(56789));
        QCOMPARE(setText(fgz.sets[0]), QStringLiteral("12345"));
        QCOMPARE(setText(fgz.sets[1]), QStringLiteral("6789"));
        QCOMPARE(setText(fgz.sets[2]), QStringLiteral("0"));
        QCOMPARE(classGroupText(classGroup(digitsOf(10069), fgz), kRepeatSymbols),
                 QStringLiteral("1复2隔2中"));
    }

    // A code is taken for every pair of positions i < j in the order (0,1), (0,2) ... (3,4), each
    // written smaller digit first: 12321 gives 12, 13, 12, 11, 23 and so on.
    void groupTwoCodesOf12321() {
        const auto codes = groupTwoCodes(digitsOf(12321));
        const QList<int> actual(codes.begin(), codes.end());
        QCOMPARE(actual, (QList<int>{12, 13, 12, 11, 23, 22, 12, 23, 13, 12}));
    }

    void shareUnit() {
        QCOMPARE(SortPair(73), 37);
        QCOMPARE(SortPair(37), 37);
        QCOMPARE(SortPair(0), 0);
        // 907 sorts to 0,7,9, and the leading zero vanishes in the number 79.
        QCOMPARE(SortTriple(907), 79);
        QCOMPARE(SortTriple(321), 123);
        QCOMPARE(Binomial(10, 0), 1);
        QCOMPARE(Binomial(10, 2), 45);
        QCOMPARE(Binomial(10, 5), 252);
        QCOMPARE(Binomial(3, 5), 0);
        // k is 1-based over combinations in lexicographic order. Pairs starting with 0 run 01..09,
        // so the 10th is 12. The four-element case starts at 6. A k above C(n,m), or m = 0, gives
        // an empty string.
        QCOMPARE(KthCombination(10, 2, 1), QStringLiteral("01"));
        QCOMPARE(KthCombination(10, 2, 10), QStringLiteral("12"));
        QCOMPARE(KthCombination(10, 2, 45), QStringLiteral("89"));
        QCOMPARE(KthCombination(10, 6, 210), QStringLiteral("456789"));
        QCOMPARE(KthCombination(4, 2, 1), QStringLiteral("67"));
        QCOMPARE(KthCombination(10, 0, 1), QString());
        QCOMPARE(KthCombination(10, 2, 46), QString());
        QCOMPARE(SpanOfFive(digitsOf(90901)), 9);
        QCOMPARE(SpanOfFive(digitsOf(55555)), 0);
    }

    // Means round half up as (sum + 2) / 5 in integer division: 12321 sums to 9, and (9+2)/5 = 2.
    void roundedMeans() {
        QCOMPARE(roundedMean(digitsOf(12321)), 2);
        QCOMPARE(roundedMean(digitsOf(99999)), 9);
        QCOMPARE(roundedMean(digitsOf(1)), 0);
        QCOMPARE(roundedMean(digitsOf(3)), 1); // 3 + 2 = 5, div 5
    }
};

QTEST_GUILESS_MAIN(TestNumberAttributes)
#include "tst_number_attributes.moc"
