#include "core/lab/chance.h"

#include "core/filter/number_tables.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pentad::lab {

namespace {

double chanceOf(int count) {
    return std::clamp(count, 0, filter::kNumbers) / double(filter::kNumbers);
}

} // namespace

double chanceExpectation(std::span<const int> counts) {
    double sum = 0;
    for (int count : counts)
        sum += chanceOf(count);
    return sum;
}

double chanceOfAtLeast(std::span<const int> counts, int hits) {
    if (hits <= 0)
        return 1;
    // below[k]: the probability of exactly k hits so far, for k < hits; the rest has reached
    // `hits` and stays there.
    std::vector<double> below(static_cast<std::size_t>(hits), 0.0);
    below[0] = 1;
    double reached = 0;
    for (int count : counts) {
        const double p = chanceOf(count);
        reached += below.back() * p;
        for (std::size_t k = below.size() - 1; k > 0; --k)
            below[k] = below[k] * (1 - p) + below[k - 1] * p;
        below[0] *= 1 - p;
    }
    return reached;
}

QString ratioText(int hits, double expectation) {
    return expectation > 0 ? QString::asprintf("%.2f", hits / expectation) : QStringLiteral("—");
}

QString significanceText(double probability) {
    const double percent = 100 * probability;
    if (percent < 0.01)
        return QStringLiteral("<0.01%");
    // Two significant digits; when rounding carries into a third (9.96 -> 10.0), one less.
    int decimals = std::max(0, 1 - static_cast<int>(std::floor(std::log10(percent))));
    QString text = QString::number(percent, 'f', decimals);
    if (decimals > 0 && text.toDouble() >= std::pow(10.0, 2 - decimals))
        text = QString::number(percent, 'f', --decimals);
    return text + u'%';
}

} // namespace pentad::lab
