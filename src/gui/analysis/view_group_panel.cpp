/*
 * Builds the common frame of chart panels. One QButtonGroup, owned by the panel, holds every view
 * radio with its view code as the id, so viewCodes and checkedView only read the group.
 * makeViewRadio both adds a radio to the group and wires its click to buildView. frame lays out
 * the view and the settings column on the panel itself, so a subclass calls it once.
 */
#include "gui/analysis/view_group_panel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace pentad::gui {

namespace {

// Width in pixels of the right-hand column; the view is added with stretch 1 and takes the rest.
constexpr int kSettingsColumnWidth = 172;

} // namespace

ViewGroupPanel::ViewGroupPanel(PanelContext& context, QWidget* parent)
    : Panel(context, parent), views_(new QButtonGroup(this)) {}

// The group lists buttons in the order they were added; the sort returns ascending codes, so
// radios added as 10, 6, 8 report 6, 8, 10.
std::vector<int> ViewGroupPanel::viewCodes() const {
    std::vector<int> codes;
    for (QAbstractButton* radio : views_->buttons())
        codes.push_back(views_->id(radio));
    std::sort(codes.begin(), codes.end());
    return codes;
}

std::optional<int> ViewGroupPanel::checkedView() const {
    // QButtonGroup::checkedId gives -1 when no radio is checked, which becomes an empty result.
    const int checked = views_->checkedId();
    return checked < 0 ? std::nullopt : std::optional<int>(checked);
}

QRadioButton* ViewGroupPanel::makeViewRadio(const ViewRadio& radio, QWidget* parent) {
    auto* button = new QRadioButton(QString::fromUtf8(radio.caption), parent);
    button->setObjectName(QString::fromLatin1(radio.name));
    views_->addButton(button, radio.code);
    connect(button, &QRadioButton::clicked, this, [this, code = radio.code] { buildView(code); });
    return button;
}

QVBoxLayout* ViewGroupPanel::frame(QWidget* view) {
    auto* column = new QWidget(this);
    column->setFixedWidth(kSettingsColumnWidth);
    auto* settings = new QVBoxLayout(column);
    settings->setContentsMargins(0, 0, 0, 0);
    // Passing `this` installs the layout on the panel, and a widget takes only one layout, so
    // frame is meant for a single call.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(view, 1);
    layout->addWidget(column);
    return settings;
}

} // namespace pentad::gui
