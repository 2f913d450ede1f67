#pragma once

#include "core/filter/catalogue.h"
#include "core/filter/engine.h"

#include <optional>
#include <vector>

// The checks of the history rows. Instead of comparing every number with every draw of the
// window, each draw marks the keys it relates to (its route pattern, its sorted digits, the
// numbers near it, ...) and the numbers of a marked key fail: a draw costs the numbers of
// its keys, never the whole space.
namespace pentad::filter {

// The numbers related to none of the draws of a window, kept up to date as draws enter the
// window and leave it, so a window that moves by one draw costs two draws' keys.
class HistoryMarks {
  public:
    explicit HistoryMarks(Relation relation);

    void add(const attr::Digits& draw);
    void remove(const attr::Digits& draw); // a draw added before

    const NumberSet& passes() const { return passes_; }

  private:
    void keysOf(const attr::Digits& draw);
    // Calls f(number) for the numbers of a key.
    template <class F> void forNumbersOf(int key, F f) const;

    Relation relation_;
    std::optional<Column> column_;
    std::vector<std::uint16_t> marks_; // per key: the draws of the window that mark it
    std::vector<std::uint8_t> hits_;   // 组选4码: per number, its keys that are marked
    std::vector<int> keys_;            // the keys of the draw at hand
    NumberSet passes_ = NumberSet::all();
};

// Passes the numbers that have the relation with none of the draws.
Fill historyFill(Relation relation, const std::vector<attr::Digits>& window);

} // namespace pentad::filter
