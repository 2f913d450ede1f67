/*
 * Supplies the choice lists and state of several filter setting dialogs. ChoiceListModel ticks
 * items against a comma-separated field and writes the ticked ones back. valueChoices and
 * groupChoices generate the item texts for each kind, with captions for the dialog titles.
 * PatternProductModel expands per-position sign ticks into every combination and keeps the results
 * as a comma-separated item list.
 */
#include "core/dialogs/choice_models.h"

#include "core/attributes/count_tables.h"
#include "core/dialogs/entry_dialog_model.h"

namespace pentad::dialogs {

namespace {

// Lists the values the count table offers, as decimal texts in the order offeredValues gives.
QStringList offered(attr::Counted c) {
    QStringList values;
    for (int v : attr::offeredValues(attr::countTable(c)))
        values << QString::number(v);
    return values;
}

// Two digits, zero-padded, so 7 gives "07".
QString code(int v) {
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

} // namespace

void ChoiceListModel::open(const QString& fieldText) {
    // Wrapping in commas matches whole items only: the field "1,12" ticks item "12" but not "2",
    // since ",2," is absent from ",1,12,". Items missing from the field are unticked, and field
    // values that match no item are ignored.
    const QString field = u',' + fieldText + u',';
    for (qsizetype i = 0; i < items_.size(); ++i)
        checked_[static_cast<std::size_t>(i)] = field.contains(u',' + items_[i] + u',');
}

QString ChoiceListModel::fieldText() const {
    QStringList ticked;
    for (qsizetype i = 0; i < items_.size(); ++i)
        if (checked_[static_cast<std::size_t>(i)])
            ticked << items_[i];
    // Ticked items come out in list order, not field order; with nothing ticked the text is empty.
    return ticked.join(u',');
}

void ChoiceListModel::setChecked(int i, bool on) {
    // Indices outside the list are ignored.
    if (i >= 0 && i < static_cast<int>(checked_.size()))
        checked_[static_cast<std::size_t>(i)] = on;
}

void ChoiceListModel::checkAll() {
    std::fill(checked_.begin(), checked_.end(), true);
}

void ChoiceListModel::invert() {
    // Flips every flag, so ticked and unticked items swap.
    checked_.flip();
}

void ChoiceListModel::clear() {
    std::fill(checked_.begin(), checked_.end(), false);
}

QStringList valueChoices(filter::ValueKind kind) {
    using attr::Counted;
    using filter::ValueKind;
    switch (kind) {
    case ValueKind::TwoCode0:
    case ValueKind::TwoCode1:
    case ValueKind::TwoCode2:
    case ValueKind::TwoCode3: {
        QStringList codes;
        // All 100 ordered pairs, "00" to "99".
        for (int v = 0; v < 100; ++v)
            codes << code(v);
        return codes;
    }
    case ValueKind::GroupTwoCode: {
        QStringList codes;
        // b starts at a, so each unordered pair appears once with the smaller digit first: 55
        // codes, including "12" but not "21".
        for (int a = 0; a < 10; ++a)
            for (int b = a; b < 10; ++b)
                codes << code(a * 10 + b);
        return codes;
    }
    case ValueKind::AdjacentKinds: return numberTexts(1, 4);
    case ValueKind::MaxAdjacent:
    case ValueKind::MinAdjacent:
    case ValueKind::MaxDigit:
    case ValueKind::MinDigit:
    case ValueKind::Difference0:
    case ValueKind::Difference1:
    case ValueKind::Difference2:
    case ValueKind::Difference3: return numberTexts(0, 9);
    case ValueKind::Ac: return numberTexts(1, 9);
    case ValueKind::PrimeSum: return offered(Counted::PrimeSum);
    case ValueKind::CompositeSum: return offered(Counted::CompositeSum);
    case ValueKind::WeightedSum:
    case ValueKind::ReverseWeightedSum: return numberTexts(0, 135);
    case ValueKind::RouteSum0: return offered(Counted::Route0Sum);
    case ValueKind::RouteSum1: return offered(Counted::Route1Sum);
    case ValueKind::RouteSum2: return offered(Counted::Route2Sum);
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

QString valueChoicesCaption(filter::ValueKind kind) {
    using filter::ValueKind;
    switch (kind) {
    case ValueKind::TwoCode0: return QStringLiteral("万千二码设定");
    case ValueKind::TwoCode1: return QStringLiteral("千百二码设定");
    case ValueKind::TwoCode2: return QStringLiteral("百十二码设定");
    case ValueKind::TwoCode3: return QStringLiteral("十个二码设定");
    case ValueKind::GroupTwoCode: return QStringLiteral("组选二码设定");
    case ValueKind::AdjacentKinds: return QStringLiteral("邻位距数目设定");
    case ValueKind::MaxAdjacent: return QStringLiteral("最大邻位距设定");
    case ValueKind::MinAdjacent: return QStringLiteral("最小邻位距设定");
    case ValueKind::Ac: return QStringLiteral("AC 设定");
    case ValueKind::PrimeSum: return QStringLiteral("质数和设定");
    case ValueKind::CompositeSum: return QStringLiteral("合数和设定");
    case ValueKind::WeightedSum: return QStringLiteral("位积和设定");
    case ValueKind::ReverseWeightedSum: return QStringLiteral("反位积和设定");
    case ValueKind::RouteSum0: return QStringLiteral("0路数和设定");
    case ValueKind::RouteSum1: return QStringLiteral("1路数和设定");
    case ValueKind::RouteSum2: return QStringLiteral("2路数和设定");
    case ValueKind::MaxDigit: return QStringLiteral("最大码设定");
    case ValueKind::MinDigit: return QStringLiteral("最小码设定");
    case ValueKind::Difference0: return QStringLiteral("万-千设定");
    case ValueKind::Difference1: return QStringLiteral("千-百设定");
    case ValueKind::Difference2: return QStringLiteral("百-十设定");
    case ValueKind::Difference3: return QStringLiteral("十-个设定");
    }
    return {};
}

QStringList groupChoices(filter::GroupFormKind kind) {
    using filter::GroupFormKind;
    const auto symbolsOf = [](GroupFormKind k) -> std::array<QString, 3> {
        switch (k) {
        case GroupFormKind::Size3:
            return {QStringLiteral("小"), QStringLiteral("中"), QStringLiteral("大")};
        // Route forms show the counts separated by colons with no trailing sign, as in "1:3:1".
        case GroupFormKind::Route: return {QStringLiteral(":"), QStringLiteral(":"), QString()};
        case GroupFormKind::Neighbour:
            return {QStringLiteral("邻"), QStringLiteral("孤"), QStringLiteral("传")};
        case GroupFormKind::Repeat:
            return {QStringLiteral("复"), QStringLiteral("隔"), QStringLiteral("中")};
        }
        return {};
    };
    const std::array<QString, 3> s = symbolsOf(kind);
    QStringList items;
    // Every split of five positions into the three counts a, b and 5 − a − b, 21 in all, ordered
    // by rising a and then b: for Size3 the first is "0小0中5大" and the second "0小1中4大".
    for (int a = 0; a <= 5; ++a)
        for (int b = 0; b <= 5 - a; ++b)
            items << QString::number(a) + s[0] + QString::number(b) + s[1] +
                         QString::number(5 - a - b) + s[2];
    return items;
}

QString groupChoicesCaption(filter::GroupFormKind kind) {
    using filter::GroupFormKind;
    switch (kind) {
    case GroupFormKind::Size3: return QStringLiteral("组大中小类型设定");
    case GroupFormKind::Route: return QStringLiteral("组012路类型设定");
    case GroupFormKind::Neighbour: return QStringLiteral("组邻孤传类型设定");
    case GroupFormKind::Repeat: return QStringLiteral("组复隔中类型设定");
    }
    return {};
}

// signs_ fixes which sign each tick column stands for; for Size3 it lists 大 first, unlike
// groupChoices.
PatternProductModel::PatternProductModel(filter::PatternProductKind kind) {
    using filter::PatternProductKind;
    switch (kind) {
    case PatternProductKind::Size3:
        signs_ = {QStringLiteral("大"), QStringLiteral("中"), QStringLiteral("小")};
        break;
    case PatternProductKind::Neighbour:
        signs_ = {QStringLiteral("邻"), QStringLiteral("孤"), QStringLiteral("传")};
        break;
    case PatternProductKind::Repeat:
        signs_ = {QStringLiteral("复"), QStringLiteral("隔"), QStringLiteral("中")};
        break;
    }
}

QString PatternProductModel::caption(filter::PatternProductKind kind) {
    using filter::PatternProductKind;
    switch (kind) {
    case PatternProductKind::Size3: return QStringLiteral("单选大中小类型设定");
    case PatternProductKind::Neighbour: return QStringLiteral("单选邻传孤类型设定");
    case PatternProductKind::Repeat: return QStringLiteral("单选复隔中类型设定");
    }
    return {};
}

void PatternProductModel::open(const QString& fieldText) {
    // An empty field gives no items, since splitting it would give one empty item.
    items_ = fieldText.isEmpty() ? QStringList() : fieldText.split(u',');
}

void PatternProductModel::setTicked(int position, int sign, bool on) {
    // ticked_ is a 5 × 3 grid of position by sign; other indices are ignored.
    if (position >= 0 && position < 5 && sign >= 0 && sign < 3)
        ticked_[static_cast<std::size_t>(position)][static_cast<std::size_t>(sign)] = on;
}

QString PatternProductModel::add() {
    std::array<QStringList, 5> choices;
    // Each position needs at least one ticked sign, or the whole add is refused and the items stay
    // unchanged.
    for (std::size_t p = 0; p < 5; ++p) {
        for (std::size_t s = 0; s < 3; ++s)
            if (ticked_[p][s])
                choices[p] << signs_[s];
        if (choices[p].isEmpty())
            return QStringLiteral("请正确的设置组合的数据。");
    }
    // Builds the product position by position, with the first position varying slowest: 大 and 小 at
    // position 0 and only 中 elsewhere give "大中中中中" then "小中中中中"; ticking everything gives 3⁵ = 243
    // combinations.
    QStringList combinations{QString()};
    for (const QStringList& signs : choices) {
        QStringList longer;
        for (const QString& head : combinations)
            for (const QString& sign : signs)
                longer << head + sign;
        combinations = longer;
    }
    // Combinations already listed are skipped, and the ticks are not cleared.
    for (const QString& c : combinations)
        if (!items_.contains(c))
            items_ << c;
    return {};
}

void PatternProductModel::removeItem(int index) {
    if (index >= 0 && index < items_.size())
        items_.removeAt(index);
}

} // namespace pentad::dialogs
