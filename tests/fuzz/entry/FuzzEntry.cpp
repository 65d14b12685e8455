// The libFuzzer binary of one target, named by CHOMP_FUZZ_TARGET at build time.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/FuzzTargets.h"

namespace {
fuzz::Entry Find(const char* name) {
    for (const fuzz::Target& t : fuzz::kTargets)
        if (std::strcmp(t.name, name) == 0) return t.entry;
    std::fprintf(stderr, "fuzz: no target '%s'\n", name);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::Entry entry = Find(CHOMP_FUZZ_TARGET);
    return entry(data, size);
}
