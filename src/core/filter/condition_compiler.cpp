/*
 * Compiles a filter state into a FilterPlan. Compiler keeps references to the state and the draws,
 * reads the DistinctBankers row's box once when it is built, and then takes rows one at a time
 * through add. Each enabled row becomes zero or more Checks, each wrapping a Fill of passing
 * numbers, or it sets a plan-wide option: the vote limits or the keep and kill lists. The helpers
 * turn ticked boxes, radios, combos and text fields into ValueSets or digit terms, which
 * columnSet, additiveSet, foldedSet and bankerHitsSet then turn into Fills. compileFilter walks
 * evaluationOrder and copies the pads; compileCondition compiles a single row.
 */
#include "core/filter/condition_compiler.h"

#include "core/attributes/group_forms.h"
#include "core/attributes/history_classes.h"
#include "core/filter/catalogue.h"
#include "core/filter/history_fills.h"
#include "core/filter/list_fills.h"
#include "core/filter/positional_fills.h"
#include "core/filter/value_syntax.h"

#include <algorithm>

namespace pentad::filter {

namespace {

using attr::DigitMask;

// Writes the code in base 3 over five places, with the last place least significant. For example,
// 5 = 1·3+2 fills the places with symbol indices 0,0,0,1,2. Digits above the fifth place are
// dropped.
QString size3PatternText(int code) {
    static const std::array<QChar, 3> kSymbols = {u'小', u'中', u'大'};
    QString text(5, u' ');
    for (int pos = 4; pos >= 0; --pos, code /= 3)
        text[pos] = kSymbols[static_cast<std::size_t>(code % 3)];
    return text;
}

// The form text a column value stands for in an item text.
QString formText(Column c, int value) {
    // Any other column's form is the plain decimal value.
    switch (c) {
    case Column::RouteGroup: return attr::routeGroupText(value);
    case Column::Size3Group: return attr::size3GroupText(value);
    case Column::Size3Pattern: return size3PatternText(value);
    default: return QString::number(value);
    }
}

class Compiler {
  public:
    Compiler(const FilterState& state, const std::vector<attr::Digits>& draws)
        : s_(state), draws_(draws) {
        // The catalogue is expected to hold a DistinctBankers row. Its enable box is read once
        // here and shared by the BankerCount and MoreDigits rows.
        const auto& rows = Catalogue::instance().rows();
        const auto option = std::find_if(rows.begin(), rows.end(), [](const ConditionSpec* row) {
            return row->syntax == Syntax::DistinctBankers;
        });
        distinctBankers_ = s_.checked((*option)->enableBox);
    }

    void add(const ConditionSpec& row) {
        // A row with no enable box, or with an unticked one, adds nothing.
        if (row.enableBox.isEmpty() || !s_.checked(row.enableBox))
            return;
        // A row is tolerant only if it has a tolerance box and that box is ticked.
        const bool tolerant = !row.toleranceBox.isEmpty() && s_.checked(row.toleranceBox);
        const QString field = row.valueField.isEmpty() ? QString() : s_.text(row.valueField);
        const auto push = [&](Fill fill) {
            // Every single-fill row counts as one unit.
            plan_.checks.push_back({std::move(fill), tolerant, 1, &row, {}});
        };
        switch (row.syntax) {
        // These rows hold settings that other rows read, through the constructor and classSets(),
        // so they make no check of their own.
        case Syntax::ClassSets:
        case Syntax::DistinctBankers: return;
        case Syntax::Vote:
            // The vote, the keep list and the kill list set plan fields rather than checks. For
            // the keep and kill lists, the last enabled row wins.
            plan_.voteOn = true;
            plan_.voteMin = comboValue(s_, row.control(ControlRole::VoteLow)->name);
            plan_.voteMax = comboValue(s_, row.control(ControlRole::VoteHigh)->name);
            return;
        case Syntax::ForcedKeep: plan_.keep = forcedListFill(field); return;
        case Syntax::ForcedKill: plan_.kill = forcedListFill(field); return;
        case Syntax::EntryList: return push(entryListFill(row.positional, row.param, field));
        case Syntax::PatternList: return push(patternListFill(row.pattern, field));
        case Syntax::DigitEntryList: return push(digitEntryListFill(field));
        case Syntax::ValueList: return push(columnFill(row.column, parseValueList(field)));
        case Syntax::TwoCodeList:
            return push(columnFill(row.column, parseValueList(field, ValueForm::TwoDigitCode)));
        case Syntax::ChoiceBoxes: return push(columnFill(row.column, tickedValues(row)));
        case Syntax::RadioPair: return push(columnFill(row.column, radioClass(row)));
        case Syntax::ItemText: return push(columnFill(row.column, listedForms(row.column, field)));
        case Syntax::PositionBoxes:
            return push(columnFill(row.column, positionMasks(tickedValues(row))));
        case Syntax::Comparison: return push(comparisonFill(row));
        case Syntax::ZoneCount: return push(zoneFill(row));
        case Syntax::BankerPositions: return push(bankerPositionsFill(row, field));
        case Syntax::BankerCount: {
            // Passes a number when its count of hits among the field's digits is one of the ticked
            // counts.
            const ValueSet allowed = tickedValues(row);
            return push(bankerHitsSet(attr::digitMaskOf(field), distinctBankers_,
                                      [&allowed](int hits) { return allowed.contains(hits); }));
        }
        // MoreDigits, Remainders and Matching yield several checks; append stamps each with this
        // row.
        case Syntax::MoreDigits: return append(row, moreDigitsChecks(field, distinctBankers_));
        case Syntax::GroupTwoCode:
            return push(groupTwoCodeFill(parseValueList(field, ValueForm::TwoDigitCode)));
        case Syntax::ClassCount: return push(classCountFill(row));
        case Syntax::ClassGroup: return push(classFormFill(row.classFamily, field, true));
        case Syntax::ClassPattern: return push(classFormFill(row.classFamily, field, false));
        case Syntax::Remainders: return append(row, remainderChecks(field));
        case Syntax::Matching: return append(row, matchingChecks(field));
        case Syntax::FrontThree: return push(frontThreeFill(field));
        case Syntax::History: {
            // The window is clamped to the draws given. For example, a combo value of 10 with 6
            // draws uses all 6, newest first.
            const int window = std::clamp(comboValue(s_, row.control(ControlRole::Window)->name), 0,
                                          static_cast<int>(draws_.size()));
            return push(historyFill(row.relation, {draws_.begin(), draws_.begin() + window}));
        }
        }
    }

