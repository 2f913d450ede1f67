#pragma once

#include "filter_fixture.h"

#include "core/filter/filter_request.h"
#include "core/store/draw.h"

#include <QStringList>

#include <algorithm>
#include <vector>

// Stored histories and schemes for the tests of the scheme check and the scheme lab.
namespace fixture {

// Stored draws oldest first, periods 2013001 on.
inline std::vector<pentad::store::Draw> oldestFirst(const std::vector<int>& numbers) {
    std::vector<pentad::store::Draw> draws;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        draws.push_back(pentad::store::makeDraw(2013001 + static_cast<int>(i), numbers[i]));
    return draws;
}

inline std::vector<pentad::store::Draw> newestFirst(std::vector<pentad::store::Draw> draws) {
    std::reverse(draws.begin(), draws.end());
    return draws;
}

// A state of short settings (see stateOf) whose "txtSW=..", "txtSQ=" .. "txtSG=.." set
// the pads.
inline pentad::filter::FilterState schemeOf(const QStringList& settings) {
    pentad::filter::FilterState s = stateOf(settings);
    for (const QString& pad : settings)
        if (pad.startsWith("txtS") && pad.size() > 5 && pad[5] == u'=' &&
            QString("WQBSG").contains(pad[4]))
            s.pads[static_cast<std::size_t>(QString("WQBSG").indexOf(pad[4]))] = pad.mid(6);
    return s;
}

// 40 draws whose numbers spread over the space.
inline std::vector<pentad::store::Draw> spreadDraws() {
    std::vector<int> numbers;
    for (int i = 0; i < 40; ++i)
        numbers.push_back((i * 7919 + i * i * 31) % 100000);
    return oldestFirst(numbers);
}

// The results "投注" lists with the scheme on a store that holds the stored draws (oldest first,
// from 2013001) before `period`.
inline std::vector<pentad::filter::FilterResult>
resultsBefore(const pentad::filter::FilterState& scheme,
              const std::vector<pentad::store::Draw>& stored, int period) {
    pentad::filter::FilterRequest request;
    request.state = scheme;
    request.draws = pentad::filter::historyOf(
        newestFirst({stored.begin(), stored.begin() + (period - 2013001)}));
    return pentad::filter::runFilterRequest(request).run.results;
}

inline bool lists(const std::vector<pentad::filter::FilterResult>& results, int number) {
    return std::any_of(
        results.begin(), results.end(),
        [number](const pentad::filter::FilterResult& r) { return r.number == number; });
}

} // namespace fixture
