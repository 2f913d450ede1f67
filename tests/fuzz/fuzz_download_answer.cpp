// The download answers: any bytes, read as a service's page or as the text feed, give
// distinct draws whose periods the period rule takes, numbered rejections quoting little of a
// line, and texts for the user.
#include "fuzz_check.h"

#include "core/store/download_answer.h"
#include "core/store/period_rule.h"
#include "core/text/excerpt.h"

#include <set>

using namespace pentad;

namespace {

void checkAnswer(const store::DownloadAnswer& answer) {
    std::set<int> periods;
    for (const store::Draw& draw : answer.parsed.draws) {
        fuzzCheck(!store::periodRefusal(draw.period), "a period the rule takes");
        for (auto digit : draw.digits)
            fuzzCheck(digit <= 9, "digits 0-9");
        fuzzCheck(periods.insert(draw.period).second, "each period once");
    }
    int previous = 0;
    for (const store::RejectedLine& rejected : answer.parsed.rejected) {
        fuzzCheck(rejected.line > previous && !rejected.reason.isEmpty(), "rejections in order");
        fuzzCheck(rejected.reason.size() < 2 * text::kExcerptChars, "a reason quoting little");
        previous = rejected.line;
    }
    store::ImportReport report;
    report.rejected = answer.parsed.rejected;
    report.added = static_cast<int>(answer.parsed.draws.size());
    fuzzCheck(!store::downloadStatus(report).isEmpty(), "a status");
    if (!report.rejected.empty())
        fuzzCheck(!store::refusedAnswerMessage(report).isEmpty(), "a refusal message");
    store::versionNotice(answer.offeredVersion, QStringLiteral("1.63"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto bytes =
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = store::answerText(bytes);
    store::hasAnswerMarker(text);
    checkAnswer(store::parseServiceAnswer(text));
    checkAnswer(store::parseFeedAnswer(text));
    return 0;
}
