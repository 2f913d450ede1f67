// The filter-file reader and the condition compiler: any file content applies to a state
// that compiles, and the state written back reads back the same.
#include "fuzz_check.h"

#include "core/attributes/digit_classes.h"
#include "core/filter/condition_compiler.h"
#include "core/filter/filter_file.h"
#include "core/text/line_file.h"

using namespace pentad;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto bytes =
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const text::ReadLinesResult read = text::linesOfBytes(bytes);
    filter::FilterState state = filter::defaultFilterState();
    if (!filter::applyFilterFileLines(state, read.lines))
        return 0;
    const std::vector<attr::Digits> draws = {{1, 2, 3, 4, 5}, {0, 0, 9, 9, 7}, {5, 5, 5, 5, 5}};
    filter::compileFilter(state, draws);

    const QStringList written = filter::filterFileLines(state);
    filter::FilterState again = filter::defaultFilterState();
    fuzzCheck(filter::applyFilterFileLines(again, written), "a written filter file reads back");
    fuzzCheck(filter::filterFileLines(again) == written, "a filter file round-trips");
    return 0;
}
