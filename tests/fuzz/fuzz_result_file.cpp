// The result-file reader: the bets of any bytes, each a five-digit number, listed once,
// ascending; the bet period of a report header, seven digits or nothing.
#include "fuzz_check.h"

#include "core/filter/result_file.h"
#include "core/store/period_range.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::vector<int> bets = pentad::filter::betsInText(bytes);
    int previous = -1;
    for (int bet : bets) {
        fuzzCheck(bet > previous && bet <= 99999, "bets ascending, once, five digits");
        previous = bet;
    }
    const QString period = pentad::filter::betPeriodInText(bytes);
    fuzzCheck(period.isEmpty() || pentad::store::periodOfText(period).has_value(),
              "a bet period of seven digits");
    return 0;
}
