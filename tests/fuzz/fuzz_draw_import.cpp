// The draw importer: any bytes decode and parse into distinct draws whose periods the period
// rule takes and numbered rejections quoting little of a line.
#include "fuzz_check.h"

#include "core/store/draw_import.h"
#include "core/store/period_rule.h"
#include "core/text/excerpt.h"
#include "core/text/gbk.h"

#include <set>

using namespace pentad;

// Decodes the bytes to text, parses them into draws and rejections, and checks each result;
// fuzzCheck aborts on the first broken property, so the fuzzer keeps the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto bytes =
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = text::decodeText(bytes);
    const store::ParsedDraws parsed = store::parseDraws(text);
    // Holds the periods seen so far: insert's second is false on a repeat, so a period parsed
    // twice breaks "each period once".
    std::set<int> periods;
    for (const store::Draw& draw : parsed.draws) {
        fuzzCheck(!store::periodRefusal(draw.period), "a period the rule takes");
        for (auto digit : draw.digits)
            fuzzCheck(digit <= 9, "digits 0-9");
        fuzzCheck(periods.insert(draw.period).second, "each period once");
    }
    // Starting at 0 means the first rejection's line must be at least 1, and each later one
    // strictly greater than the one before.
    int previous = 0;
    for (const store::RejectedLine& rejected : parsed.rejected) {
        fuzzCheck(rejected.line > previous && !rejected.reason.isEmpty(), "rejections in order");
        fuzzCheck(rejected.reason.size() < 2 * text::kExcerptChars, "a reason quoting little");
        previous = rejected.line;
    }
    store::ImportReport report;
    report.rejected = parsed.rejected;
    // Run only so that a crash in it shows; its text is not checked.
    store::describeImport(report);
    return 0;
}