    FilterPlan take() { return std::move(plan_); }

  private:
    static Fill columnFill(Column c, const ValueSet& allowed) { return columnSet(c, allowed); }

    // Only the row pointer is set here; every other Check field stays as the helper built it.
    void append(const ConditionSpec& row, std::vector<Check> more) {
        for (Check& c : more) {
            c.row = &row;
            plan_.checks.push_back(std::move(c));
        }
    }

    // The values of the ticked choice or position boxes.
    ValueSet tickedValues(const ConditionSpec& row) const {
        // Only Choice controls count, and that includes the boxes made by positionBoxes, which
        // carry the values 1 to 5.
        ValueSet values;
        for (const ControlSpec& c : row.controls)
            if (c.role == ControlRole::Choice && s_.checked(c.name))
                values.add(c.value);
        return values;
    }

    // The class of the selected radio button; none selected allows nothing.
    ValueSet radioClass(const ConditionSpec& row) const {
        // The first checked radio found decides; any later one is ignored.
        ValueSet values;
        for (const ControlSpec& c : row.controls)
            if (c.role == ControlRole::Radio && s_.checked(c.name)) {
                values.add(c.value);
                break;
            }
        return values;
    }

    // Item text: the values whose form occurs in the field; an empty field allows nothing.
    static ValueSet listedForms(Column c, const QString& field) {
        ValueSet values;
        // Values above kMaxListedValue are never listed. Matching is by substring, so for a
        // decimal column the field "12" also lists 1 and 2.
        if (field.isEmpty())
            return values;
        for (std::uint16_t v : distinctValues(c))
            if (v <= kMaxListedValue && field.contains(formText(c, v)))
                values.add(v);
        return values;
    }

    // 最大位 / 最小位: the position masks (bit i-1 for ordinal i) that hold a ticked position.
    static ValueSet positionMasks(const ValueSet& ordinals) {
        // Tries every non-empty five-bit mask and keeps those with at least one ticked ordinal's
        // bit. For example, ticking only 2 keeps the 16 masks that have bit 1 set: 2, 3, 6, 7 and
        // so on.
        ValueSet masks;
        for (int mask = 1; mask < 32; ++mask)
            for (int ordinal = 1; ordinal <= 5; ++ordinal)
                if ((mask >> (ordinal - 1) & 1) && ordinals.contains(ordinal))
                    masks.add(mask);
        return masks;
    }

