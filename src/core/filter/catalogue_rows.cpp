/*
 * Builds catalogue rows with a fluent builder. Free helpers make single control specs, number
 * combos and integer lists, and Row collects a ConditionSpec and its controls through chained
 * calls that each return the same Row. Control names come from the row's stem with fixed prefixes.
 * Converting a Row to ConditionSpec lays the controls out in a fixed order: enable box, tolerance
 * box, value field, then the extras in the order they were added. group wraps finished rows in a
 * GroupBoxSpec whose name carries its number.
 */
#include "core/filter/catalogue_rows.h"

#include <algorithm>

namespace pentad::filter::rows {

namespace {
const QString kDialogButtonCaption = QStringLiteral("设置");
}

ControlSpec control(const QString& name, ControlRole role, const QString& caption, int value) {
    ControlSpec c;
    c.name = name;
    c.role = role;
    c.caption = caption;
    c.value = value;
    return c;
}

ControlSpec numberCombo(const QString& name, ControlRole role, const std::vector<int>& values,
                        int selected) {
    ControlSpec c = control(name, role);
    for (int v : values)
        c.items << QString::number(v);
    const auto it = std::find(values.begin(), values.end(), selected);
    // A selected value that is not in the list falls back to the first item. For example, values
    // {3,5,8} with selected 5 give index 1, and selected 4 gives index 0.
    c.defaultIndex = it == values.end() ? 0 : static_cast<int>(it - values.begin());
    return c;
}

// The end is inclusive when a step lands on it: range(0,10,5) gives {0,5,10}. from > to gives an
// empty list. The step must be positive, or the loop never passes `to`.
std::vector<int> range(int from, int to, int step) {
    std::vector<int> values;
    for (int v = from; v <= to; v += step)
        values.push_back(v);
    return values;
}

std::vector<int> joined(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The stem is kept so that field, dialog and radios can name their controls later. For example,
// stem "Sum" gives chkSSum and chkSSumWrong.
Row::Row(const QString& caption, const QString& stem, Syntax syntax) : stem_(stem) {
    spec_.caption = caption;
    spec_.syntax = syntax;
    spec_.enableBox = QStringLiteral("chkS") + stem;
    // The tolerance name is fixed here from the default enable name, so a later enableBox call
    // does not rename it.
    spec_.toleranceBox = spec_.enableBox + QStringLiteral("Wrong");
}

// An empty name stops the conversion from emitting a tolerance control.
Row& Row::tolerance(const QString& name) {
    spec_.toleranceBox = name;
    return *this;
}

// An empty name makes the conversion emit neither an enable nor a tolerance control, and the
// compiler then skips the row entirely.
Row& Row::enableBox(const QString& name) {
    spec_.enableBox = name;
    return *this;
}

Row& Row::tickedAtStart() {
    enableTicked_ = true;
    return *this;
}

// Each call rebuilds field_, so the last call's key rule wins. The control gets an empty caption
// and value 0.
Row& Row::field(KeyRule keys) {
    spec_.valueField = QStringLiteral("txtS") + stem_;
    field_ = control(spec_.valueField, ControlRole::Value);
    field_->keys = keys;
    return *this;
}

// dialog and button both write spec_.button, so whichever is called last decides the button.
Row& Row::dialog(DialogSpec dialog) {
    spec_.button = QStringLiteral("cmdS") + stem_;
    spec_.buttonCaption = kDialogButtonCaption;
    spec_.dialog = dialog;
    return *this;
}

Row& Row::button(const QString& name, const QString& caption) {
    spec_.button = name;
    spec_.buttonCaption = caption;
    return *this;
}

Row& Row::boxes(const QString& prefix, const std::vector<int>& values) {
    for (int v : values)
        extras_.push_back(
            control(prefix + QString::number(v), ControlRole::Choice, QString::number(v), v));
    return *this;
}

Row& Row::namedBoxes(const QString& prefix, const std::vector<std::pair<int, QString>>& values) {
    for (const auto& [v, caption] : values)
        extras_.push_back(control(prefix + QString::number(v), ControlRole::Choice, caption, v));
    return *this;
}

Row& Row::positionBoxes(const QString& prefix) {
    return namedBoxes(prefix, {{1, QStringLiteral("万")},
                               {2, QStringLiteral("千")},
                               {3, QStringLiteral("百")},
                               {4, QStringLiteral("十")},
                               {5, QStringLiteral("个")}});
}

// The first radio starts checked. firstClass 0 gives the classes 0 and 1, and firstClass 1 gives 1
// and 0.
Row& Row::radios(const QString& first, const QString& second, int firstClass) {
    ControlSpec one = control(QStringLiteral("rdoS") + stem_ + QStringLiteral("1"),
                              ControlRole::Radio, first, firstClass);
    one.defaultChecked = true;
    extras_.push_back(one);
    extras_.push_back(control(QStringLiteral("rdoS") + stem_ + QStringLiteral("2"),
                              ControlRole::Radio, second, 1 - firstClass));
    return *this;
}

Row& Row::add(ControlSpec c) {
    extras_.push_back(std::move(c));
    return *this;
}

// This also overwrites any earlier param(), and a later param() overwrites it in turn.
Row& Row::positional(Positional p, int param) {
    spec_.positional = p;
    spec_.param = param;
    return *this;
}

Row& Row::pattern(attr::PatternFamily k) {
    spec_.pattern = k;
    return *this;
}

Row& Row::column(Column c) {
    spec_.column = c;
    return *this;
}

Row& Row::relation(Relation r) {
    spec_.relation = r;
    return *this;
}

Row& Row::classFamily(ClassFamily f) {
    spec_.classFamily = f;
    return *this;
}

Row& Row::param(int p) {
    spec_.param = p;
    return *this;
}

Row::operator ConditionSpec() const {
    // spec_ is copied, so the Row stays unchanged and can be converted more than once.
    ConditionSpec c = spec_;
    if (!c.enableBox.isEmpty()) {
        c.controls.push_back(control(c.enableBox, ControlRole::Enable, c.caption));
        // back() is the enable control just pushed.
        c.controls.back().defaultChecked = enableTicked_;
        // A tolerance control is emitted only alongside an enable control.
        if (!c.toleranceBox.isEmpty())
            c.controls.push_back(
                control(c.toleranceBox, ControlRole::Tolerance, QStringLiteral("容错")));
    }
    if (field_)
        c.controls.push_back(*field_);
    c.controls.insert(c.controls.end(), extras_.begin(), extras_.end());
    return c;
}

GroupBoxSpec group(int number, const QString& caption, int page, std::vector<ConditionSpec> rows) {
    // The name is "RzGroupBox" followed by the number, so 7 gives RzGroupBox7.
    return {QStringLiteral("RzGroupBox") + QString::number(number), caption, page, std::move(rows)};
}

} // namespace pentad::filter::rows
