// SPDX-License-Identifier: GPL-3.0-or-later
// Times of day in whole seconds since midnight, and their "hh:mm:ss" form.
#pragma once

#include <cstdint>
#include <string>

constexpr int32_t kSekundenProTag = 86400;

// Elapsed seconds from start to end; a run that passes midnight adds a day.
constexpr int32_t Dauer(int32_t start, int32_t ende) {
    return ende >= start ? ende - start : ende - start + kSekundenProTag;
}

// Hours, minutes and seconds of a time value, two digits each, joined by ":".
std::string ZeitFormatieren(int32_t sekunden);
