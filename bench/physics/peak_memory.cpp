/*
 * Asks getrusage for the peak, which Linux reports in KiB.
 */
#include <sys/resource.h>

#include "bench/physics/heavy_arena.hpp"

namespace heavy_arena {

long PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace heavy_arena
