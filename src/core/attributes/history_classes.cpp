/*
 * Builds the 邻孤传 and 复隔中 digit sets from the latest draws and renders sets, group values and class
 * patterns as text. Each builder puts every digit 0..9 into exactly one of its three sets.
 */
#include "core/attributes/history_classes.h"

#include <algorithm>
#include <cstdlib>

namespace pentad::attr {

namespace {
constexpr DigitMask bit(int x) {
    return static_cast<DigitMask>(1u << x);
}
} // namespace

ClassSets neighbourSets(const Digits& latest) {
    enum { kNeighbour, kIsolated, kPassed };
    ClassSets s;
    for (int x = 0; x < 10; ++x) {
        int cls = kIsolated;
        for (int a : latest) {
            // An exact match wins and ends the scan, because 传 outranks 邻. It overrides a
            // neighbour found at an earlier digit.
            if (x == a) {
                cls = kPassed;
                break;
            }
            // A difference of 9 makes 0 and 9 neighbours.
            if (std::abs(x - a) == 1 || std::abs(x - a) == 9)
                cls = kNeighbour;
        }
        s.sets[static_cast<std::size_t>(cls)] |= bit(x);
    }
    return s;
}

ClassSets repeatSets(const Digits& latest, const Digits& before) {
    ClassSets s;
    for (int x = 0; x < 10; ++x) {
        const bool inLatest = std::find(latest.begin(), latest.end(), x) != latest.end();
        const bool inBefore = std::find(before.begin(), before.end(), x) != before.end();
        // Index 0..2 follows the priority order 复 隔 中.
        s.sets[inLatest ? 0u : inBefore ? 1u : 2u] |= bit(x);
    }
    return s;
}

QString setText(DigitMask set) {
    QString text;
    for (int x = 0; x < 10; ++x)
        if (inMask(set, x))
            text += QChar(u'0' + x);
    return text;
}

// symbols needs at least three characters: 212 with 邻孤传 gives "2邻1孤2传".
QString classGroupText(int group, const QString& symbols) {
    return QString::number(group / 100) + symbols[0] + QString::number(group / 10 % 10) +
           symbols[1] + QString::number(group % 10) + symbols[2];
}

QString classPatternText(const Digits& d, const ClassSets& s, const QString& symbols) {
    QString text;
    for (int k : classify(d, s))
        if (k >= 0)
            text += symbols[k];
    return text;
}

} // namespace pentad::attr