    Fill comparisonFill(const ConditionSpec& row) const {
        // Operator indices 0 to 5 mean >, ==, <, >=, <= and !=. Any other index holds for no pair.
        const int op = s_.index(row.control(ControlRole::Operator)->name);
        // param packs two position indices as tens and units. For example, 13 compares position 1
        // (left) with position 3 (right).
        const std::size_t left = static_cast<std::size_t>(row.param / 10);
        const std::size_t right = static_cast<std::size_t>(row.param % 10);
        // Which digit pairs (left, right) hold the relation, then the two digits folded
        // into a pair index.
        std::array<std::uint8_t, 100> holds{};
        for (int a = 0; a < 10; ++a)
            for (int b = 0; b < 10; ++b)
                holds[static_cast<std::size_t>(a * 10 + b)] = op == 0   ? a > b
                                                              : op == 1 ? a == b
                                                              : op == 2 ? a < b
                                                              : op == 3 ? a >= b
                                                              : op == 4 ? a <= b
                                                                        : op == 5 && a != b;
        DigitTerms terms{};
        // The left digit adds 10·d and the right digit adds d, so the sum is the pair index. For
        // example, digits 7 and 3 give 73, and with op 0 that holds because 7 > 3.
        for (std::size_t d = 0; d < 10; ++d) {
            terms[left][d] += static_cast<int>(10 * d);
            terms[right][d] += static_cast<int>(d);
        }
        return additiveSet(
            terms, [&holds](int pair) { return holds[static_cast<std::size_t>(pair)] != 0; });
    }

    Fill zoneFill(const ConditionSpec& row) const {
        // Each digit's zone bit: the first zone whose field holds it, none when no zone does.
        std::array<unsigned, 10> zoneBit{};
        // Each zone's value v sets bit v−1. A digit listed in two zones keeps the first zone met
        // in control order.
        for (const ControlSpec& c : row.controls) {
            if (c.role != ControlRole::Zone)
                continue;
            const DigitMask mask = attr::digitMaskOf(s_.text(c.name));
            for (int d = 0; d < 10; ++d)
                if (zoneBit[static_cast<std::size_t>(d)] == 0 && attr::inMask(mask, d))
                    zoneBit[static_cast<std::size_t>(d)] = 1u << (c.value - 1);
        }
        const ValueSet allowed = tickedValues(row);
        // ORs each position's zone bit, so the accumulator is the set of zones used. A number
        // passes when the count of that set is ticked. For example, zones 1,1,3,3 and none give
        // 0b101, which counts 2.
        return foldedSet(
            0u,
            [&zoneBit](unsigned acc, int, int d) {
                return acc | zoneBit[static_cast<std::size_t>(d)];
            },
            [&allowed](unsigned used) { return allowed.contains(bitCount(used)); },
            [](unsigned acc) { return static_cast<int>(acc); }, 32);
    }

    Fill bankerPositionsFill(const ConditionSpec& row, const QString& field) const {
        // A number passes when some ticked position (ordinal pos+1) holds a digit from the field.
        const DigitMask set = attr::digitMaskOf(field);
        const ValueSet ordinals = tickedValues(row);
        return foldedSet(
            false,
            [&](bool hit, int pos, int d) {
                return hit || (ordinals.contains(pos + 1) && attr::inMask(set, d));
            },
            [](bool hit) { return hit; }, [](bool hit) { return hit ? 1 : 0; }, 2);
    }

