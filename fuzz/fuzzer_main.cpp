// libFuzzer's entry point for one target, chosen when this file is compiled (TB_FUZZ_TARGET).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_target.hpp"

namespace {
// A name that is not in the list aborts at the first input, so a misnamed build does not seem to
// pass.
FuzzTarget Target() {
    for (const NamedFuzzTarget& t : FuzzTargets())
        if (std::string(t.name) == TB_FUZZ_TARGET) return t.run;
    std::fprintf(stderr, "no fuzz target named %s\n", TB_FUZZ_TARGET);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Looked up once, on the first input.
    static const FuzzTarget target = Target();
    const std::string broken = target(std::string_view(reinterpret_cast<const char*>(data), size));
    // A target returns text for a broken rule and an empty string otherwise; abort makes libFuzzer
    // report the input as a crash.
    if (!broken.empty()) {
        std::fprintf(stderr, "fuzz target %s: %s\n", TB_FUZZ_TARGET, broken.c_str());
        std::abort();
    }
    return 0;
}
