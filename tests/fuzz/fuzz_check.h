#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The entry point of every target (libFuzzer's, or the corpus replay's main).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// A property every input must keep; a broken one aborts, so the fuzzer keeps the input.
inline void fuzzCheck(bool holds, const char* property) {
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}
