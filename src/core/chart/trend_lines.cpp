/*
 * Builds the value lines of a trend view. trendLines picks a list of TrendLine values by view
 * code, each pairing a colour with a function from a draw to its plotted value. Most views read
 * the analysed positions, which analysedPositions turns into a PositionSet that each line
 * captures. Others read all five digits, give one line per ticked box, average over the history or
 * take the remainder by the chosen divisor. The order of the list is the series order that
 * buildTrendChart fills.
 */
#include "core/chart/trend_lines.h"

#include "core/chart/chart_style.h"
#include "core/chart/moving_averages.h"
#include "core/chart/selection_attributes.h"
#include "core/chart/trend_kinds.h"

namespace pentad::chart {

namespace {

using Lines = std::vector<TrendLine>;
using SelectionValue = int (*)(const Digits&, const PositionSet&);
using WholeValue = int (*)(const Digits&);

constexpr Rgb kDarkRed = 0x800000;
constexpr Rgb kPink = 0xFF007F;
// Indexed by box, 万 to 个.
constexpr std::array<Rgb, 5> kPositionColours = {kRed, kBlue, kGreen, kYellow, kPurple};
constexpr std::array<Rgb, 3> kCountColours = {kRed, kBlue, kGreen};

// The lambda copies p and the function pointer, so the line keeps working after trendLines
// returns.
TrendLine overSelection(Rgb colour, const PositionSet& p, SelectionValue value) {
    return {colour, [p, value](const store::Draw& d) { return value(d.digits, p); }};
}

// Reads all five digits; the analysed positions play no part.
TrendLine overAll(Rgb colour, WholeValue value) {
    return {colour, [value](const store::Draw& d) { return value(d.digits); }};
}

// One line per ticked box, in box order; `value` reads a draw for the box's index.
template <std::size_t N>
Lines perBox(const std::array<bool, N>& boxes, const std::array<Rgb, N>& colours,
             std::function<int(const Digits&, int box)> value) {
    // Unticked boxes make no line, so later lines move up: boxes {true, false, true} send box 0 to
    // series 0 and box 2 to series 1, each in its own box's colour.
    Lines lines;
    for (std::size_t box = 0; box < N; ++box)
        if (boxes[box])
            lines.push_back({colours[box], [value, box](const store::Draw& d) {
                                 return value(d.digits, static_cast<int>(box));
                             }});
    return lines;
}

// Line i plots element i of movingAveragesAt for the draw, following view 18's legend order (和值,
// then the 2-, 5- and 10-day averages) and its colours. The span is captured, not the draws, so
// history must outlive the lines.
Lines movingAverageLines(std::span<const store::Draw> history) {
    const std::array<Rgb, 4> colours = {kRed, kYellow, kBlue, 0x00FF00};
    Lines lines;
    for (std::size_t i = 0; i < colours.size(); ++i)
        lines.push_back({colours[i], [history, i](const store::Draw& d) {
                             return static_cast<double>(movingAveragesAt(d, history)[i]);
                         }});
    return lines;
}

Lines remainderSumLine(Rgb colour, const PositionSet& p, int k) {
    return {
        {colour, [p, k](const store::Draw& d) { return attr::remainderSumAt(d.digits, p, k); }}};
}

// The box order here is big, middle, small, the reverse of sizeClass in the statistics slots.
attr::Size3 sizeOfBox(int box) { // the boxes read 大, 中, 小
    return box == 0 ? attr::kBig3 : box == 1 ? attr::kMiddle3 : attr::kSmall3;
}

} // namespace

// Box i becomes the code '5' − i, so {true, false, true, true, false} gives "532".
attr::PositionSet analysedPositions(const std::array<bool, 5>& positions) {
    QString codes;
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (positions[i])
            codes += QChar(u'5' - static_cast<char16_t>(i)); // 万 is the code '5'
    return PositionSet(codes);
}

std::vector<TrendLine> trendLines(int code, const TrendOptions& options,
                                  std::span<const store::Draw> history) {
    const PositionSet p = analysedPositions(options.positions);
    // The box index doubles as the digit position, with 0 = 万.
    const auto digitAt = [](const Digits& d, int box) { return int(d[std::size_t(box)]); };
    switch (code) {
    case 0: return {overSelection(kRed, p, attr::sumAt)};
    case 1: return {overSelection(kRed, p, attr::tailAt)};
    case 2: return {overSelection(kRed, p, attr::oddCountAt)};
    case 3: return {overSelection(kRed, p, attr::bigCountAt)};
    case 4: return {overSelection(kRed, p, attr::spanAt)};
    case 5:
        return {overSelection(kPink, p,
                              [](const Digits& d, const PositionSet& s) {
                                  return consecutiveAt(d, s).count;
                              }),
                overSelection(kGreen, p, [](const Digits& d, const PositionSet& s) {
                    return consecutiveAt(d, s).groups;
                })};
    case 6: return perBox(options.numberPositions, kPositionColours, digitAt);
    case 7:
        return {
            overSelection(kPurple, p,
                          [](const Digits& d, const PositionSet& s) { return sameAt(d, s).count; }),
            overSelection(kRed, p, [](const Digits& d, const PositionSet& s) {
                return sameAt(d, s).groups;
            })};
    case 8:
        return perBox(options.routePositions, kPositionColours,
                      [](const Digits& d, int box) { return attr::route(d[std::size_t(box)]); });
    // For 012路个数, the box index is the route class 0, 1 or 2, counted over the analysed positions.
    case 9:
        return perBox(options.routeCounts, kCountColours,
                      [p](const Digits& d, int box) { return attr::routeCountAt(d, p, box); });
    case 10:
        return perBox(options.sizeCounts, kCountColours, [p](const Digits& d, int box) {
            return attr::size3CountAt(d, p, sizeOfBox(box));
        });
    case 11: return remainderSumLine(kMagenta, p, 3);
    case 12: return remainderSumLine(kDarkRed, p, 4);
    case 13: return remainderSumLine(kRed, p, 5);
    case 14: return remainderSumLine(kRed, p, 6);
    case 15: return remainderSumLine(kRed, p, 7);
    case 16: return {overSelection(kRed, p, attr::primeCountAt)};
    case kAcTrendView: return {overSelection(kMagenta, p, acValueAt)};
    case kMovingAverageView: return movingAverageLines(history);
    case 19: return {overSelection(kGreen, p, attr::maxDigitAt)};
    case 20: return {overSelection(kGreen, p, attr::minDigitAt)};
    case 21: return {overAll(kGreen, attr::maxAdjacentDistance)};
    case 22: return {overAll(kGreen, attr::minAdjacentDistance)};
    case 23: return {overAll(kGreen, attr::adjacentDistanceKinds)};
    case 24: return {overSelection(kMagenta, p, attr::oddSumAt)};
    case 25: return {overSelection(kMagenta, p, attr::evenSumAt)};
    case 26: return {overSelection(kMagenta, p, attr::bigSumAt)};
    case 27: return {overSelection(kMagenta, p, attr::smallSumAt)};
    case 28: return {overSelection(kMagenta, p, attr::primeSumAt)};
    case 29: return {overSelection(kMagenta, p, attr::compositeSumAt)};
    case 30: return {overSelection(kMagenta, p, attr::roundedMeanAt)};
    case 31: return {overAll(kMagenta, attr::weightedSum)};
    case 32: return {overAll(kMagenta, attr::reverseWeightedSum)};
    case kDivisorView: {
        // The divisor is used as given; buildTrendChart passes one it has already checked against
        // the offered list.
        const int divisor = options.divisor;
        return {{kGreen, [divisor](const store::Draw& d) {
                     return attr::valueRemainder(d.digits, divisor);
                 }}};
    }
    // Codes outside 0..33 give no lines.
    default: return {};
    }
}

} // namespace pentad::chart
