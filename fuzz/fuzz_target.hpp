#pragma once
// What every fuzz target is: one input in, and the first broken promise out ("" when the input was
// handled as it must be). libFuzzer aborts on a broken promise; the corpus test reports it.
#include <string>
#include <string_view>
#include <vector>

using FuzzTarget = std::string (*)(std::string_view input);

struct NamedFuzzTarget {
    const char* name;  // also the folder of its corpus: fuzz/corpus/<name>/
    FuzzTarget run;
};

// Every target, for the corpus test and for "make fuzz".
const std::vector<NamedFuzzTarget>& FuzzTargets();