    static Fill groupTwoCodeFill(const ValueSet& codes) {
        std::array<std::array<bool, 10>, 10> listed{};
        // A pair is looked up with its smaller digit first, so (7,3) and (3,7) both test code 37.
        // A code such as 55 needs the digit twice.
        for (int a = 0; a < 10; ++a)
            for (int b = 0; b < 10; ++b)
                listed[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
                    codes.contains(std::min(a, b) * 10 + std::max(a, b));
        // Folded over the digits seen so far: a listed pair is found when a digit meets an
        // earlier one (or itself again) it is listed with.
        struct Seen {
            unsigned digits = 0;
            bool found = false;
        };
        return foldedSet(
            Seen{},
            [&listed](Seen s, int, int d) {
                // The digit is marked as seen only after the test, so it matches itself only on a
                // repeat. The scan stops at the first listed partner.
                for (int x = 0; x < 10 && !s.found; ++x)
                    s.found = ((s.digits >> x) & 1u) &&
                              listed[static_cast<std::size_t>(x)][static_cast<std::size_t>(d)];
                s.digits |= 1u << d;
                return s;
            },
            [](Seen s) { return s.found; },
            [](Seen s) { return static_cast<int>(s.digits) | (s.found ? 1024 : 0); }, 2048);
    }

    // The digits of the family's set fields, in the priority order of the classes.
    attr::ClassSets classSets(ClassFamily family) const {
        attr::ClassSets sets;
        // Each control of the family's set row gives the digits of the class numbered by its
        // value.
        for (const ControlSpec& c : Catalogue::instance().classSets(family).controls)
            sets.sets[static_cast<std::size_t>(c.value)] = attr::digitMaskOf(s_.text(c.name));
        return sets;
    }

    Fill classCountFill(const ConditionSpec& row) const {
        // param picks the class set. Digits are counted without the distinct-bankers option.
        const DigitMask set = classSets(row.classFamily).sets[static_cast<std::size_t>(row.param)];
        const ValueSet allowed = tickedValues(row);
        return bankerHitsSet(set, false, [&allowed](int hits) { return allowed.contains(hits); });
    }

    // 组选 (group): the class counts a*100+b*10+c; 单选 (pattern): per position its class+1
    // (0 for a digit in no set) in base 4. The field must hold the form's text.
    Fill classFormFill(ClassFamily family, const QString& field, bool group) const {
        const attr::ClassSets sets = classSets(family);
        const QString& symbols =
            family == ClassFamily::Neighbour ? attr::kNeighbourSymbols : attr::kRepeatSymbols;
        std::array<int, 10> classOf{};
        // Each digit is classified on its own. A negative class means the digit is in no set.
        for (int d = 0; d < 10; ++d)
            classOf[static_cast<std::size_t>(d)] =
                attr::classify({static_cast<std::uint8_t>(d)}, sets)[0];
        DigitTerms terms{};
        constexpr std::array<int, 5> kPlace4 = {256, 64, 16, 4, 1};
        constexpr std::array<int, 3> kGroupWeight = {100, 10, 1};
        for (std::size_t pos = 0; pos < 5; ++pos)
            for (std::size_t d = 0; d < 10; ++d) {
                const int k = classOf[d];
                // Group mode adds a weight to the class's decimal place, so three digits of class
                // 0 and two of class 1 give 320. Pattern mode uses base 4: classes 0,−1,2,1,0 give
                // 256+0+48+8+1 = 313.
                terms[pos][d] = group ? (k < 0 ? 0 : kGroupWeight[static_cast<std::size_t>(k)])
                                      : (k + 1) * kPlace4[pos];
            }
        // Whether the field holds a value's text, worked out for the values that occur.
        std::vector<std::int8_t> listed(1024, -1);
        return additiveSet(terms, [&](int v) {
            std::int8_t& known = listed[static_cast<std::size_t>(v)];
            if (known < 0)
                known = !field.isEmpty() && field.contains(group ? attr::classGroupText(v, symbols)
                                                                 : classPatternText(v, symbols));
            return known != 0;
        });
    }

    static QString classPatternText(int code, const QString& symbols) {
        QString text;
        // Reads the base-4 places from highest to lowest and skips zeros. For example, 313
        // (1,0,3,2,1) gives symbols 0,2,1,0, so positions that are in no set leave no trace in the
        // text.
        for (int place = 256; place > 0; place /= 4) {
            const int k = code / place % 4;
            if (k > 0)
                text += symbols[k - 1];
        }
        return text;
    }

    const FilterState& s_;
    const std::vector<attr::Digits>& draws_;
    bool distinctBankers_ = false;
    FilterPlan plan_;
};

} // namespace

int comboValue(const FilterState& state, const QString& comboName) {
    // A missing combo, or one with no items, reads 0. For example, an index of 7 on three items
    // reads the last item, and text that is not numeric reads 0 through toInt.
    const ControlSpec* combo = Catalogue::instance().control(comboName);
    if (!combo || combo->items.isEmpty())
        return 0;
    const int index =
        std::clamp(state.index(comboName), 0, static_cast<int>(combo->items.size()) - 1);
    return combo->items[index].toInt();
}

const std::vector<const ConditionSpec*>& evaluationOrder() {
    // Built once, on the first call, from the static catalogue. History rows keep their relative
    // order while moving to the end.
    static const std::vector<const ConditionSpec*> order = [] {
        std::vector<const ConditionSpec*> rows;
        std::vector<const ConditionSpec*> history;
        for (int page = 1; page <= kPageCount; ++page)
            for (const GroupBoxSpec* group : Catalogue::instance().page(page))
                for (const ConditionSpec& row : group->conditions)
                    (row.syntax == Syntax::History ? history : rows).push_back(&row);
        rows.insert(rows.end(), history.begin(), history.end());
        return rows;
    }();
    return order;
}

std::vector<Check> compileCondition(const FilterState& state, const ConditionSpec& row,
                                    const std::vector<attr::Digits>& newestDraws) {
    // A fresh compiler, so only this row's checks come back; any vote, keep or kill it sets is
    // discarded.
    Compiler compiler(state, newestDraws);
    compiler.add(row);
    return compiler.take().checks;
}

FilterPlan compileFilter(const FilterState& state, const std::vector<attr::Digits>& newestDraws) {
    Compiler compiler(state, newestDraws);
    for (const ConditionSpec* row : evaluationOrder())
        compiler.add(*row);
    FilterPlan plan = compiler.take();
    // The pads are copied straight from the state, because no row compiles them.
    plan.pads = state.pads;
    return plan;
}

} // namespace pentad::filter
