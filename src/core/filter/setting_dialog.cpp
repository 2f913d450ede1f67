/*
 * Names the window class of each setting dialog and guards the constructor for dialogs of a single
 * use. takesKind splits the dialogs into those opened with a kind and those opened without one.
 * The one-argument DialogSpec constructor asserts against the first group.
 */
#include "core/filter/setting_dialog.h"

#include <QtGlobal>

namespace pentad::filter {

namespace {

// True for exactly the dialogs that have a DialogSpec constructor taking a kind type.
bool takesKind(SettingDialog dialog) {
    switch (dialog) {
    case SettingDialog::Sum:
    case SettingDialog::TypePattern:
    case SettingDialog::ValueChoice:
    case SettingDialog::GroupForm:
    case SettingDialog::PatternProduct:
    case SettingDialog::TwoPosition:
    case SettingDialog::KeepKill: return true;
    case SettingDialog::DigitSum:
    case SettingDialog::BankerDigits:
    case SettingDialog::Matching:
    case SettingDialog::FrontThree:
    case SettingDialog::Remainder: return false;
    }
    // Reached only for a value outside the enumerators.
    return false;
}

} // namespace

DialogSpec::DialogSpec(SettingDialog dialog) : dialog_(dialog) {
    // Q_ASSERT_X acts only in debug builds. In a release build the kind stays std::monostate, so
    // kind<T>() would throw std::bad_variant_access.
    Q_ASSERT_X(!takesKind(dialog), "DialogSpec", "this dialog is opened with a kind");
}

QString dialogClassName(SettingDialog dialog) {
    switch (dialog) {
    case SettingDialog::Sum: return QStringLiteral("TfrmSum");
    case SettingDialog::TypePattern: return QStringLiteral("TfrmJO");
    case SettingDialog::ValueChoice: return QStringLiteral("TfrmWX");
    case SettingDialog::DigitSum: return QStringLiteral("TfrmADSum");
    case SettingDialog::GroupForm: return QStringLiteral("TfrmSDZX");
    case SettingDialog::PatternProduct: return QStringLiteral("Tfrm012");
    case SettingDialog::TwoPosition: return QStringLiteral("TfrmMWC");
    case SettingDialog::BankerDigits: return QStringLiteral("TfrmDMSet");
    case SettingDialog::KeepKill: return QStringLiteral("TfrmLvChu");
    case SettingDialog::Matching: return QStringLiteral("TfrmPiPei");
    case SettingDialog::FrontThree: return QStringLiteral("TfrmLvP3");
    case SettingDialog::Remainder: return QStringLiteral("TfrmTSH");
    }
    // Gives an empty name for a value outside the enumerators.
    return {};
}

} // namespace pentad::filter
