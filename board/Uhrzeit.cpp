// SPDX-License-Identifier: GPL-3.0-or-later
#include "Uhrzeit.h"

#include <cstdio>

std::string ZeitFormatieren(int32_t sekunden) {
    sekunden %= kSekundenProTag;
    if (sekunden < 0) sekunden += kSekundenProTag;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", sekunden / 3600, sekunden / 60 % 60, sekunden % 60);
    return text;
}
