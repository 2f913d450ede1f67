/*
 * Builds the bars of statistics charts 34 to 45, one StatisticsSlot per value of an attribute,
 * each holding how many range draws took the value and how many were expected to. statisticsSlots
 * picks a builder by code. distributionSlots and routeFormSlots scale an attribute's count table
 * to the range size. uniformSlots gives every place the same expectation and serves the pattern,
 * per-position digit and group digit builders, which then rename its slots. Every builder lays its
 * slots out in axis order first, then adds one to a slot for each place a draw takes.
 */
#include "core/chart/statistics_slots.h"

#include "core/attributes/count_tables.h"
#include "core/attributes/group_forms.h"
#include "core/chart/chart_style.h"

#include <functional>

namespace pentad::chart {

namespace {

using Slots = std::vector<StatisticsSlot>;
using attr::Counted;
using attr::Digits;

constexpr double kNumbers = 100000; // five-digit numbers

QString number(int v) {
    return QString::number(v);
}

// The values of an attribute with a count table, first..last, each labelled by `label` and
// named by the attribute's name and the value.
Slots distributionSlots(std::span<const store::Draw> draws, Counted attribute, int first, int last,
                        const std::function<QString(int)>& label, const QString& attributeName) {
    // counts is indexed by value, so counts[v] × N ÷ 100000 is the expected count: a value held by
    // 1000 numbers, over 200 draws, expects 2.
    const auto counts = attr::countTable(attribute);
    const auto n = static_cast<double>(draws.size());
    Slots slots;
    for (int v = first; v <= last; ++v)
        slots.push_back({double(v), counts[std::size_t(v)] * n / kNumbers, 0, label(v), label(v),
                         -1, attributeName + u' ' + number(v)});
    // The slot index is value − first, so every draw's value must lie in first..last; for the AC
    // range 1..9, AC 1 goes to slot 0.
    for (const store::Draw& d : draws)
        ++slots[std::size_t(attr::countedValue(attribute, d.digits) - first)].actual;
    return slots;
}

// 组选012路: the 21 route-count forms, labelled by the form below and by the place above.
Slots routeFormSlots(std::span<const store::Draw> draws) {
    const auto counts = attr::countTable(Counted::RouteGroup);
    // Places follow the order offeredValues gives, not the form value; placeOf maps a form value
    // back to its place so a draw is counted without a search.
    const std::vector<int> forms = attr::offeredValues(counts);
    const auto n = static_cast<double>(draws.size());
    Slots slots;
    std::vector<int> placeOf(counts.size(), 0);
    for (std::size_t i = 0; i < forms.size(); ++i) {
        const int form = forms[i];
        placeOf[std::size_t(form)] = int(i);
        slots.push_back({double(i), counts[std::size_t(form)] * n / kNumbers, 0,
                         attr::routeGroupText(form), number(int(i)), -1,
                         QStringLiteral("组选012路 ") + attr::routeGroupText(form)});
    }
    for (const store::Draw& d : draws)
        ++slots[std::size_t(placeOf[std::size_t(attr::routeGroup(d.digits))])].actual;
    return slots;
}

// Values every number is equally likely to take, `places` of them, each expected
// N × perDraw ÷ places times and named by its label; `placesOf` adds the places a draw takes
// (perDraw of them).
Slots uniformSlots(std::span<const store::Draw> draws, int places, int perDraw,
                   const std::function<QString(int)>& label,
                   const std::function<void(const Digits&, std::vector<int>&)>& placesOf) {
    // Each draw takes perDraw of the places equally likely ones, so 200 draws on a pattern chart
    // (32 places, 1 per draw) expect 6.25 per slot.
    const double expected = static_cast<double>(draws.size()) * perDraw / places;
    Slots slots;
    for (int x = 0; x < places; ++x)
        slots.push_back({double(x), expected, 0, label(x), label(x), -1, label(x)});
    std::vector<int> taken;
    for (const store::Draw& d : draws) {
        // taken is reused from draw to draw and must be emptied before each placesOf call, or the
        // places of earlier draws would be counted again.
        taken.clear();
        placesOf(d.digits, taken);
        for (int x : taken)
            ++slots[std::size_t(x)].actual;
    }
    return slots;
}

// Five-position class patterns, 万 as the highest bit; `symbols` name class 0 and class 1.
Slots patternSlots(std::span<const store::Draw> draws, bool (*inClassOne)(int),
                   const std::array<QChar, 2>& symbols) {
    const auto label = [symbols](int pattern) {
        QString text;
        for (int bit = 4; bit >= 0; --bit)
            text += symbols[std::size_t((pattern >> bit) & 1)];
        return text;
    };
    return uniformSlots(draws, 32, 1, label, [inClassOne](const Digits& d, auto& taken) {
        // The first digit ends up in the highest bit and the label reads bits 4 down to 0: classes
        // 1,0,1,0,1 give binary 10101 = 21, written symbols[1] symbols[0] symbols[1] symbols[0]
        // symbols[1].
        int pattern = 0;
        for (int x : d)
            pattern = pattern * 2 + (inClassOne(x) ? 1 : 0);
        taken.push_back(pattern);
    });
}

// Three classes of digit per position, each expected N × tenths ÷ 10 times: place
// 3 × position + class.
Slots positionClassSlots(std::span<const store::Draw> draws, int (*classOf)(int),
                         const std::array<int, 3>& tenths,
                         const std::array<QString, 3>& classNames) {
    const auto n = static_cast<double>(draws.size());
    Slots slots;
    for (int position = 0; position < 5; ++position)
        for (int c = 0; c < 3; ++c) {
            const QString name = kPositionNames[std::size_t(position)] + classNames[std::size_t(c)];
            // With tenths {4, 3, 3} and 100 draws, each position expects 40, 30 and 30 in its
            // three classes.
            slots.push_back({double(3 * position + c), tenths[std::size_t(c)] * n / 10, 0, name,
                             number(c), position, name});
        }
    // classOf indexes the three slots of a position, so it must return 0, 1 or 2.
    for (const store::Draw& d : draws)
        for (std::size_t position = 0; position < 5; ++position)
            ++slots[3 * position + std::size_t(classOf(d.digits[position]))].actual;
    return slots;
}

// 单选单码: place 10 × position + digit.
Slots positionDigitSlots(std::span<const store::Draw> draws) {
    // Each draw takes five of the 50 places, one per position, so every slot expects N × 5 ÷ 50 =
    // N ÷ 10; place 23 is position 2, digit 3.
    Slots slots = uniformSlots(
        draws, 50, 5, [](int x) { return number(x % 10); },
        [](const Digits& d, auto& taken) {
            for (int position = 0; position < 5; ++position)
                taken.push_back(10 * position + d[std::size_t(position)]);
        });
    // uniformSlots leaves position at −1 and names a slot by its bare digit, so both are set here
    // from x: place 23 gets position 2, and its name becomes that position's name, then 位, then 3.
    for (StatisticsSlot& slot : slots) {
        slot.position = int(slot.x) / 10;
        slot.name = kPositionNames[std::size_t(slot.position)] + QStringLiteral("位 ") + slot.name;
    }
    return slots;
}

// 组选单码: every digit of a draw counts, a digit drawn twice twice.
Slots groupDigitSlots(std::span<const store::Draw> draws) {
    // Five of ten places per draw, so each digit expects N ÷ 2; a draw holding two 7s adds two to
    // slot 7.
    Slots slots = uniformSlots(draws, 10, 5, number, [](const Digits& d, auto& taken) {
        taken.insert(taken.end(), d.begin(), d.end());
    });
    for (StatisticsSlot& slot : slots)
        slot.name = QStringLiteral("号码 ") + slot.name;
    return slots;
}

// Serves as the class-one test for code 44, so digits it accepts take the second symbol, 合.
bool isComposite(int digit) {
    return !attr::isPrime(digit);
}
// The result indexes the three class slots of a position in positionClassSlots, so it has to lie
// in 0..2.
int sizeClass(int digit) { // 0 small, 1 middle, 2 big
    return attr::size3(digit) - 1;
}

} // namespace

// An unknown code gives an empty list. The ranges passed here fix both the slot count and the
// accepted values: 和值 0..45 gives 46 slots, 合值 and 跨度 0..9 give ten, and AC 1..9 gives nine.
std::vector<StatisticsSlot> statisticsSlots(int code, std::span<const store::Draw> draws) {
    switch (code) {
    case 34: return distributionSlots(draws, Counted::Sum, 0, 45, number, QStringLiteral("和值"));
    case 35:
        return distributionSlots(draws, Counted::SumTail, 0, 9, number, QStringLiteral("合值"));
    case 36: return patternSlots(draws, attr::isOdd, {u'偶', u'奇'});
    case 37: return distributionSlots(draws, Counted::Span, 0, 9, number, QStringLiteral("跨度"));
    case 38:
        return positionClassSlots(
            draws, attr::route, {4, 3, 3},
            {QStringLiteral("0路"), QStringLiteral("1路"), QStringLiteral("2路")});
    case 39: return routeFormSlots(draws);
    case 40: return positionDigitSlots(draws);
    case 41: return groupDigitSlots(draws);
    case 42: return patternSlots(draws, attr::isBig, {u'小', u'大'});
    case 43:
        return positionClassSlots(
            draws, sizeClass, {3, 4, 3},
            {QStringLiteral("小"), QStringLiteral("中"), QStringLiteral("大")});
    case 44: return patternSlots(draws, isComposite, {u'质', u'合'});
    case 45:
        return distributionSlots(
            draws, Counted::AcValue, 1, 9,
            [](int v) -> QString { return QStringLiteral("AC") + number(v); },
            QStringLiteral("AC值"));
    default: return {};
    }
}

} // namespace pentad::chart
