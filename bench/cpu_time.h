// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The measures the benchmarks share: the calling thread's CPU time, unaffected by other work on
// the machine, and a quantile of a set of times.
#include <time.h>

#include <algorithm>
#include <vector>

namespace tressette::banco {

inline double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

inline double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
}

}  // namespace tressette::banco
