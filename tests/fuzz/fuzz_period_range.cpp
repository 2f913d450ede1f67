// The report range options: --from and --to texts (split at the first line break) give a
// range only when both are periods of seven digits.
#include "fuzz_check.h"

#include "core/store/period_range.h"

using namespace pentad::store;

namespace {

bool isPeriodText(const QString& text) {
    return text.size() == 7 &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype cut = input.indexOf(u'\n');
    const QString from = cut < 0 ? input : input.left(cut);
    const QString to = cut < 0 ? QString() : input.mid(cut + 1);
    QString hint;
    const auto range = rangeFromTexts(from, to, &hint);
    if (!range) {
        fuzzCheck(!hint.isEmpty(), "a refusal says why");
        return 0;
    }
    fuzzCheck(isPeriodText(from) && isPeriodText(to), "only seven-digit texts are periods");
    fuzzCheck(range->from == from.toInt() && range->to == to.toInt(), "the range is the texts'");
    rangeStatusText(*range, 0);
    return 0;
}
