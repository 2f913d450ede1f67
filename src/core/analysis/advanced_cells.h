#pragma once

#include "core/analysis/table.h"
#include "core/attributes/digit_classes.h"

#include <QStringList>

#include <vector>

// What an advanced view is made of: per draw, the attribute columns it hits and the texts of
// its plain columns. The counting and the grid are shared by all views (advanced_report.h).
namespace pentad::analysis {

struct AdvancedHit {
    int column; // among the counted columns, from 0
    Cell cell;  // the hit text in the view's hit style
};

struct AdvancedRow {
    std::vector<AdvancedHit> hits;
    QStringList plain; // the plain columns, in order
};

struct AdvancedCells {
    // `previous` is the draw stored before this one, or null where the view does not look back
    // or the row is the first of the range.
    void (*cells)(const attr::Digits& digits, const attr::Digits* previous, AdvancedRow& out);
    int plainBefore = 0;    // plain columns before the counted ones
    int plainAfter = 0;     // and after them
    bool looksBack = false; // counts against the draw before; the first row is not counted
};

} // namespace pentad::analysis
