#pragma once

#include <QString>

#include <variant>

// The setting dialogs the "设置" buttons of the filter rows open. A dialog that serves several
// rows is opened with a kind of its own type: the kind picks the values offered, the caption
// and the rules of that opening.
namespace pentad::filter {

enum class SettingDialog {
    Sum,            // measures over chosen positions
    TypePattern,    // class patterns over chosen positions
    ValueChoice,    // a checklist of the attribute's values
    DigitSum,       // 自定义数和
    GroupForm,      // a checklist of group forms
    PatternProduct, // single-selection class patterns, multiplied out
    TwoPosition,    // measures over exactly two positions
    BankerDigits,   // 更多数字
    KeepKill,       // 必出号 and 必杀号
    Matching,       // 号码匹配
    FrontThree,     // 排列3排除
    Remainder,      // 除N余数
};

// The dialog's window class ("TfrmSum"), its object name.
QString dialogClassName(SettingDialog dialog);

enum class SumKind {
    Sum,
    Tail,
    Span,
    Mean,
    BigSum,
    SmallSum,
    OddSum,
    EvenSum,
    RemainderSum3,
    RemainderSum4,
    RemainderSum5,
    RemainderSum6,
    RemainderSum7,
    OddCount,
    BigCount,
    PrimeCount,
};

enum class TypePatternKind { Parity, Size, Prime, Route };

enum class ValueKind {
    TwoCode0, // 万千 .. 十个
    TwoCode1,
    TwoCode2,
    TwoCode3,
    GroupTwoCode,
    AdjacentKinds,
    MaxAdjacent,
    MinAdjacent,
    Ac,
    PrimeSum,
    CompositeSum,
    WeightedSum,
    ReverseWeightedSum,
    RouteSum0,
    RouteSum1,
    RouteSum2,
    MaxDigit,
    MinDigit,
    Difference0, // 万-千 .. 十-个
    Difference1,
    Difference2,
    Difference3,
};

// The three classes counted (GroupForm) or placed (PatternProduct).
enum class GroupFormKind { Size3, Route, Neighbour, Repeat };
enum class PatternProductKind { Size3, Neighbour, Repeat };

enum class TwoPositionKind { Difference, TwoCode };

enum class KeepKillKind { Keep, Kill };

// A row's setting dialog and, for a dialog of several uses, the kind it is opened with.
class DialogSpec {
  public:
    // A dialog of one use: DigitSum, BankerDigits, Matching, FrontThree or Remainder.
    explicit DialogSpec(SettingDialog dialog);
    DialogSpec(SumKind kind) : dialog_(SettingDialog::Sum), kind_(kind) {}
    DialogSpec(TypePatternKind kind) : dialog_(SettingDialog::TypePattern), kind_(kind) {}
    DialogSpec(ValueKind kind) : dialog_(SettingDialog::ValueChoice), kind_(kind) {}
    DialogSpec(GroupFormKind kind) : dialog_(SettingDialog::GroupForm), kind_(kind) {}
    DialogSpec(PatternProductKind kind) : dialog_(SettingDialog::PatternProduct), kind_(kind) {}
    DialogSpec(TwoPositionKind kind) : dialog_(SettingDialog::TwoPosition), kind_(kind) {}
    DialogSpec(KeepKillKind kind) : dialog_(SettingDialog::KeepKill), kind_(kind) {}

    SettingDialog dialog() const { return dialog_; }
    // The kind, of the type the dialog takes.
    template <class Kind> Kind kind() const { return std::get<Kind>(kind_); }

  private:
    SettingDialog dialog_;
    std::variant<std::monostate, SumKind, TypePatternKind, ValueKind, GroupFormKind,
                 PatternProductKind, TwoPositionKind, KeepKillKind>
        kind_;
};

} // namespace pentad::filter
