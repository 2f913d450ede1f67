/*
 * Checks the text syntax used by the filter dialogs: toggling pad digits and quick choices, which
 * keys each field accepts, how pads expand into candidate numbers, and how value lists,
 * position|value entries, digit, pattern, five-group and -W marked entries are parsed. Each slot
 * feeds literal field text to one parser and compares the result with values worked out by hand. A
 * change to a parser rule therefore shows up as a failing row here. The slots share no state, and
 * each data slot feeds its paired slot through QFETCH.
 */
#include "core/attributes/number_attributes.h"
#include "core/filter/engine.h"
#include "core/filter/key_rule.h"
#include "core/filter/position_pads.h"
#include "core/filter/value_syntax.h"

#include <QTest>

using namespace pentad;
using namespace pentad::filter;

namespace {

// Whether every entry of an entry list holds for a number, with the attribute over P.
template <class Attribute> bool allEntriesPass(const QString& text, int n, Attribute attribute) {
    // Splits n into digits once, then requires that the attribute taken over each entry's
    // positions is one of that entry's values. An empty list has no entries, so it passes.
    const attr::Digits d = attr::digitsOf(n);
    for (const Entry& entry : parseEntryList(text))
        if (!entry.values.contains(attribute(d, entry.positions)))
            return false;
    return true;
}

} // namespace

