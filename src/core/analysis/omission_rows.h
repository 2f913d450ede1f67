#pragma once

#include "core/analysis/omission_cells.h"
#include "core/analysis/report_catalogue.h"

#include <span>

// The pieces the omission views are written with: theoretical probabilities, item rows, rows
// from a count table, grouped layouts and class patterns.
namespace pentad::analysis::omission {

inline constexpr Rgb kTooltip = 0xFFFFE1; // the system's tooltip background
// The tints of the blocks of the grouped views.
inline constexpr Rgb kRedTint = 0xFFF2F2, kGreenTint = 0xF2FFF2, kBlueTint = 0xF2F2FF,
                     kYellowTint = 0xFFFFF2;

inline QString str(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A probability the view shows as a fixed text: "10.00%".
Theoretical literal(const char* text);
// The share of the 100,000 five-digit numbers held by `count`, in percent.
Theoretical ofCount(int count, const char* format = "%.3f%%");

// An item row; most views show 出现概率 with two decimals and 概率偏差 with three.
OmissionRow itemRow(const QString& label, int item, const Theoretical& p, int deviationDecimals = 3,
                    int actualDecimals = 2);
// One row per value of a count table, labelled and numbered by the value; values no number
// has are left out when asked.
std::vector<OmissionRow> countRows(std::span<const int> counts, bool leaveOutImpossible = false);

// A block of a grouped view: its title row, its items and an optional blank row, all in the
// block's colour.
struct Block {
    QString title;
    std::vector<OmissionRow> items;
    std::optional<Rgb> colour;
    bool blankAfter = false;
};
std::vector<OmissionRow> grouped(std::vector<Block> blocks);
// One block of the same values per position (or pair of positions): block b has the title
// titles[b] and numbers the item of value v as b·values + v.
std::vector<OmissionRow> positionBlocks(std::span<const char* const> titles,
                                        std::span<const Rgb> colours, int values,
                                        OmissionRow (*row)(int value, int item));

// Five class bits, 万 as the highest: b(万)·16 + b(千)·8 + b(百)·4 + b(十)·2 + b(个).
template <class Pred> int patternIndex(const attr::Digits& d, Pred inClass) {
    int index = 0;
    for (int x : d)
        index = index * 2 + (inClass(x) ? 1 : 0);
    return index;
}
// The 32 rows of a class pattern, 万 first: bit 0 shows `zero`, bit 1 shows `one`.
std::vector<OmissionRow> patternRows(char16_t zero, char16_t one, int deviationDecimals);

// The catalogue row of an omission view.
ReportView omissionView(int code, const char* radio, const char* caption, int page,
                        OmissionCells cells);

} // namespace pentad::analysis::omission
