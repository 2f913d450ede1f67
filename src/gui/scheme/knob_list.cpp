/*
 * Lists a scheme's tuning knobs as flat rows of a three-column tree: kind, condition and current
 * setting, with a tick in the first column. setKnobs rebuilds every row from a TuningSpace,
 * carrying a tick over from a row with the same kind text and name, and otherwise using
 * defaultKnobChoice. choice reads the ticks back in row order, which is the order of
 * space.knobs().
 */
#include "gui/scheme/knob_list.h"

#include <QHeaderView>
#include <QMap>

namespace pentad::gui {

namespace {

QString kindText(lab::KnobKind kind) {
    switch (kind) {
    case lab::KnobKind::Tolerance: return QStringLiteral("容错");
    case lab::KnobKind::Vote: return QStringLiteral("容错总数");
    case lab::KnobKind::Values: return QStringLiteral("数值");
    }
    // Reached only for a value outside the three enumerators; the kind column is then empty.
    return {};
}

} // namespace

KnobList::KnobList(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("lstTuneKnobs"));
    setRootIsDecorated(false);
    setColumnCount(3);
    setHeaderLabels({QStringLiteral("调整"), QStringLiteral("条件"), QStringLiteral("现在的设置")});
    header()->setStretchLastSection(true);
    // The widest kind text plus room for the check box.
    setColumnWidth(0, fontMetrics().horizontalAdvance(QStringLiteral("容错总数")) + 40);
    setColumnWidth(1, fontMetrics().horizontalAdvance(QStringLiteral("除N余数 C07:0,1,2,3,4")));
}

void KnobList::setKnobs(const lab::TuningSpace& space) {
    QMap<QString, Qt::CheckState> ticks;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = topLevelItem(i);
        // The kind text and name are joined with a unit separator, so "ab" with "c" and "a" with
        // "bc" give different keys.
        ticks.insert(item->text(0) + u'\x1f' + item->text(1), item->checkState(0));
    }
    clear();
    // defaults is indexed in parallel with space.knobs(), one flag per knob.
    const std::vector<bool> defaults = lab::defaultKnobChoice(space);
    for (std::size_t k = 0; k < space.knobs().size(); ++k) {
        const lab::Knob& knob = space.knobs()[k];
        auto* item = new QTreeWidgetItem(this, {kindText(knob.kind), knob.name, knob.setting});
        item->setToolTip(2, knob.setting);
        // An old tick wins over the default; a knob new to the list gets its default.
        item->setCheckState(0, ticks.value(item->text(0) + u'\x1f' + item->text(1),
                                           defaults[k] ? Qt::Checked : Qt::Unchecked));
    }
}

std::vector<bool> KnobList::choice() const {
    std::vector<bool> ticked;
    for (int i = 0; i < topLevelItemCount(); ++i)
        ticked.push_back(topLevelItem(i)->checkState(0) == Qt::Checked);
    return ticked;
}

} // namespace pentad::gui
