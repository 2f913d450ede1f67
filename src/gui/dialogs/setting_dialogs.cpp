/*
 * Routes a filter row's 设置 button to the setting dialog that its catalogue spec names, and returns
 * that dialog's result unchanged. The long-lived dialogs are created once in the constructor with
 * the owner as their parent. TfrmDMSet, ChoiceListDialog and Tfrm012 are instead reached through
 * static calls that also receive the owner.
 */
#include "gui/dialogs/setting_dialogs.h"

#include "gui/dialogs/choice_dialogs.h"
#include "gui/dialogs/number_set_dialogs.h"
#include "gui/dialogs/value_list_dialog.h"

namespace pentad::gui {

// Every kept dialog is built up front with owner as its parent; this class holds plain pointers
// and deletes none of them.
SettingDialogs::SettingDialogs(QWidget* owner)
    : sum_(new TfrmSum(owner)), patterns_(new TfrmJO(owner)), twoPositions_(new TfrmMWC(owner)),
      digitSum_(new TfrmADSum(owner)), remainders_(new TfrmTSH(owner)),
      frontThrees_(new TfrmLvP3(owner)), keepKill_(new TfrmLvChu(owner)),
      matching_(new TfrmPiPei(owner)), owner_(owner) {}

std::optional<QString> SettingDialogs::open(const pentad::filter::ConditionSpec& row,
                                            const QString& fieldText) {
    using namespace pentad::filter;
    // A row with no dialog spec opens nothing and returns no new text, just as a cancel would.
    if (!row.dialog)
        return std::nullopt;
    const DialogSpec& d = *row.dialog;
    // Each case casts the spec's kind with kind<T>() to the type that its dialog expects and
    // passes the field text through, so a spec whose kind type does not match its dialog would
    // give the wrong kind.
    switch (d.dialog()) {
    case SettingDialog::Sum: return sum_->edit(d.kind<SumKind>(), fieldText);
    case SettingDialog::TypePattern: return patterns_->edit(d.kind<TypePatternKind>(), fieldText);
    case SettingDialog::ValueChoice:
        return ChoiceListDialog::editValues(owner_, d.kind<ValueKind>(), fieldText);
    case SettingDialog::DigitSum: return digitSum_->edit(fieldText);
    case SettingDialog::GroupForm:
        return ChoiceListDialog::editGroups(owner_, d.kind<GroupFormKind>(), fieldText);
    case SettingDialog::PatternProduct:
        return Tfrm012::edit(owner_, d.kind<PatternProductKind>(), fieldText);
    case SettingDialog::TwoPosition:
        return twoPositions_->edit(d.kind<TwoPositionKind>(), fieldText);
    case SettingDialog::BankerDigits: return TfrmDMSet::edit(owner_, fieldText);
    case SettingDialog::KeepKill: return keepKill_->edit(d.kind<KeepKillKind>(), fieldText);
    case SettingDialog::Matching: return matching_->edit(fieldText);
    case SettingDialog::FrontThree: return frontThrees_->edit(fieldText);
    case SettingDialog::Remainder: return remainders_->edit(fieldText);
    }
    // Reached only for a SettingDialog value that no case covers, which again yields no new text.
    return std::nullopt;
}

} // namespace pentad::gui