class TestFilterSyntax : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void padClicksAndQuickChoices() {
        QCOMPARE(toggleDigit("0124", 3), QStringLiteral("01243"));
        QCOMPARE(toggleDigit("01243", 3), QStringLiteral("0124"));
        // Toggling appends a missing digit and removes a present one. Every copy goes, so 3303
        // loses all three 3s and keeps only 0.
        QCOMPARE(toggleDigit("3303", 3), QStringLiteral("0")); // every occurrence goes
        QCOMPARE(applyQuickChoice("13579", QuickChoice::Invert), QStringLiteral("02468"));
        QCOMPARE(applyQuickChoice("", QuickChoice::Invert), kAllDigits);
        QCOMPARE(applyQuickChoice(kAllDigits, QuickChoice::Invert), QString());
        // Invert yields the digits 0-9 that are absent from the input, in ascending order: 97
        // leaves 01234568. An empty set and the full set swap places.
        QCOMPARE(applyQuickChoice("97", QuickChoice::Invert), QStringLiteral("01234568"));
        // Big gives 56789 from input 1, so the pad's current digits are not merged in. None
        // returns the text unchanged.
        QCOMPARE(applyQuickChoice("1", QuickChoice::Big), QStringLiteral("56789"));
        QCOMPARE(applyQuickChoice("1", QuickChoice::None), QStringLiteral("1"));
    }

    void typingRules_data() {
        QTest::addColumn<KeyRule>("rule");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        // kept is the text already in the field and typed is the new input. acceptsTyping judges
        // the two together, which is why a repeat can be refused.
        const auto row = [](const char* tag, KeyRule rule, const char* kept, const char* typed,
                            bool accepted) {
            QTest::newRow(tag) << rule << QString::fromUtf8(kept) << QString::fromUtf8(typed)
                               << accepted;
        };
        row("digits and commas", KeyRule::DigitsComma, "1,", "23,4", true);
        row("no star in a value list", KeyRule::DigitsComma, "", "*", false);
        row("no bar, semicolon or slash", KeyRule::DigitsComma, "5", "|", false);
        row("star for 自定义数和", KeyRule::DigitsCommaStar, "13", "*,2", true);
        row("colon for 单选012路", KeyRule::DigitsColonComma, "", "2:2:1", true);
        row("no letters for 单选012路", KeyRule::DigitsColonComma, "", "X", false);
        row("any key", KeyRule::AnyKey, "", "大中小 -W;", true);
        row("read-only", KeyRule::ReadOnly, "", "1", false);
        // A pad takes each digit once. The check covers both the kept text and repeats inside one
        // paste, and 3073 holds 3 twice.
        row("a new pad digit", KeyRule::PadDigits, "125", "6", true);
        row("a pad digit twice", KeyRule::PadDigits, "125", "5", false);
        row("a pad digit twice in one paste", KeyRule::PadDigits, "", "3073", false);
        row("no letter on a pad", KeyRule::PadDigits, "125", "a", false);
        // Banker text starts with a digit and then alternates digit and comma. After 1 a comma is
        // needed; after "1," a digit is needed.
        row("banker digit first", KeyRule::BankerDigits, "", "1", true);
        row("banker digits alternate", KeyRule::BankerDigits, "1", ",3,7", true);
        row("banker digit after a digit", KeyRule::BankerDigits, "1", "3", false);
        row("banker comma after a comma", KeyRule::BankerDigits, "1,", ",", false);
        row("banker digit after a comma", KeyRule::BankerDigits, "1,", "3", true);
        row("no banker letter", KeyRule::BankerDigits, "", "a", false);
        // Empty input is accepted, even by a read-only field.
        row("nothing typed", KeyRule::ReadOnly, "", "", true);
    }
    void typingRules() {
        QFETCH(KeyRule, rule);
        QFETCH(QString, kept);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QCOMPARE(acceptsTyping(rule, kept, typed), accepted);
    }

    void candidateSpaces() {
        // Builds a plan that holds only the five pads and collects the surviving numbers in the
        // order runFilter returns them.
        const auto space = [](const std::array<QString, 5>& pads) {
            FilterPlan plan;
            plan.pads = pads;
            std::vector<int> numbers;
            for (const FilterResult& r : runFilter(plan).results)
                numbers.push_back(r.number);
            return numbers;
        };
        QCOMPARE(space({"1", "2", "3", "4", "5"}), std::vector<int>{12345});
        QCOMPARE(space({kAllDigits, kAllDigits, kAllDigits, kAllDigits, kAllDigits}).size(),
                 std::size_t(100000));
        QCOMPARE(candidateCount({kAllDigits, kAllDigits, kAllDigits, kAllDigits, kAllDigits}),
                 std::size_t(100000));
        // The count is the product of the pad sizes: 2 × 1 × 1 × 1 × 2 = 4. This matches the four
        // numbers below, where 01117 is the integer 1117.
        QCOMPARE(candidateCount({"90", "1", "1", "1", "87"}), std::size_t(4));
        // A single empty pad leaves no candidates at all.
        QVERIFY(space({"", kAllDigits, kAllDigits, kAllDigits, kAllDigits}).empty());
        QCOMPARE(space({"90", "1", "1", "1", "87"}), (std::vector<int>{1117, 1118, 91117, 91118}));
    }

    void valueLists_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("form"); // 0 decimal, 1 two-digit code
        QTest::addColumn<QList<int>>("in");
        QTest::addColumn<QList<int>>("out");
        // Commas separate whole values: 3,4,10 holds 3, 4 and 10, but never the joined 34 or 410.
        QTest::newRow("decimal") << "3,4,10" << 0 << QList<int>{3, 4, 10}
                                 << QList<int>{0, 1, 34, 410};
        QTest::newRow("empty names nothing") << "" << 0 << QList<int>{} << QList<int>{0};
        // In decimal form 07 is not read as 7, while 0 is kept.
        QTest::newRow("leading zero is another text")
            << "07,0" << 0 << QList<int>{0} << QList<int>{7};
        // A two-digit code needs both characters: 07 names 7, but a lone 7 names nothing.
        QTest::newRow("codes") << "07,12" << 1 << QList<int>{7, 12} << QList<int>{1, 2};
        QTest::newRow("one-character code never matches")
            << "7" << 1 << QList<int>{} << QList<int>{7};
        // Only clean items count. A trailing blank, a minus sign, a letter or an empty item is
        // dropped, which leaves only 5.
        QTest::newRow("junk and blanks") << "a,1 ,-2,,5," << 0 << QList<int>{5} << QList<int>{1, 2};
    }
    void valueLists() {
        QFETCH(QString, text);
        QFETCH(int, form);
        QFETCH(QList<int>, in);
        QFETCH(QList<int>, out);
        const ValueSet set =
            parseValueList(text, form ? ValueForm::TwoDigitCode : ValueForm::Decimal);
        for (int v : in)
            QVERIFY2(set.contains(v), qPrintable(QString::number(v)));
        for (int v : out)
            QVERIFY2(!set.contains(v), qPrintable(QString::number(v)));
        // Values outside 0..99999 are never members, whatever the text.
        QVERIFY(!set.contains(-1));
        QVERIFY(!set.contains(100000));
    }

    void entryListsOfTheCatalogue() {
        // 和值 54321|10,11,12;531|3,4; passes 17201 and fails 10300.
        const auto sum = [](const attr::Digits& d, const attr::PositionSet& p) {
            return attr::sumAt(d, p);
        };
        // For 17201 the five digits sum to 11, inside 10-12, and positions 5, 3 and 1 hold 1, 2
        // and 1, which sum to 4. For 10300 the full sum is 4, so it fails the first entry.
        QVERIFY(allEntriesPass("54321|10,11,12;531|3,4;", 17201, sum));
        QVERIFY(!allEntriesPass("54321|10,11,12;531|3,4;", 10300, sum));
        // The final ";" deleted: both entries still count.
        QCOMPARE(parseEntryList(u"54321|10,11,12;531|3,4").size(), std::size_t(2));
        // 17202 passes the first entry with 12, but its 5-3-1 sum is 5. The second entry must
        // therefore still apply even without its closing semicolon.
        QVERIFY(!allEntriesPass("54321|10,11,12;531|3,4", 17202, sum));
        // 均值 54|2; passes 12345 and fails 11345.
        const auto mean = [](const attr::Digits& d, const attr::PositionSet& p) {
            return attr::roundedMeanAt(d, p);
        };
        // Positions 5 and 4 of 12345 hold 1 and 2; their mean of 1.5 rounds to 2. For 11345 the
        // mean is 1, so it fails.
        QVERIFY(allEntriesPass("54|2;", 12345, mean));
        QVERIFY(!allEntriesPass("54|2;", 11345, mean));
        // An empty field has no entries and passes.
        QVERIFY(parseEntryList(u"").empty());
    }

    void entriesTheDialogsNeverWrite() {
        // No "|", no valid position, empty entries: skipped. Codes outside 1..5 are dropped.
        QVERIFY(parseEntryList(u"10,11;;|5;67|5;").empty());
        // Stray characters are dropped on both sides of the bar: x and 9 leave position 5 alone,
        // and a leaves value 1.
        const auto entries = parseEntryList(u"5x9|1,a;");
        QCOMPARE(entries.size(), std::size_t(1));
        QCOMPARE(entries[0].positions.size(), 1);
        QVERIFY(entries[0].values.contains(1));
        // A very long text is parsed without trouble.
        const QString huge = QString(QStringLiteral("54321|10;")).repeated(100000);
        // All 100000 copies parse, and each copy is kept as its own entry, duplicates included.
        QCOMPARE(parseEntryList(huge).size(), std::size_t(100000));
    }

    void digitEntries() {
        const auto entry = parseDigitEntry(u"13|5,9");
        QVERIFY(entry);
        // Each digit sets its own bit: 1 and 3 give 0b1010, and 0 and 2 give 0b101.
        QCOMPARE(entry->digits, attr::DigitMask(0b1010));
        QVERIFY(entry->values.contains(9));
        QCOMPARE(parseDigitEntry(u"02|0")->digits, attr::DigitMask(0b101));
        // A non-digit before the bar, or no bar at all, yields no entry.
        QVERIFY(!parseDigitEntry(u"x|1"));
        QVERIFY(!parseDigitEntry(u"13"));
    }

    void patternEntries() {
        // The placeholders here are full-width Ｘ characters, and the parse still succeeds.
        const auto entry = parsePatternEntry(u"54|奇偶ＸＸＸ");
        QVERIFY(entry);
        const auto parity = [&](int n) {
            return entry->matches(attr::classPatternAt(attr::digitsOf(n), entry->positions,
                                                       attr::PatternFamily::Parity));
        };
        // Positions 5 and 4 of 30123 hold 3 and 0, odd then even, so it matches. 31000 gives odd
        // and odd, so it fails.
        QVERIFY(parity(30123));
        QVERIFY(!parity(31000));
        // Commas separate alternative patterns. 12334, whose positions 2 and 1 hold 3 and 4, needs
        // to match only one of them.
        const auto two = parsePatternEntry(u"21|XXX01,XXX20");
        QVERIFY(two->matches(attr::classPatternAt(attr::digitsOf(12334), two->positions,
                                                  attr::PatternFamily::Route)));
        // Position 9 lies outside 1..5, so the whole entry is refused.
        QVERIFY(!parsePatternEntry(u"9|XXXXX"));
    }

    void distinctEntries() {
        // Empty pieces and repeats are dropped, and the entries keep the order of their first
        // occurrence.
        QCOMPARE(filter::distinctEntries(u"5|1;4|2;;5|1;4|2;5|1"),
                 (QList<QStringView>{u"5|1", u"4|2"}));
        // 100000 identical entries collapse to one.
        QCOMPARE(filter::distinctEntries(QString(QStringLiteral("54321|10;")).repeated(100000)),
                 QList<QStringView>{u"54321|10"});
    }

    void fiveGroups() {
        const auto groups = parseFiveGroups(u"13/*/5/02/79");
        QVERIFY(groups);
        // Group 0 is 13, which sets bits 1 and 3. A star sets all ten bits, 0x3FF, and 79 sets
        // bits 7 and 9.
        QCOMPARE((*groups)[0], attr::DigitMask(0b1010));
        QCOMPARE((*groups)[1], attr::DigitMask(0x3FF));
        QCOMPARE((*groups)[4], attr::DigitMask((1 << 7) | (1 << 9)));
        // Exactly five slash-separated groups are required; four or six give no result.
        QVERIFY(!parseFiveGroups(u"1/2/3/4"));
        QVERIFY(!parseFiveGroups(u"1/2/3/4/5/6"));
        // Empty or unreadable groups still parse, each as an empty mask.
        QCOMPARE((*parseFiveGroups(u"//*/a/"))[0], attr::DigitMask(0));
    }

    void tolerantEntries() {
        // A -W suffix marks an entry as tolerant and is removed from its body.
        const auto entries = parseTolerantEntries(u"1,2|3-W;4|5;6|7-W");
        QCOMPARE(entries.size(), std::size_t(3));
        QCOMPARE(entries[0].body, QStringLiteral("1,2|3"));
        QVERIFY(entries[0].tolerant);
        QVERIFY(!entries[1].tolerant);
        QVERIFY(entries[2].tolerant);
        QCOMPARE(entries[2].body, QStringLiteral("6|7"));
        // Equal entries are counted, not repeated; the mark makes another entry.
        const auto counted = parseTolerantEntries(u"4|5;4|5-W;4|5;4-W|5;4|5");
        QCOMPARE(counted.size(), std::size_t(2));
        QCOMPARE(counted[0].count, 3);
        QVERIFY(!counted[0].tolerant);
        QCOMPARE(counted[1].count, 2);
        QVERIFY(counted[1].tolerant && counted[1].body == QStringLiteral("4|5"));
    }
};

// Builds a QCoreApplication rather than a widget application, because only core types are used.
QTEST_GUILESS_MAIN(TestFilterSyntax)
#include "tst_filter_syntax.moc"
