/*
 * Fills the set fields of 过滤7 from the newest draws. Each generator first checks that there are
 * enough draws and otherwise returns only a shortage message. Otherwise it computes the class
 * sets, and fieldsOf pairs each catalogue control of the family with the text of the set that the
 * control's value indexes.
 */
#include "core/filter/set_generation.h"

#include "core/attributes/history_classes.h"
#include "core/filter/catalogue.h"

namespace pentad::filter {

namespace {

// The family's set fields in their order on the page, each with its class's digits.
GeneratedSets fieldsOf(ClassFamily family, const attr::ClassSets& sets) {
    GeneratedSets generated;
    // c.value indexes sets.sets, and the catalogue's control order gives the field order.
    for (const ControlSpec& c : Catalogue::instance().classSets(family).controls)
        generated.fields.emplace_back(c.name,
                                      attr::setText(sets.sets[static_cast<std::size_t>(c.value)]));
    return generated;
}

} // namespace

GeneratedSets generateNeighbourSets(const std::vector<attr::Digits>& newestDraws) {
    if (newestDraws.empty())
        return {{}, QStringLiteral("数据库中没有开奖号码，无法生成邻孤传号码。")};
    // Index 0 is the latest draw; generateRepeatSets also uses index 1, the draw before it.
    return fieldsOf(ClassFamily::Neighbour, attr::neighbourSets(newestDraws[0]));
}

GeneratedSets generateRepeatSets(const std::vector<attr::Digits>& newestDraws) {
    if (newestDraws.size() < 2)
        return {{}, QStringLiteral("数据库中的开奖号码不足两期，无法生成复隔中号码。")};
    return fieldsOf(ClassFamily::Repeat, attr::repeatSets(newestDraws[0], newestDraws[1]));
}

} // namespace pentad::filter
