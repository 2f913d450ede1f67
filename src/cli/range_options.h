#pragma once

#include "cli_context.h"

#include "core/store/draw_store.h"
#include "core/store/period_range.h"

#include <QString>

#include <map>
#include <optional>

// --from and --to of every command that reads a range of draws: both bounds stored periods,
// the start not after the end.

// What an absent bound stands for; nothing when the store offers no such period.
struct RangeDefaults {
    std::optional<int> from;
    std::optional<int> to;
};

// The range the options name. Nothing, having said why on the error stream, when a bound
// given is not a stored period (naming it), the store holds no draws, an absent bound has no
// default, or the start lies after the end; `*exit` is then the exit code: 1 for a store
// without draws, 2 otherwise.
std::optional<pentad::store::PeriodRange> storedRangeOf(CliContext& context,
                                                        const pentad::store::DrawStore& store,
                                                        const std::map<QString, QString>& options,
                                                        const RangeDefaults& defaults, int* exit);
