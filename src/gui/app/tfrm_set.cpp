/*
 * Builds the settings dialog and carries values between its controls and the settings store. The
 * constructor lays out the controls, then fills them from a single readSettingsForm call;
 * cmdOK2Click gathers them back into a SettingsForm and hands it to writeSettingsForm. The
 * bet-file format controls are hidden but are still filled and written back. A stored value
 * therefore returns as it was read, except that it is held to the spin box's range and the line
 * edit's eight-character limit.
 */
#include "gui/app/tfrm_set.h"

#include "core/app/settings_form.h"
#include "gui/widgets/button_row.h"
#include "gui/widgets/prompt.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace pentad::gui {

namespace {

// A label of the hidden bet-file format row.
QLabel* hiddenLabel(const char* name, const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->hide();
    return label;
}

} // namespace

TfrmSet::TfrmSet(app::AppSettings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings) {
    setObjectName(QStringLiteral("TfrmSet"));
    setWindowTitle(QStringLiteral("软件设置"));
    auto* pages = new QTabWidget(this);
    auto* page = new QWidget(pages);
    pages->addTab(page, QStringLiteral("软件设置"));
    auto* group = new QGroupBox(QStringLiteral(" 设置 "), page);
    auto* grid = new QGridLayout(group);

    chkSaveGL_ = new QCheckBox(QStringLiteral("退出时自动保存过滤设置"), group);
    chkSaveGL_->setObjectName(QStringLiteral("chkSaveGL"));
    grid->addWidget(chkSaveGL_, 0, 0, 1, 2);
    // The bet-file formats are kept for the files of other versions; nothing here uses them.
    grid->addWidget(hiddenLabel("Label8", "投注文件保存格式 (注：对*.rtf格式有效)", group), 1, 0, 1,
                    2);
    grid->addWidget(hiddenLabel("Label9", "每行注数：", group), 2, 0);
    txtSFormat1_ = new QSpinBox(group);
    txtSFormat1_->setObjectName(QStringLiteral("txtSFormat1"));
    txtSFormat1_->setRange(app::kMinBetsPerLine, app::kMaxBetsPerLine);
    txtSFormat1_->hide();
    grid->addWidget(txtSFormat1_, 2, 1);
    grid->addWidget(hiddenLabel("Label10", "号码间隔：", group), 3, 0);
    txtSFormat2_ = new QLineEdit(group);
    txtSFormat2_->setObjectName(QStringLiteral("txtSFormat2"));
    txtSFormat2_->setMaxLength(8);
    txtSFormat2_->hide();
    grid->addWidget(txtSFormat2_, 3, 1);
    auto* pageColumn = new QVBoxLayout(page);
    pageColumn->addWidget(group);
    // makeAddressGroup fills sourceFields_, so it must run before the loop at the end of the
    // constructor sets their text; otherwise that loop would dereference null pointers.
    pageColumn->addWidget(makeAddressGroup(page));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    // The callback given to buttonRow runs cmdOK2Click.
    layout->addLayout(
        buttonRow(this, {"cmdOK2", QStringLiteral("保 存"), "cmdCancel2", QStringLiteral("取 消")},
                  [this] { cmdOK2Click(); }));
    // SetFixedSize pins the dialog to its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const app::SettingsForm form = app::readSettingsForm(settings_);
    chkSaveGL_->setChecked(form.autoSaveFilter);
    // QSpinBox::setValue clamps to the range set above. A stored count outside
    // kMinBetsPerLine..kMaxBetsPerLine comes back as the nearer bound and is saved that way.
    txtSFormat1_->setValue(form.betsPerLine);
    // QLineEdit::setText cuts the text to the eight-character maxLength set above.
    txtSFormat2_->setText(form.separator);
    for (std::size_t i = 0; i < sourceFields_.size(); ++i)
        sourceFields_[i]->setText(form.sourceAddresses[i]);
}

// Adds one labelled row per draw source, in kDrawSources order, and names each field from
// kFieldNames at the same index. The static_assert keeps the two lists the same length.
QWidget* TfrmSet::makeAddressGroup(QWidget* parent) {
    static constexpr const char* kFieldNames[] = {"txtServer1", "txtServer2", "txtTextFeed"};
    static_assert(std::size(kFieldNames) == std::size(app::kDrawSources));
    auto* group = new QGroupBox(QStringLiteral(" 数据下载地址 "), parent);
    auto* grid = new QGridLayout(group);
    for (std::size_t i = 0; i < sourceFields_.size(); ++i) {
        const int row = static_cast<int>(i);
        grid->addWidget(
            new QLabel(app::sourceCaption(app::kDrawSources[i]) + QStringLiteral("："), group), row,
            0);
        sourceFields_[i] = new QLineEdit(group);
        sourceFields_[i]->setObjectName(QString::fromLatin1(kFieldNames[i]));
        sourceFields_[i]->setMinimumWidth(320);
        grid->addWidget(sourceFields_[i], row, 1);
    }
    auto* note = new QLabel(
        QStringLiteral("地址以 http:// 或 https:// 开头；留空的地址停用该数据源。"), group);
    note->setObjectName(QStringLiteral("labDownNote"));
    note->setWordWrap(true);
    // The note goes on the row after the last field and spans both columns.
    grid->addWidget(note, static_cast<int>(sourceFields_.size()), 0, 1, 2);
    return group;
}

void TfrmSet::cmdOK2Click() {
    // The aggregate fills the SettingsForm fields in declaration order; the addresses start empty
    // and are filled below.
    app::SettingsForm form{
        chkSaveGL_->isChecked(), txtSFormat1_->value(), txtSFormat2_->text(), {}};
    for (std::size_t i = 0; i < sourceFields_.size(); ++i)
        form.sourceAddresses[i] = sourceFields_[i]->text().trimmed();
    QString error;
    // On failure the dialog stays open with the edits intact, saved is not emitted, and the error
    // text from writeSettingsForm is shown.
    if (!app::writeSettingsForm(settings_, form, &error)) {
        Prompt::info(this, QStringLiteral("无法保存设置：") + error);
        return;
    }
    // saved is emitted before accept closes the dialog.
    Q_EMIT saved();
    accept();
}

} // namespace pentad::gui
