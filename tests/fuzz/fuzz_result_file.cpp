// The result-file reader: the bets of any bytes, each a five-digit number, listed once,
// ascending.
#include "fuzz_check.h"

#include "core/filter/result_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<int> bets = pentad::filter::betsInText(
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    int previous = -1;
    for (int bet : bets) {
        fuzzCheck(bet > previous && bet <= 99999, "bets ascending, once, five digits");
        previous = bet;
    }
    return 0;
}
