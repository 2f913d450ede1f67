/*
 * Drives the value-list dialog models the way a user would: open splits a field into ';'-separated
 * entries, ticking positions or digits rebuilds the checklist of values, add and change turn the
 * ticks and checked values into an entry and return a refusal text that is empty on success, and
 * pick loads an entry back into the ticks and checks. The helpers read the checklist as texts and
 * check values by their text, so tests name values rather than rows.
 */
#include "core/dialogs/value_list_models.h"

#include <QTest>

using namespace pentad::dialogs;
using pentad::filter::SumKind;
using pentad::filter::TwoPositionKind;
using pentad::filter::TypePatternKind;

namespace {

QStringList texts(const EntryDialogModel& m) {
    QStringList t;
    for (const ChecklistItem& i : m.checklist())
        t << i.text;
    return t;
}

QStringList checked(const EntryDialogModel& m) {
    QStringList t;
    for (const ChecklistItem& i : m.checklist())
        if (i.checked)
            t << i.text;
    return t;
}

// Each value is looked up by its text among the current checklist items, so it must be on offer in
// the list.
void check(EntryDialogModel& m, const QStringList& values) {
    const QStringList all = texts(m);
    for (const QString& v : values)
        m.setChecked(static_cast<int>(all.indexOf(v)), true);
}

// Both ends are included: range(0, 45) gives 46 texts.
QStringList range(int from, int to) {
    QStringList t;
    for (int v = from; v <= to; ++v)
        t << QString::number(v);
    return t;
}

} // namespace

