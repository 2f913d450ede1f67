/*
 * Describes the group boxes of 过滤4 to 过滤7. Besides thin wrappers over Row, it builds rows whose
 * controls are more than a field and a dialog: five zone fields followed by count boxes, banker
 * rows, and the set fields of 邻孤传 and 复隔中. In each of those two families, one always-enabled row
 * holds the three set fields. The family's count, group and pattern rows name it through
 * classFamily, and the count rows name one of its fields through param.
 */
#include "core/filter/catalogue_rows.h"

// 过滤4: zones and position differences; 过滤5: three-way sizes and digit order; 过滤6:
// banker digits and two-codes; 过滤7: 邻孤传 and 复隔中 of the latest draws.
namespace pentad::filter {

using namespace rows;

namespace {

// `syntax` lets the rows of 二码 reuse this helper as Syntax::TwoCodeList.
Row valueList(const char* caption, const char* stem, Column c, ValueKind kind,
              Syntax syntax = Syntax::ValueList) {
    return Row(QString::fromUtf8(caption), QString::fromLatin1(stem), syntax)
        .field()
        .dialog(kind)
        .column(c);
}

// The zone fields are added before the count boxes, so they come first in the row's controls. A
// field name joins stem and zone: stem "Q5A" and zone 3 give "txtSQ5A3", with caption "3：" and
// value 3.
Row zoneRow(const char* stem, const std::array<const char*, 5>& zones) {
    const QString s = QString::fromLatin1(stem);
    Row row(QStringLiteral("区间分布"), s, Syntax::ZoneCount);
    for (int zone = 1; zone <= 5; ++zone) {
        ControlSpec field =
            control(QStringLiteral("txtS") + s + QString::number(zone), ControlRole::Zone,
                    QString::number(zone) + QStringLiteral("："), zone);
        // zones[zone - 1] is the default text, e.g. "45" for zone 3 of Q5A: two characters, within
        // maxLength 2.
        field.defaultText = QString::fromLatin1(zones[static_cast<std::size_t>(zone - 1)]);
        field.maxLength = 2;
        row.add(field);
    }
    return row.boxes(QStringLiteral("chkS") + s, range(0, 5));
}

Row countBoxes(const char* caption, const char* stem, Column c) {
    const QString s = QString::fromLatin1(stem);
    return Row(QString::fromUtf8(caption), s, Syntax::ChoiceBoxes)
        .boxes(QStringLiteral("chkS") + s, range(0, 5))
        .column(c);
}

// Stems run "DM1".."DM3" for the position rows and "DM4".."DM6" for the count rows, so box names
// such as "chkSDM4" stay distinct across the six rows.
Row bankerPositions(int row) {
    const QString s = QStringLiteral("DM") + QString::number(row);
    return Row(QStringLiteral("单码"), s, Syntax::BankerPositions)
        .field()
        .positionBoxes(QStringLiteral("chkS") + s);
}

Row bankerCount(int row) {
    const QString s = QStringLiteral("DM") + QString::number(row);
    return Row(QStringLiteral("数字"), s, Syntax::BankerCount)
        .field()
        .boxes(QStringLiteral("chkS") + s, range(0, 5));
}

// One set field: its control name, the label in front of it and its class.
struct SetField {
    const char* name;
    const char* label;
    int set; // the class in priority order
};

// The three set fields of a family with their generate button; the caption is the group's
// hint.
Row setFields(ClassFamily family, const QString& hint, const QString& generate,
              const QString& generateCaption, const std::array<SetField, 3>& fields) {
    // With the enable and tolerance boxes cleared, the row counts as always enabled, and
    // dependents() leaves its generate button out because there is no enable box.
    Row row(hint, {}, Syntax::ClassSets);
    row.enableBox({}).tolerance({}).button(generate, generateCaption).classFamily(family);
    // A field's value is its class in priority order, whatever its place in the layout: 邻孤传 lays
    // out 邻, 传, 孤 but ranks them 0, 2, 1.
    for (const SetField& f : fields)
        row.add(control(QString::fromLatin1(f.name), ControlRole::ClassSet,
                        QString::fromUtf8(f.label), f.set));
    return row;
}

// 邻号 .. 中号: param is the counted class in priority order.
Row classCount(const char* caption, const char* stem, ClassFamily family, int set) {
    // The set here must equal the value of the matching field in setFields; 传号, for example, uses
    // 2 in both.
    const QString s = QString::fromLatin1(stem);
    return Row(QString::fromUtf8(caption), s, Syntax::ClassCount)
        .boxes(QStringLiteral("chkS") + s, range(0, 5))
        .classFamily(family)
        .param(set);
}

Row classForm(const char* caption, const char* stem, Syntax syntax, DialogSpec dialog,
              ClassFamily family) {
    // Group and pattern forms of a family share this shape. The syntax picks ClassGroup or
    // ClassPattern, and the dialog supplies the matching form kind.
    return Row(QString::fromUtf8(caption), QString::fromLatin1(stem), syntax)
        .field()
        .dialog(dialog)
        .classFamily(family);
}

} // namespace

// clang-format off
std::vector<GroupBoxSpec> pagesFourToSeven() {
    std::vector<GroupBoxSpec> pages;
    // The three default layouts pair the digits differently: Q5A pairs consecutive digits, Q5B
    // pairs digits summing to 9, and Q5C pairs digits five apart.
    pages.push_back(group(19, QStringLiteral(" 5分区间 "), 4, {
        zoneRow("Q5A", {"01", "23", "45", "67", "89"}),
        zoneRow("Q5B", {"09", "18", "27", "36", "45"}),
        zoneRow("Q5C", {"05", "16", "27", "38", "49"}),
    }));
    // The four value lists each cover one neighbouring pair. 更多 is instead an entry list measured
    // as Positional::ChainedDifference through a two-position dialog.
    pages.push_back(group(2, QStringLiteral(" 位差 "), 4, {
        valueList("万-千", "WHC1", Column::Difference0, ValueKind::Difference0),
        valueList("千-百", "WHC2", Column::Difference1, ValueKind::Difference1),
        valueList("百-十", "WHC3", Column::Difference2, ValueKind::Difference2),
        valueList("十-个", "WHC4", Column::Difference3, ValueKind::Difference3),
        Row(QStringLiteral("更多"), QStringLiteral("WHCMore"), Syntax::EntryList)
            .field().dialog(TwoPositionKind::Difference).positional(Positional::ChainedDifference),
    }));
    // The three-way counts are tick boxes. 单选大中小 and 组选大中小 are both item-text rows with free
    // fields, but they use a pattern-product dialog and a group-form dialog respectively.
    pages.push_back(group(8, QStringLiteral(" 大中小 "), 5, {
        countBoxes("大数个数", "DZXD", Column::BigCount3),
        countBoxes("中数个数", "DZXZ", Column::MiddleCount3),
        countBoxes("小数个数", "DZXX", Column::SmallCount3),
        Row(QStringLiteral("单选大中小"), QStringLiteral("DanDZX"), Syntax::ItemText)
            .field(KeyRule::AnyKey).dialog(PatternProductKind::Size3).column(Column::Size3Pattern),
        Row(QStringLiteral("组选大中小"), QStringLiteral("ZDZX"), Syntax::ItemText)
            .field(KeyRule::AnyKey).dialog(GroupFormKind::Size3).column(Column::Size3Group),
    }));
    pages.push_back(group(20, QStringLiteral(" 号码顺序 "), 5, {
        valueList("最大码", "ZDM", Column::MaxDigit, ValueKind::MaxDigit),
        valueList("最小码", "ZXM", Column::MinDigit, ValueKind::MinDigit),
        Row(QStringLiteral("最大位"), QStringLiteral("ZDW"), Syntax::PositionBoxes)
            .positionBoxes(QStringLiteral("chkSZDW")).column(Column::MaxPositions),
        Row(QStringLiteral("最小位"), QStringLiteral("ZXW"), Syntax::PositionBoxes)
            .positionBoxes(QStringLiteral("chkSZXW")).column(Column::MinPositions),
    }));
    // The DistinctBankers row has no stem and no tolerance box. Its enable box chkSDMSet starts
    // ticked and is read by the banker rows. 更多数字 also has no tolerance box, and its field is
    // read-only.
    pages.push_back(group(16, QStringLiteral(" 胆码 "), 6, {
        bankerPositions(1), bankerPositions(2), bankerPositions(3),
        bankerCount(4), bankerCount(5), bankerCount(6),
        Row(QStringLiteral("更多数字"), QStringLiteral("MoreSZ"), Syntax::MoreDigits)
            .tolerance({}).field(KeyRule::ReadOnly).dialog(DialogSpec(SettingDialog::BankerDigits)),
        Row(QStringLiteral("相同胆码数字只计算一次(对所有胆码数字有效)"), {}, Syntax::DistinctBankers)
            .enableBox(QStringLiteral("chkSDMSet")).tolerance({}).tickedAtStart(),
    }));
    // The four positional two-codes evaluate as TwoCodeList; 组选二码 and 更多 have their own syntaxes.
    pages.push_back(group(12, QStringLiteral(" 二码 "), 6, {
        valueList("万千二码", "WQ2M", Column::TwoCode0, ValueKind::TwoCode0, Syntax::TwoCodeList),
        valueList("千百二码", "QB2M", Column::TwoCode1, ValueKind::TwoCode1, Syntax::TwoCodeList),
        valueList("百十二码", "BS2M", Column::TwoCode2, ValueKind::TwoCode2, Syntax::TwoCodeList),
        valueList("十个二码", "SG2M", Column::TwoCode3, ValueKind::TwoCode3, Syntax::TwoCodeList),
        Row(QStringLiteral("组选二码"), QStringLiteral("Z2M"), Syntax::GroupTwoCode).field().dialog(ValueKind::GroupTwoCode),
        Row(QStringLiteral("更多"), QStringLiteral("More2M"), Syntax::EntryList)
            .field().dialog(TwoPositionKind::TwoCode).positional(Positional::DigitString),
    }));
    pages.push_back(group(3, QStringLiteral(" 邻孤传 "), 7, {
        setFields(ClassFamily::Neighbour, QStringLiteral("使用邻孤传过滤前请先进行邻孤传设置："),
                  QStringLiteral("cmdSLGC"), QStringLiteral("生成邻孤传号码"),
                  {{{"txtSLCGLin", "邻号：", 0}, {"txtSLCGChuan", "传号：", 2}, {"txtSLCGGu", "孤号：", 1}}}),
        classCount("邻号", "LCGLin", ClassFamily::Neighbour, 0),
        classCount("传号", "LCGChuan", ClassFamily::Neighbour, 2),
        classCount("孤号", "LCGGu", ClassFamily::Neighbour, 1),
        classForm("组选邻孤传", "ZLGC", Syntax::ClassGroup, GroupFormKind::Neighbour, ClassFamily::Neighbour),
        classForm("单选邻孤传", "DLGC", Syntax::ClassPattern, PatternProductKind::Neighbour, ClassFamily::Neighbour),
    }));
    // 复隔中 ranks its fields in layout order 0, 1, 2, unlike 邻孤传.
    pages.push_back(group(15, QStringLiteral(" 复隔中 "), 7, {
        setFields(ClassFamily::Repeat, QStringLiteral("使用复隔中过滤前请先进行复隔中设置："),
                  QStringLiteral("cmdSFGZ"), QStringLiteral("生成复隔中号码"),
                  {{{"txtSFGZFu", "复号：", 0}, {"txtSFGZGe", "隔号：", 1}, {"txtSFGZZhong", "中号：", 2}}}),
        classCount("复号", "FGZFu", ClassFamily::Repeat, 0),
        classCount("隔号", "FGZGe", ClassFamily::Repeat, 1),
        classCount("中号", "FGZZhong", ClassFamily::Repeat, 2),
        classForm("组选复隔中", "ZFGZ", Syntax::ClassGroup, GroupFormKind::Repeat, ClassFamily::Repeat),
        classForm("单选复隔中", "DFGZ", Syntax::ClassPattern, PatternProductKind::Repeat, ClassFamily::Repeat),
    }));
    return pages;
}
// clang-format on

} // namespace pentad::filter
