// The value-list syntax of the filter conditions: every parser takes any text.
#include "fuzz_check.h"

#include "core/filter/value_syntax.h"

using namespace pentad::filter;

// Feeds the same UTF-8 text to every value-list parser and discards the results, so only a crash
// or an empty split entry fails the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    parseValueList(text, ValueForm::Decimal);
    parseValueList(text, ValueForm::TwoDigitCode);
    // Each split entry also goes through both single-entry parsers.
    for (QStringView entry : splitEntries(text)) {
        fuzzCheck(!entry.isEmpty(), "no empty entry");
        parseDigitEntry(entry);
        parsePatternEntry(entry);
    }
    distinctEntries(text);
    parseEntryList(text, ValueForm::Decimal);
    parseEntryList(text, ValueForm::TwoDigitCode);
    parseFiveGroups(text);
    // Each tolerant entry's body is parsed again with the one-argument parseEntryList.
    for (const TolerantEntry& entry : parseTolerantEntries(text))
        parseEntryList(entry.body);
    return 0;
}
