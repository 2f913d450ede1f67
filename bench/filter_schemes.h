/*
 * Builds the filter states the benchmarks share. stateOf turns a list of control names and values
 * into a state laid over the defaults. realisticScheme is one such list. fourSchemes returns that
 * scheme next to three others, the last being a copy of it with ten boxes cleared. Every function
 * returns a new state by value, so a caller can change its copy without touching other benchmarks.
 */
#pragma once

// The filter schemes the benchmarks share.

#include "core/filter/filter_state.h"

#include <QString>

#include <utility>
#include <vector>

namespace bench {

// The first three letters of a name choose how its value is applied, and every setting lands on a
// fresh default state. Names are read as Latin-1, while text values are read as UTF-8 so the
// Chinese entries survive intact.
inline pentad::filter::FilterState
stateOf(const std::vector<std::pair<const char*, const char*>>& settings) {
    pentad::filter::FilterState s = pentad::filter::defaultFilterState();
    // Settings are applied in list order, so a name given twice keeps its last value.
    for (const auto& [name, value] : settings) {
        const QString n = QString::fromLatin1(name);
        // "txt" names take the value as text. "cmb" names take it as a combo index: "10" selects
        // the item at index 10, not an item showing 10, and a non-numeric value becomes index 0.
        // Any other name is only ticked and its value is ignored, which is why the chk entries
        // carry an empty string. A box can be ticked through stateOf but never cleared.
        if (n.startsWith(QStringLiteral("txt")))
            s.setText(n, QString::fromUtf8(value));
        else if (n.startsWith(QStringLiteral("cmb")))
            s.setIndex(n, QString::fromLatin1(value).toInt());
        else
            s.setChecked(n, true);
    }
    // Controls not named in the list keep their defaults.
    return s;
}

// About thirty conditions over the pages, eight of them tolerant, with the vote.
// clang-format off
inline pentad::filter::FilterState realisticScheme() {
    // Sets about thirty rows across the pages with the vote switched on. cmbSTotalWrong is index 2
    // and cmbSTotalWrongMin is index 0. The chk...Wrong entries here are the boxes fourSchemes
    // unticks to build its strict copy.
    return stateOf({
        {"chkSSum", ""}, {"txtSSum", "54321|15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30;"},
        {"chkSHeWei", ""}, {"chkSHeWeiWrong", ""}, {"txtSHeWei", "54321|0,1,2,3,5,6,7,8;"},
        {"chkSJOShu", ""}, {"txtSJOShu", "54321|1,2,3,4;"},
        {"chkSDXShu", ""}, {"txtSDXShu", "54321|1,2,3,4;"},
        {"chkSZhiShu", ""}, {"chkSZhiShuWrong", ""}, {"txtSZhiShu", "54321|1,2,3;"},
        {"chkSKuaDu", ""}, {"txtSKuaDu", "54321|5,6,7,8,9;"},
        {"chkSTMJS", ""}, {"chkSTMJSWrong", ""}, {"txtSTMJS", "543|0,1,3,4,5,6,7,8,9,10,11,12,13,14,15;"},
        {"chkSC3H", ""}, {"txtSC3H", "54321|2,3,4,5,6,7,8;"},
        {"chkSAC", ""}, {"txtSAC", "3,4,5,6,7,8,9"},
        {"chkSWJH", ""}, {"chkSWJHWrong", ""}, {"txtSWJH", "40,41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,56,57,58,59,60"},
        {"chkSZDM", ""}, {"txtSZDM", "5,6,7,8,9"},
        {"chkSZXM", ""}, {"txtSZXM", "0,1,2,3,4"},
        {"chkSWHC1", ""}, {"chkSWHC1Wrong", ""}, {"txtSWHC1", "0,1,2,3,4,5,6"},
        {"chkSTMHS", ""}, {"txtSTMHS", "0,4,6,8,9,10,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30"},
        {"chkS0Sum", ""}, {"txtS0Sum", "0,3,6,9,12,15,18"},
        {"chkSZDLWJ", ""}, {"txtSZDLWJ", "3,4,5,6,7,8,9"},
        {"chkSLJJS", ""}, {"txtSLJJS", "2,3,4"},
        {"chkSWQ2M", ""}, {"chkSWQ2MWrong", ""}, {"txtSWQ2M", "00,01,02,03,04,05,06,07,08,09,10,11,12,13,14,15"},
        {"chkSSum012", ""}, {"chkSSum0120", ""}, {"chkSSum0121", ""},
        {"chkS0120", ""}, {"chkS01201", ""}, {"chkS01202", ""}, {"chkS01203", ""},
        {"chkSLian", ""}, {"chkSLian0", ""}, {"chkSLian2", ""}, {"chkSLian3", ""},
        {"chkSTong", ""}, {"chkSTongWrong", ""}, {"chkSTong0", ""}, {"chkSTong2", ""},
        {"chkSDZXD", ""}, {"chkSDZXD0", ""}, {"chkSDZXD1", ""}, {"chkSDZXD2", ""},
        {"chkSHWDZX", ""}, {"chkSHWDZX1", ""}, {"chkSHWDZX2", ""}, {"chkSHWDZX3", ""},
        {"chkSLianZu", ""}, {"chkSLianZu0", ""}, {"chkSLianZu1", ""},
        {"chkSSumJO", ""}, {"chkSSumJOWrong", ""},
        {"chkSHistory", ""}, {"cmbSHistory", "10"},
        {"chkSCLSZu", ""}, {"cmbSCLSZu", "7"},
        {"chkSCLSD3", ""}, {"cmbSCLSD3", "3"},
        {"chkSCLSWQ", ""}, {"chkSCLSWQWrong", ""}, {"cmbSCLSWQ", "0"},
        {"chkSTotalWrong", ""}, {"cmbSTotalWrongMin", "0"}, {"cmbSTotalWrong", "2"},
    });
}

// Four schemes a player might hold side by side: the realistic one, one of sums and classes
// under a narrower vote, one of tolerant entry lists and history rows, and the realistic one
// without its tolerances.
inline std::vector<pentad::filter::FilterState> fourSchemes() {
    // strict starts as a full realistic scheme, and only the ten boxes listed below are unticked,
    // each with setChecked(false), which stateOf cannot do. Every value and combo index stays as
    // in realisticScheme.
    pentad::filter::FilterState strict = realisticScheme();
    for (const char* tolerance : {"chkSHeWeiWrong", "chkSZhiShuWrong", "chkSTMJSWrong", "chkSWJHWrong",
                                  "chkSWHC1Wrong", "chkSWQ2MWrong", "chkSTongWrong", "chkSSumJOWrong",
                                  "chkSCLSWQWrong", "chkSTotalWrong"})
        strict.setChecked(QString::fromLatin1(tolerance), false);
    // The order is realistic, then the sums-and-classes scheme with cmbSTotalWrong at index 0,
    // then the entry-list-and-history scheme, then strict. A caller that reads schemes by position
    // depends on this order.
    return {
        realisticScheme(),
        stateOf({
            {"chkSSum", ""}, {"chkSSumWrong", ""}, {"txtSSum", "54321|18,19,20,21,22,23,24,25,26,27;"},
            {"chkSKuaDu", ""}, {"txtSKuaDu", "54321|4,5,6,7,8,9;"},
            {"chkSJOShu", ""}, {"chkSJOShuWrong", ""}, {"txtSJOShu", "54321|1,2,3,4;"},
            {"chkSDXShu", ""}, {"chkSDXShuWrong", ""}, {"txtSDXShu", "54321|1,2,3,4;"},
            {"chkSAC", ""}, {"txtSAC", "4,5,6,7,8,9"},
            {"chkSHistory", ""}, {"cmbSHistory", "20"},
            {"chkSTotalWrong", ""}, {"cmbSTotalWrongMin", "0"}, {"cmbSTotalWrong", "0"},
        }),
        stateOf({
            {"chkSHeWei", ""}, {"chkSHeWeiWrong", ""}, {"txtSHeWei", "54321|0,1,2,3,4,5,6,7;"},
            {"chkSCNY", ""}, {"txtSCNY", "C07:0,1,2,3,4-W;C09:0,1,2,3,4,5-W;C11:0,1,2,3,4,5,6,7-W;C13:1,2,3,4,5,6,7,8,9;"},
            {"chkSCLSZu", ""}, {"chkSCLSZuWrong", ""}, {"cmbSCLSZu", "9"},
            {"chkSCLSD3", ""}, {"chkSCLSD3Wrong", ""}, {"cmbSCLSD3", "5"},
            {"chkSCLSWQ", ""}, {"cmbSCLSWQ", "1"},
            {"chkSTotalWrong", ""}, {"cmbSTotalWrongMin", "0"}, {"cmbSTotalWrong", "2"},
        }),
        strict,
    };
}
// clang-format on

} // namespace bench
