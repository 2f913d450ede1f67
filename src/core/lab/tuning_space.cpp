/*
 * Reads a scheme into knobs and dials: the constructor walks the enabled rows in evaluation order
 * and, per row, adds a tolerance dial, per-entry vote dials, per-value keep dials or per-box keep
 * dials, with places_ kept parallel to dials_ to say what each dial sets. A variant is a Levels
 * vector with one level per dial; allowed screens it, schemeOf writes it into a copy of the
 * scheme, rebuilding a value field's text from its parsed entries only when one of that field's
 * dials moved, and changes describes it against the scheme's own levels. Dial order is fixed at
 * construction, so an index names the same dial in every Levels of one space.
 */
#include "core/lab/tuning_space.h"

#include "core/filter/condition_compiler.h"
#include "core/filter/value_syntax.h"

#include <algorithm>
#include <optional>

namespace pentad::lab {

using filter::ConditionSpec;
using filter::ControlRole;
using filter::Syntax;

namespace {

// The most votes an entry of a tolerant entry list may be given.
constexpr int kMostEntryVotes = 3;

// "C07:0,3,6" as its head "C07:" and values; an entry without the separator is all head.
FieldEntry splitEntry(QStringView entry, QChar separator) {
    FieldEntry e;
    const qsizetype at = entry.indexOf(separator);
    if (at < 0) {
        e.head = entry.toString();
        return e;
    }
    // The separator stays in the head, so the head plus the joined values gives the entry back;
    // empty parts are skipped, so "C07:" gives the head "C07:" with no values.
    e.head = entry.left(at + 1).toString();
    for (QStringView value : entry.mid(at + 1).split(u',', Qt::SkipEmptyParts))
        e.values << value.toString();
    return e;
}

// The syntaxes whose field addValues parses with parseTolerantEntries, so each entry may carry
// "-W" and a repeat count.
bool hasTolerantEntries(Syntax syntax) {
    return syntax == Syntax::Remainders || syntax == Syntax::Matching ||
           syntax == Syntax::MoreDigits;
}

// The syntaxes whose values may be dropped one by one; Remainders is in both lists, so its entries
// get vote dials as well as value dials.
bool hasValueList(Syntax syntax) {
    switch (syntax) {
    case Syntax::ValueList:
    case Syntax::TwoCodeList:
    case Syntax::EntryList:
    case Syntax::DigitEntryList:
    case Syntax::PatternList:
    case Syntax::Remainders: return true;
    default: return false;
    }
}

// Shows a vote window as failure counts, such as "0~2".
QString voteText(int low, int high) {
    return QStringLiteral("%1~%2").arg(low).arg(high);
}

} // namespace

// Rows without an enable box, or with it unticked, add nothing, so the space only holds what the
// scheme already uses; one row may add a tolerance knob, then per-entry vote knobs and a values
// knob, or a choice knob.
TuningSpace::TuningSpace(const filter::FilterState& scheme) : scheme_(scheme) {
    for (const ConditionSpec* row : filter::evaluationOrder()) {
        if (row->enableBox.isEmpty() || !scheme.checked(row->enableBox))
            continue;
        if (row->syntax == Syntax::Vote) {
            addVote();
            continue;
        }
        addTolerance(*row);
        if (hasTolerantEntries(row->syntax) || hasValueList(row->syntax))
            addValues(*row);
        if (row->syntax == Syntax::ChoiceBoxes)
            addChoices(*row);
    }
}

// Each row a knob belongs to is recorded once, in the order first seen; the vote's knob has no row
// and stays out of rowsTurned.
std::size_t TuningSpace::addKnob(Knob knob) {
    knobs_.push_back(std::move(knob));
    if (const ConditionSpec* row = knobs_.back().row;
        row && std::find(rowsTurned_.begin(), rowsTurned_.end(), row) == rowsTurned_.end())
        rowsTurned_.push_back(row);
    return knobs_.size() - 1;
}

void TuningSpace::addDial(std::size_t knob, int lowest, int highest, int original,
                          DialPlace place) {
    // dials_ and places_ grow together, so index i in either, and in any Levels, is the same dial.
    dials_.push_back({knob, lowest, highest, original});
    places_.push_back(std::move(place));
}

void TuningSpace::addVote() {
    const ConditionSpec* row = nullptr;
    // The loop keeps the last Vote row the catalogue lists.
    for (const ConditionSpec* r : filter::Catalogue::instance().rows())
        if (r->syntax == Syntax::Vote)
            row = r;
    const filter::ControlSpec* low = row->control(ControlRole::VoteLow);
    const filter::ControlSpec* high = row->control(ControlRole::VoteHigh);
    // A stored index outside the combo's items is clamped into range, so the original level is one
    // the dial can reach: index 9 on a 5-item combo starts at 4.
    const auto index = [this](const filter::ControlSpec* combo) {
        return std::clamp(scheme_.index(combo->name), 0, static_cast<int>(combo->items.size()) - 1);
    };
    const std::size_t knob = addKnob({KnobKind::Vote, nullptr, QStringLiteral("容错总数"),
                                      QStringLiteral("%1 ≤ 容错总数 ≤ %2")
                                          .arg(filter::comboValue(scheme_, low->name))
                                          .arg(filter::comboValue(scheme_, high->name))});
    // The low dial is added before the high one; changes reads them back as all[0] and all[1].
    addDial(knob, 0, static_cast<int>(low->items.size()) - 1, index(low),
            {DialPlace::VoteLow, low->name});
    addDial(knob, 0, static_cast<int>(high->items.size()) - 1, index(high),
            {DialPlace::VoteHigh, high->name});
}

void TuningSpace::addTolerance(const ConditionSpec& row) {
    // Only a ticked tolerance box becomes a dial: level 1 keeps it ticked, 0 unticks it and makes
    // the row rejecting; an unticked box is never turned on.
    if (row.toleranceBox.isEmpty() || !scheme_.checked(row.toleranceBox))
        return;
    const std::size_t knob =
        addKnob({KnobKind::Tolerance, &row, row.caption, QStringLiteral("容错")});
    addDial(knob, 0, 1, 1, {DialPlace::ToleranceBox, row.toleranceBox});
}

void TuningSpace::addValues(const ConditionSpec& row) {
    const QString text = scheme_.text(row.valueField);
    // entryList is false only for a plain number list, whose whole text is one entry without ";".
    TunedField field{
        &row, row.syntax != Syntax::ValueList && row.syntax != Syntax::TwoCodeList, {}};
    const QChar separator = row.syntax == Syntax::Remainders ? u':' : u'|';
    if (hasTolerantEntries(row.syntax))
        for (const filter::TolerantEntry& e : filter::parseTolerantEntries(text)) {
            // Remainders entries split into head and values, so their values can be dropped; other
            // tolerant syntaxes keep the whole body as head with no values and so get vote dials
            // only.
            FieldEntry entry = row.syntax == Syntax::Remainders ? splitEntry(e.body, separator)
                                                                : FieldEntry{e.body, {}};
            entry.tolerant = e.tolerant;
            entry.count = e.count;
            field.entries.push_back(std::move(entry));
        }
    else if (field.entryList)
        for (QStringView entry : filter::distinctEntries(text))
            field.entries.push_back(splitEntry(entry, separator));
    else
        field.entries.push_back(splitEntry(QString(u'|' + text), u'|'));
    // A plain list went through splitEntry with "|" put in front, so every number became a value
    // under the head "|"; clearing that head makes fieldText give back the bare list.
    if (!field.entryList)
        field.entries.front().head.clear();
    fields_.push_back(std::move(field));
    const std::size_t f = fields_.size() - 1;
    // This reference stays valid below, since from here on only knobs_, dials_ and places_ grow.
    const TunedField& tuned = fields_.back();

    for (std::size_t e = 0; e < tuned.entries.size(); ++e) {
        const FieldEntry& entry = tuned.entries[e];
        // An entry written without "-W" gets no vote dial.
        if (!entry.tolerant)
            continue;
        const QString name = row.caption + u' ' + entry.head + entry.values.join(u',');
        const std::size_t knob =
            addKnob({KnobKind::Tolerance, &row, name,
                     entry.count == 1 ? QStringLiteral("容错")
                                      : QStringLiteral("容错 ×%1").arg(entry.count)});
        // The dial runs from 0, rejecting, up to 3, or up to the entry's own count when it is
        // written more often: an entry written 5 times with "-W" can go 0..5, one written once
        // 0..3.
        addDial(knob, 0, std::max(kMostEntryVotes, entry.count), entry.count,
                {DialPlace::EntryVotes, {}, f, e});
    }
    // No values knob when no entry has two values, as an entry's only value may never be dropped.
    if (!hasValueList(row.syntax) ||
        std::none_of(tuned.entries.begin(), tuned.entries.end(),
                     [](const FieldEntry& e) { return e.values.size() > 1; }))
        return;
    // One knob for the whole field, with a keep dial (1 keep, 0 drop) for each value of each entry
    // that has more than one; single-value entries get no dials.
    const std::size_t knob = addKnob({KnobKind::Values, &row, row.caption, text});
    for (std::size_t e = 0; e < tuned.entries.size(); ++e)
        if (tuned.entries[e].values.size() > 1)
            for (std::size_t v = 0; v < static_cast<std::size_t>(tuned.entries[e].values.size());
                 ++v)
                addDial(knob, 0, 1, 1, {DialPlace::Value, {}, f, e, v});
}

void TuningSpace::addChoices(const ConditionSpec& row) {
    QStringList ticked;
    std::vector<const filter::ControlSpec*> boxes;
    for (const filter::ControlSpec& c : row.controls)
        if (c.role == ControlRole::Choice && scheme_.checked(c.name)) {
            ticked << c.caption;
            boxes.push_back(&c);
        }
    // Fewer than two ticked boxes gives no knob, since allowed refuses unticking the last one.
    if (boxes.size() < 2)
        return;
    const std::size_t knob = addKnob({KnobKind::Values, &row, row.caption, ticked.join(u',')});
    for (const filter::ControlSpec* box : boxes)
        addDial(knob, 0, 1, 1, {DialPlace::ChoiceBox, box->name});
}

Levels TuningSpace::original() const {
    // The scheme itself as levels: schemeOf skips every dial at its original level, so these
    // levels give the scheme back unchanged and changes gives an empty string.
    Levels levels;
    for (const Dial& d : dials_)
        levels.push_back(d.original);
    return levels;
}

bool TuningSpace::allowed(const Levels& levels) const {
    // Per field entry, and per row of value boxes, whether a value is kept.
    std::vector<std::vector<int>> keptValues(fields_.size());
    // Entries with at most one value start at 1, since they have no dials and keep what they have;
    // the others start at 0 and must be raised by a kept value.
    for (std::size_t f = 0; f < fields_.size(); ++f)
        for (const FieldEntry& e : fields_[f].entries)
            keptValues[f].push_back(e.values.size() > 1 ? 0 : 1);
    // boxKnob marks the choice-box knobs, so the zero counts of all other knobs are ignored below.
    std::vector<int> keptBoxes(knobs_.size(), 0);
    std::vector<bool> boxKnob(knobs_.size(), false);
    // Without a vote knob both stay 0 and the last test passes; with one, low index 3 and high
    // index 2 are the counts 3~3 and pass, while low 4 with high 2 fails.
    int low = 0;
    int high = 0;
    for (std::size_t i = 0; i < dials_.size(); ++i) {
        const DialPlace& p = places_[i];
        switch (p.target) {
        case DialPlace::Value: keptValues[p.field][p.entry] += levels[i] > 0; break;
        case DialPlace::ChoiceBox:
            boxKnob[dials_[i].knob] = true;
            keptBoxes[dials_[i].knob] += levels[i] > 0;
            break;
        case DialPlace::VoteLow: low = levels[i]; break;
        case DialPlace::VoteHigh: high = levels[i]; break;
        default: break;
        }
    }
    for (const auto& entries : keptValues)
        if (std::find(entries.begin(), entries.end(), 0) != entries.end())
            return false;
    for (std::size_t k = 0; k < knobs_.size(); ++k)
        if (boxKnob[k] && keptBoxes[k] == 0)
            return false;
    // The combos' items: the lowest count is its index, the highest one more than its index.
    return low <= high + 1;
}

QString TuningSpace::fieldText(std::size_t f, const Levels& levels) const {
    const TunedField& field = fields_[f];
    // Starts from every value kept and each entry's own count, then applies only the dials whose
    // place is this field.
    std::vector<std::vector<bool>> kept;
    std::vector<int> votes;
    for (const FieldEntry& e : field.entries) {
        kept.emplace_back(static_cast<std::size_t>(e.values.size()), true);
        votes.push_back(e.count);
    }
    for (std::size_t i = 0; i < dials_.size(); ++i) {
        const DialPlace& p = places_[i];
        if (p.field != f)
            continue;
        if (p.target == DialPlace::Value)
            kept[p.entry][p.value] = levels[i] > 0;
        else if (p.target == DialPlace::EntryVotes)
            votes[p.entry] = levels[i];
    }
    QString text;
    for (std::size_t e = 0; e < field.entries.size(); ++e) {
        const FieldEntry& entry = field.entries[e];
        QStringList values;
        for (std::size_t v = 0; v < kept[e].size(); ++v)
            if (kept[e][v])
                values << entry.values[static_cast<qsizetype>(v)];
        const QString body = entry.head + values.join(u',');
        // A plain list is one entry, so its bare values are the whole text.
        if (!field.entryList)
            return body;
        // A tolerant entry is written once per vote with "-W", so "54321|15,16" at 2 votes gives
        // "54321|15,16-W;54321|15,16-W;"; at 0 votes it is written once without "-W" and rejects;
        // an untolerant entry keeps its own number of repeats.
        if (entry.tolerant && votes[e] > 0)
            text += QString(body + QStringLiteral("-W;")).repeated(votes[e]);
        else
            text += QString(body + u';').repeated(entry.tolerant ? 1 : entry.count);
    }
    return text;
}

filter::FilterState TuningSpace::schemeOf(const Levels& levels) const {
    // Dials at their original level are skipped, so untouched boxes, combos and field texts stay
    // exactly as in the scheme; a field whose dials moved is rebuilt once by fieldText from all
    // its dials.
    filter::FilterState s = scheme_;
    std::vector<bool> rewritten(fields_.size(), false);
    for (std::size_t i = 0; i < dials_.size(); ++i) {
        if (levels[i] == dials_[i].original)
            continue;
        const DialPlace& p = places_[i];
        switch (p.target) {
        case DialPlace::ToleranceBox:
        // Level 0 unticks the box, any higher level ticks it.
        case DialPlace::ChoiceBox: s.setChecked(p.control, levels[i] > 0); break;
        case DialPlace::VoteLow:
        // Vote levels are combo indices and are set as they are.
        case DialPlace::VoteHigh: s.setIndex(p.control, levels[i]); break;
        case DialPlace::EntryVotes:
        case DialPlace::Value: rewritten[p.field] = true; break;
        }
    }
    for (std::size_t f = 0; f < fields_.size(); ++f)
        if (rewritten[f])
            s.setText(fields_[f].row->valueField, fieldText(f, levels));
    return s;
}

QString TuningSpace::changes(const Levels& levels) const {
    QStringList parts;
    for (std::size_t k = 0; k < knobs_.size(); ++k) {
        const Knob& knob = knobs_[k];
        std::vector<std::size_t> turned; // the knob's dials away from the scheme
        std::vector<std::size_t> all;
        for (std::size_t i = 0; i < dials_.size(); ++i)
            if (dials_[i].knob == k) {
                all.push_back(i);
                if (levels[i] != dials_[i].original)
                    turned.push_back(i);
            }
        // A knob whose dials all sit at their original level says nothing.
        if (turned.empty())
            continue;
        switch (knob.kind) {
        case KnobKind::Vote: {
            // The combos' items: the lowest count is its index, the highest one more.
            const auto counts = [&](const auto& pick) {
                // Original indices 0 and 1 show as 0~2 and levels 0 and 2 as 0~3, giving "容错总数
                // 0~2→0~3".
                return voteText(pick(all[0]), pick(all[1]) + 1);
            };
            parts << knob.name + u' ' +
                         counts([this](std::size_t i) { return dials_[i].original; }) +
                         QStringLiteral("→") +
                         counts([&levels](std::size_t i) { return levels[i]; });
            break;
        }
        case KnobKind::Tolerance: {
            // A tolerance knob, whole-row or per entry, has exactly one dial.
            const std::size_t i = turned.front();
            if (levels[i] == 0)
                parts << knob.name + QStringLiteral(" 不容错");
            else
                parts << knob.name +
                             QStringLiteral(" 容错 %1→%2").arg(dials_[i].original).arg(levels[i]);
            break;
        }
        case KnobKind::Values: {
            // The dropped values, entry by entry; the entry's head names it when the field
            // has several.
            QStringList dropped;
            // A values dial ranges 0..1 from an original 1, so every turned one is a dropped
            // value.
            std::optional<std::size_t> entry;
            for (std::size_t i : turned) {
                const DialPlace& p = places_[i];
                if (p.target == DialPlace::ChoiceBox) {
                    dropped << filter::Catalogue::instance().control(p.control)->caption;
                    continue;
                }
                const TunedField& field = fields_[p.field];
                // turned is in dial order, so an entry's dials come together and its head goes
                // before its first dropped value only: "C07:3,6,C11:2".
                if (entry != p.entry && field.entries.size() > 1)
                    dropped << field.entries[p.entry].head +
                                   field.entries[p.entry].values[static_cast<qsizetype>(p.value)];
                else
                    dropped << field.entries[p.entry].values[static_cast<qsizetype>(p.value)];
                entry = p.entry;
            }
            parts << knob.name + QStringLiteral(" 去掉 ") + dropped.join(u',');
            break;
        }
        }
    }
    // The parts are joined with a full-width semicolon.
    return parts.join(QStringLiteral("；"));
}

std::vector<bool> defaultKnobChoice(const TuningSpace& space) {
    // One flag per knob, in knob order, as TuningOptions::knobs takes them.
    std::vector<bool> choice;
    for (const Knob& knob : space.knobs())
        choice.push_back(knob.kind != KnobKind::Values);
    return choice;
}

} // namespace pentad::lab
