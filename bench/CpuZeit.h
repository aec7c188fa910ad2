// SPDX-License-Identifier: GPL-3.0-or-later
// The calling thread's CPU time, which other work on the machine does not inflate.
#pragma once

#include <ctime>

inline double CpuSekunden() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}