class TestValueListDialogs : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void sumOpensOnTheField() {
        SumDialogModel m(SumKind::Sum);
        m.open("");
        QVERIFY(m.entries().isEmpty());
        // An empty field starts with all five positions ticked, written from 5 down to 1.
        QCOMPARE(m.positionString(), QStringLiteral("54321"));
        QCOMPARE(texts(m), range(0, 45));
        m.open("543|10,12;21|3");
        QCOMPARE(m.entries(), (QStringList{"543|10,12", "21|3"}));
        // fieldText joins the entries with ';' and ends with one more ';'.
        QCOMPARE(m.fieldText(), QStringLiteral("543|10,12;21|3;"));
        m.open("a;;b;"); // hand-typed pieces are kept as they are
        // Only the final empty piece after the last ';' is dropped; the empty piece between "a"
        // and "b" stays as an entry.
        QCOMPARE(m.entries(), (QStringList{"a", "", "b"}));
        QCOMPARE(m.fieldText(), QStringLiteral("a;;b;"));
    }

    void valuesPerKindAndPositions() {
        SumDialogModel big(SumKind::BigSum);
        big.open("");
        for (int code : {4, 3, 2})
            big.setTicked(code, false); // 万 and 个
        // Only positions 5 and 1 remain ticked, and the offered values change with them to 0 and 5
        // to 18.
        QCOMPARE(texts(big), QStringList{"0"} + range(5, 18));
        big.selectRange(5, 9);
        QCOMPARE(checked(big), range(5, 9));
        // selectRange with its start above its end checks nothing and keeps the earlier checks.
        big.selectRange(9, 5); // start above end: nothing
        QCOMPARE(checked(big), range(5, 9));
        SumDialogModel odd(SumKind::OddSum);
        odd.open("");
        // The odd sum offers 0 to 37, then only the odd values 39 to 45.
        QCOMPARE(texts(odd), range(0, 37) + (QStringList{"39", "41", "43", "45"}));
        SumDialogModel remainder(SumKind::RemainderSum7);
        remainder.open("");
        QCOMPARE(texts(remainder), range(0, 30));
        SumDialogModel count(SumKind::PrimeCount);
        count.open("");
        count.setTicked(1, false);
        // Unticking position 1 leaves four positions, so the count runs from 0 to 4.
        QCOMPARE(texts(count), range(0, 4));
        QCOMPARE(SumDialogModel::caption(SumKind::RemainderSum3), QStringLiteral("除3余数和设定"));
    }

    void quickOperations() {
        SumDialogModel m(SumKind::Tail);
        m.open("");
        m.quickOperation(QuickOperation::Odd);
        QCOMPARE(checked(m), (QStringList{"1", "3", "5", "7", "9"}));
        // Quick operations add to the checks already made: after Odd, Even leaves all ten values
        // checked.
        m.quickOperation(QuickOperation::Even);
        QCOMPARE(checked(m), range(0, 9));
        // Invert unchecks every one of the ten values.
        m.quickOperation(QuickOperation::Invert);
        QVERIFY(checked(m).isEmpty());
        m.quickOperation(QuickOperation::Route1);
        QCOMPARE(checked(m), (QStringList{"1", "4", "7"}));
    }

    void addChangeAndPick() {
        SumDialogModel m(SumKind::Sum);
        m.open("");
        // Adding with no value checked is refused.
        QCOMPARE(m.add(), QStringLiteral("您还没有进行条件设置。"));
        check(m, {"10", "12"});
        QCOMPARE(m.add(), QString());
        // After an add with all five positions ticked, the checked values stay for the next entry.
        QCOMPARE(checked(m), (QStringList{"10", "12"})); // all five were ticked: values stay
        m.setTicked(2, false);
        m.setTicked(1, false);
        check(m, {"3"});
        // This entry with positions 5, 4 and 3 ends with the ticks reset to all five and every
        // value unchecked.
        QCOMPARE(m.add(), QString());
        QCOMPARE(m.entries(), (QStringList{"54321|10,12", "543|3"}));
        QCOMPARE(m.positionString(), QStringLiteral("54321"));
        QVERIFY(checked(m).isEmpty());
        for (int code : {5, 4, 3, 2})
            m.setTicked(code, false);
        QVERIFY(texts(m).isEmpty());
        // A single ticked position offers no values, and add asks for at least two positions.
        QCOMPARE(m.add(), QStringLiteral("请至少设置 2 个位置。"));

        m.pick(1);
        QVERIFY(m.changeEnabled());
        QCOMPARE(m.positionString(), QStringLiteral("543"));
        // pick matches whole values, so checking "3" leaves "13" and "30" unchecked.
        QCOMPARE(checked(m), QStringList{"3"}); // "3" and not "13" or "30"
        check(m, {"27"});
        QCOMPARE(m.change(), QString());
        // change rewrites the picked entry in place and disables change until the next pick.
        QCOMPARE(m.entries()[1], QStringLiteral("543|3,27"));
        QVERIFY(!m.changeEnabled());
        m.open("5|3;");
        m.pick(0); // a head of one position: its tick and an empty list
        QCOMPARE(m.positionString(), QStringLiteral("5"));
        QVERIFY(texts(m).isEmpty());
        m.removeEntry(0);
        QVERIFY(m.entries().isEmpty());
    }

    void patterns() {
        PatternDialogModel parity(TypePatternKind::Parity);
        parity.open("");
        QCOMPARE(texts(parity).size(), 32);
        for (int code : {3, 2, 1})
            parity.setTicked(code, false);
        QCOMPARE(texts(parity),
                 (QStringList{"偶偶ＸＸＸ", "偶奇ＸＸＸ", "奇偶ＸＸＸ", "奇奇ＸＸＸ"}));
        check(parity, {"偶奇ＸＸＸ", "奇奇ＸＸＸ"});
        QCOMPARE(parity.add(), QString());
        QCOMPARE(parity.entries(), QStringList{"54|偶奇ＸＸＸ,奇奇ＸＸＸ"});
        PatternDialogModel routes(TypePatternKind::Route);
        routes.open("");
        QCOMPARE(texts(routes).size(), 243);
        for (int code : {5, 4, 3})
            routes.setTicked(code, false);
        // Routes offer 3^5 = 243 patterns; two ticked positions leave 3^2 = 9, with X in the
        // unticked places.
        QCOMPARE(texts(routes), (QStringList{"XXX00", "XXX01", "XXX02", "XXX10", "XXX11", "XXX12",
                                             "XXX20", "XXX21", "XXX22"}));
    }

    void twoPositions() {
        TwoPositionDialogModel m(TwoPositionKind::TwoCode);
        m.open("");
        QCOMPARE(m.positionString(), QStringLiteral("54"));
        QCOMPARE(texts(m).size(), 100);
        QCOMPARE(texts(m).first(), QStringLiteral("00"));
        m.setTicked(3, true);
        check(m, {"07"});
        // Ticking a third position makes the add fail: this kind needs exactly two.
        QCOMPARE(m.add(), QStringLiteral("请设置 2 个位置。"));
        m.setTicked(5, false);
        check(m, {"07"});
        QCOMPARE(m.add(), QString());
        QCOMPARE(m.entries(), QStringList{"43|07"});
        // Unlike the sum dialog, an add here keeps the ticked positions and checked values.
        QCOMPARE(m.positionString(), QStringLiteral("43")); // positions and values stay
        QCOMPARE(checked(m), QStringList{"07"});
        QCOMPARE(TwoPositionDialogModel::caption(TwoPositionKind::Difference),
                 QStringLiteral("更多位差设置"));
    }

    void digitSums() {
        DigitSumDialogModel m;
        m.open("");
        QCOMPARE(texts(m), range(0, 45));
        for (int d : {0, 2, 4, 5, 6, 7, 8, 9})
            m.toggle(d);
        QCOMPARE(texts(m), range(0, 13) + QStringList{"15"}); // {1, 3}
        check(m, {"2", "4"});
        QCOMPARE(m.add(), QString());
        // The entry's head lists the chosen digits from high to low.
        QCOMPARE(m.entries(), QStringList{"31|2,4"});
        // After an add, all ten digits are chosen again.
        QVERIFY(m.chosen(9)); // all ten again
        for (int d = 1; d <= 9; ++d)
            m.toggle(d);
        QCOMPARE(texts(m), QStringList{"0"});
        m.toggle(0);
        check(m, {});
        // With no digit chosen, add is refused.
        QCOMPARE(m.add(), QStringLiteral("请至少设置 1 个数字。"));
        m.pick(0);
        // Picking the entry restores the chosen digits 1 and 3 and the checked values.
        QVERIFY(m.chosen(1) && m.chosen(3) && !m.chosen(2));
        QCOMPARE(checked(m), (QStringList{"2", "4"}));
    }

    void remainders() {
        RemainderDialogModel m;
        m.open("C13:0,12-W;C99:1;");
        // Before any pick, the divisor is 6 and values 0 to 22 are offered.
        QCOMPARE(m.divisor(), std::optional<int>(6));
        QCOMPARE(texts(m), range(0, 22));
        m.pick(0);
        QCOMPARE(m.divisor(), std::optional<int>(3));
        // The -W ending of the picked entry turns tolerance on.
        QVERIFY(m.tolerant());
        QCOMPARE(texts(m), range(0, 12));
        QCOMPARE(checked(m), (QStringList{"0", "12"}));
        // Existing comment covers C99; the divisor stays empty after this pick.
        m.pick(1); // no known divisor: nothing to offer
        QVERIFY(!m.divisor());
        QVERIFY(texts(m).isEmpty());
        m.chooseDivisor(0);
        m.setTolerant(true);
        m.selectRange(0, 6);
        QCOMPARE(m.add(), QString());
        QCOMPARE(m.entries().last(), QStringLiteral("C07:0,1,2,3,4,5,6-W"));
        QVERIFY(checked(m).isEmpty());
        // After the add, the checks are cleared and tolerance is off again, while the new entry is
        // appended to the field text.
        QVERIFY(!m.tolerant());
        QCOMPARE(m.fieldText(), QStringLiteral("C13:0,12-W;C99:1;C07:0,1,2,3,4,5,6-W;"));
    }
};

QTEST_GUILESS_MAIN(TestValueListDialogs)
#include "tst_value_list_dialogs.moc"
