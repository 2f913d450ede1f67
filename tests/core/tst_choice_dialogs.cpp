/*
 * Tests the models behind the filter choice dialogs. valueChoices and groupChoices supply item
 * lists, with captions from the matching *Caption functions. ChoiceListModel opens a
 * comma-separated field text, ticks the listed items, and writes the ticked ones back in list
 * order. PatternProductModel builds every product of the signs ticked for each of five positions
 * into item strings.
 */
#include "core/dialogs/choice_models.h"

#include <QTest>

using namespace pentad::dialogs;
using pentad::filter::GroupFormKind;
using pentad::filter::PatternProductKind;
using pentad::filter::ValueKind;

class TestChoiceDialogs : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void values() {
        // open ticks the items named in the field text, and fieldText writes the ticked ones back.
        ChoiceListModel largest(valueChoices(ValueKind::MaxDigit));
        largest.open("5,6,7");
        QCOMPARE(largest.fieldText(), QStringLiteral("5,6,7"));
        QVERIFY(largest.checked(5) && !largest.checked(4));
        ChoiceListModel codes(valueChoices(ValueKind::TwoCode0));
        codes.open("3,47");
        // Text that matches no item is dropped when the field is opened.
        QCOMPARE(codes.fieldText(), QStringLiteral("47")); // 3 is not a two-digit code
        QCOMPARE(valueChoices(ValueKind::Ac).size(), 9);
        QCOMPARE(valueChoices(ValueKind::AdjacentKinds), (QStringList{"1", "2", "3", "4"}));
        // The GroupTwoCode list has 55 items, and index 10 is "11".
        QCOMPARE(valueChoices(ValueKind::GroupTwoCode).size(), 55);
        QCOMPARE(valueChoices(ValueKind::GroupTwoCode)[10], QStringLiteral("11"));
        QCOMPARE(valueChoices(ValueKind::PrimeSum).mid(30), (QStringList{"30", "31", "33", "35"}));
        QCOMPARE(valueChoices(ValueKind::CompositeSum).mid(0, 6),
                 (QStringList{"0", "4", "6", "8", "9", "10"}));
        QCOMPARE(valueChoices(ValueKind::RouteSum1).mid(22),
                 (QStringList{"22", "23", "25", "26", "28", "29", "32", "35"}));
        QCOMPARE(valueChoices(ValueKind::RouteSum0).size(), 16);
        QCOMPARE(valueChoicesCaption(ValueKind::Ac), QStringLiteral("AC 设定"));
    }

    void groups() {
        ChoiceListModel routes(groupChoices(GroupFormKind::Route));
        // The Route list has 21 items.
        QCOMPARE(routes.items().size(), 21);
        routes.open("2:2:1");
        QCOMPARE(routes.fieldText(), QStringLiteral("2:2:1"));
        routes.checkAll();
        // checkAll ticks every item, and fieldText lists them in list order.
        QVERIFY(routes.fieldText().startsWith("0:0:5,0:1:4,"));
        routes.invert();
        // Inverting a fully ticked list leaves nothing ticked, so the field text is empty.
        QCOMPARE(routes.fieldText(), QString());
        QCOMPARE(groupChoices(GroupFormKind::Size3).front(), QStringLiteral("0小0中5大"));
        QCOMPARE(groupChoices(GroupFormKind::Neighbour).back(), QStringLiteral("5邻0孤0传"));
        QCOMPARE(groupChoicesCaption(GroupFormKind::Repeat), QStringLiteral("组复隔中类型设定"));
    }

    void products() {
        PatternProductModel m(PatternProductKind::Size3);
        m.open("");
        // add with nothing ticked refuses and returns the error text instead of adding items.
        QCOMPARE(m.add(), QStringLiteral("请正确的设置组合的数据。"));
        // Signs 0, 1 and 2 are 大, 中 and 小. Positions 0-2 tick 大, position 3 ticks 中 and 小, and
        // position 4 ticks 小, giving 1 × 1 × 1 × 2 × 1 = 2 products.
        for (int p = 0; p < 3; ++p)
            m.setTicked(p, 0, true);
        m.setTicked(3, 1, true);
        m.setTicked(3, 2, true);
        m.setTicked(4, 2, true);
        // An empty return means add succeeded.
        QCOMPARE(m.add(), QString());
        QCOMPARE(m.items(), (QStringList{"大大大中小", "大大大小小"}));
        // Ticking all three signs at all five positions gives 3^5 = 243 products.
        for (int p = 0; p < 5; ++p)
            for (int s = 0; s < 3; ++s)
                m.setTicked(p, s, true);
        m.add();
        QCOMPARE(m.items().size(), 243);
        m.add();
        // Adding the same products again does not duplicate items.
        QCOMPARE(m.items().size(), 243);
        m.clearItems();
        QCOMPARE(m.fieldText(), QString());
        m.open("大大大中小,xyz"); // text outside the vocabulary is kept
        QCOMPARE(m.fieldText(), QStringLiteral("大大大中小,xyz"));
        // signs() lists the vocabulary of a kind in sign order.
        QCOMPARE(PatternProductModel(PatternProductKind::Neighbour).signs()[1],
                 QStringLiteral("孤"));
    }
};

QTEST_GUILESS_MAIN(TestChoiceDialogs)
#include "tst_choice_dialogs.moc"
