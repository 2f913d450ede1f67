#pragma once

#include "core/filter/catalogue.h"
#include "core/filter/filter_state.h"

#include <QString>

#include <vector>

// 方案优化: what a search may turn in a scheme, each only where the scheme already uses it.
//
// - The tolerance of every tolerant unit: a tolerant condition may become rejecting (容错
//   unticked); an entry of a tolerant entry list may count 0 (rejecting) to 3 votes, as it is
//   written 0 to 3 times with "-W".
// - The vote's window, when the vote is on: its lowest and highest failure counts.
// - The values of a value-list condition (a list of numbers, an entry list, ticked value
//   boxes): a value may be dropped and restored, never one added, and every entry keeps one
//   value at least.
//
// Ticks, pads, 必出号, 必杀号 and the windows of the history rows stay as they are.
namespace pentad::lab {

enum class KnobKind { Tolerance, Vote, Values };

// What the player sees and may leave out: one tolerance, the vote, or one condition's values.
struct Knob {
    KnobKind kind = KnobKind::Tolerance;
    const filter::ConditionSpec* row = nullptr; // null for the vote
    QString name;                               // "和值", "除N余数 C07:0,3,6", "容错总数"
    QString setting; // what the scheme has: "容错", "0 ≤ 容错总数 ≤ 2"
};

// One setting the search moves a step at a time, between `lowest` and `highest`.
struct Dial {
    std::size_t knob = 0;
    int lowest = 0;
    int highest = 1;
    int original = 1;
};

// Per dial its level: a variant of the scheme.
using Levels = std::vector<int>;

// A value field read as entries: "54321|15,16;" is the head "54321|" with the values 15 and
// 16; a list of numbers is one entry without a head.
struct FieldEntry {
    QString head;
    QStringList values;
    bool tolerant = false; // written with "-W"
    int count = 1;         // written so many times
};

struct TunedField {
    const filter::ConditionSpec* row = nullptr;
    bool entryList = false; // entries end in ";"
    std::vector<FieldEntry> entries;
};

// What a dial sets: a box, a combo, or a field's entry (its votes or one of its values).
struct DialPlace {
    enum Target { ToleranceBox, VoteLow, VoteHigh, ChoiceBox, EntryVotes, Value } target;
    QString control;
    std::size_t field = 0;
    std::size_t entry = 0;
    std::size_t value = 0;
};

class TuningSpace {
  public:
    explicit TuningSpace(const filter::FilterState& scheme);

    const std::vector<Knob>& knobs() const { return knobs_; }
    const std::vector<Dial>& dials() const { return dials_; }
    Levels original() const;

    // Whether the levels make a scheme worth running: every entry and value-box row keeps a
    // value, and the vote's lowest count is not above its highest.
    bool allowed(const Levels& levels) const;

    // The scheme with the levels set.
    filter::FilterState schemeOf(const Levels& levels) const;

    // What the levels change against the scheme, short ("和值 去掉 17,18；合值 不容错；
    // 容错总数 0~2→0~3"); empty for the scheme itself.
    QString changes(const Levels& levels) const;

    // The rows whose checks the levels can change (not the vote).
    const std::vector<const filter::ConditionSpec*>& rowsTurned() const { return rowsTurned_; }

  private:
    void addVote();
    void addTolerance(const filter::ConditionSpec& row);
    void addValues(const filter::ConditionSpec& row);
    void addChoices(const filter::ConditionSpec& row);
    std::size_t addKnob(Knob knob);
    void addDial(std::size_t knob, int lowest, int highest, int original, DialPlace place);
    QString fieldText(std::size_t field, const Levels& levels) const;

    filter::FilterState scheme_;
    std::vector<Knob> knobs_;
    std::vector<Dial> dials_;
    std::vector<DialPlace> places_; // per dial
    std::vector<TunedField> fields_;
    std::vector<const filter::ConditionSpec*> rowsTurned_;
};

// Knobs the search turns unless the player leaves them out: tolerances and the vote; the
// values of a condition only when the player picks it.
std::vector<bool> defaultKnobChoice(const TuningSpace& space);

} // namespace pentad::lab
