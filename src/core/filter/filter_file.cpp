/*
 * Turns a FilterState into filter-file lines and back, and reads and writes those lines as GBK
 * files. filterFileLines writes only ticked boxes, so applyFilterFileLines unticks every box
 * before reading. Later lines go to applyLine by the control type their name contains, and each
 * line not applied exactly as written is collected for ignoredLinesText. openFilterFile applies
 * into a copy, so a rejected file leaves the caller's state as it was.
 */
#include "core/filter/filter_file.h"

#include "core/app/product.h"
#include "core/filter/catalogue.h"
#include "core/text/excerpt.h"
#include "core/text/gbk.h"
#include "core/text/line_file.h"

#include <algorithm>

namespace pentad::filter {

namespace {

const QString kTrue = QStringLiteral("True");

// The selected radio button of a pair: the first when it is, else the second.
QString radioLine(const FilterState& state, const ConditionSpec& row) {
    // The row's radio controls in catalogue order; when the first is not ticked, the line names
    // the last one.
    QStringList radios;
    for (const ControlSpec& c : row.controls)
        if (c.role == ControlRole::Radio)
            radios << c.name;
    return (state.checked(radios.front()) ? radios.front() : radios.back()) + QStringLiteral(":") +
           kTrue;
}

// Whether the line set what it says.
bool applyLine(FilterState& state, const QString& line) {
    // A colon at 0 (empty name) or none at all (-1) rejects the line.
    const qsizetype colon = line.indexOf(u':');
    if (colon <= 0 || line.size() > kMaxFilterValueLength + 64)
        return false;
    const QString name = line.left(colon);
    const QString value = line.mid(colon + 1);
    const Catalogue& catalogue = Catalogue::instance();
    const ControlSpec* control = catalogue.control(name);
    // The tests run in this order, so a name holding several of txt, chk, rdo and cmb is treated
    // by the first it contains.
    if (name.contains(QStringLiteral("txt"))) {
        // The cleaned pad text is stored even when characters were dropped; false then only
        // reports the loss.
        if (kPadFields.contains(name)) {
            const QString clean = cleanPadText(value);
            state.pads[static_cast<std::size_t>(kPadFields.indexOf(name))] = clean;
            return clean == value;
        }
        if (!control || control->kind() != ControlKind::Edit)
            return false;
        state.setText(name, value);
        return true;
    }
    if (name.contains(QStringLiteral("chk"))) {
        if (!control || control->kind() != ControlKind::CheckBox)
            return false;
        // The box is ticked whatever the value; a value other than True is still reported.
        state.setChecked(name, true);
        return value == kTrue;
    }
    if (name.contains(QStringLiteral("rdo"))) {
        if (!control || control->kind() != ControlKind::Radio)
            return false;
        // The value is not read: naming a radio selects it and clears its partner.
        selectRadio(state, name);
        return true;
    }
    if (name.contains(QStringLiteral("cmb"))) {
        bool ok = false;
        const int index = value.toInt(&ok);
        if (!control || control->kind() != ControlKind::Combo || !ok || index < 0 ||
            index >= control->items.size())
            return false;
        state.setIndex(name, index);
        return true;
    }
    return false;
}

} // namespace

QStringList filterFileLines(const FilterState& state) {
    QStringList lines{product::kTitle};
    for (std::size_t i = 0; i < 5; ++i)
        lines << kPadFields[static_cast<qsizetype>(i)] + QStringLiteral(":") + state.pads[i];
    // The radio pairs sit on panels of their own, so the file holds them after the pads.
    const auto& rows = Catalogue::instance().rows();
    for (const ConditionSpec* row : rows)
        if (row->syntax == Syntax::RadioPair)
            lines << radioLine(state, *row);
    // Unticked boxes are left out and radios were written above, but every field and combo is
    // written, even at its default.
    for (const ConditionSpec* row : rows)
        for (const ControlSpec& control : row->controls) {
            switch (control.kind()) {
            case ControlKind::CheckBox:
                if (state.checked(control.name))
                    lines << control.name + QStringLiteral(":") + kTrue;
                break;
            case ControlKind::Edit:
                lines << control.name + QStringLiteral(":") + state.text(control.name);
                break;
            case ControlKind::Combo:
                lines << control.name + QStringLiteral(":") +
                             QString::number(state.index(control.name));
                break;
            case ControlKind::Radio: break;
            }
        }
    return lines;
}

bool applyFilterFileLines(FilterState& state, const QStringList& lines, QStringList* ignored) {
    // The length test comes before any change, so a short file changes nothing.
    if (lines.size() < 6)
        return false;
    for (const ConditionSpec* row : Catalogue::instance().rows())
        for (const ControlSpec& control : row->controls)
            if (control.kind() == ControlKind::CheckBox)
                state.setChecked(control.name, false);
    const auto note = [ignored](const QString& line) {
        if (ignored)
            *ignored << line;
    };
    for (std::size_t i = 0; i < 5; ++i) {
        const QString& line = lines[static_cast<qsizetype>(i) + 1];
        const qsizetype colon = line.indexOf(u':');
        const QString value = colon < 0 ? QString() : line.mid(colon + 1);
        state.pads[i] = cleanPadText(value);
        if (colon < 0 || state.pads[i] != value)
            note(line);
    }
    for (qsizetype i = 6; i < lines.size(); ++i)
        if (!applyLine(state, lines[i]))
            note(lines[i]);
    // True even when every later line was ignored.
    return true;
}

bool saveFilterFile(const QString& path, const FilterState& state, QString* error) {
    return text::writeGbkLines(path, filterFileLines(state), error);
}

bool openFilterFile(const QString& path, FilterState& state, QString* error, QStringList* ignored) {
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    QString readError;
    const auto read = text::readGbkLines(path, &readError, kMaxFilterFileBytes);
    if (!read)
        return fail(readError);
    if (!read->valid)
        return fail(QStringLiteral("文件 %1 含有无法识别的字符，不是过滤条件文件。").arg(path));
    // A hand-written file often ends without a line end: its last line counts like any other.
    QStringList notApplied;
    // Applying to a copy keeps state unchanged on a short file; ignored is written only on
    // success.
    FilterState applied = state;
    if (!applyFilterFileLines(applied, read->lines, &notApplied))
        return fail(QStringLiteral("文件 %1 不足六行，不是过滤条件文件。").arg(path));
    state = std::move(applied);
    if (ignored)
        *ignored = notApplied;
    return true;
}

QString ignoredLinesText(const QStringList& ignored) {
    // With 25 ignored lines, 20 excerpts are shown, then a line counting the other 5; first()
    // needs a count no larger than the list, hence the min.
    constexpr qsizetype kShown = 20;
    QStringList shown;
    for (const QString& line : ignored.first(std::min(kShown, ignored.size())))
        shown << text::excerpt(line);
    if (ignored.size() > kShown)
        shown << QStringLiteral("……另有 %1 行").arg(ignored.size() - kShown);
    return QStringLiteral("已忽略 %1 行：\n").arg(ignored.size()) + shown.join(u'\n');
}

} // namespace pentad::filter
