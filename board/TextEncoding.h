// SPDX-License-Identifier: GPL-3.0-or-later
// The one converter between the program's UTF-8 texts and the Windows-1252
// bytes of its files and its page.
#pragma once

#include <string>
#include <string_view>

// Characters Windows-1252 cannot hold become "?".
std::string Utf8ToWindows1252(std::string_view utf8);
// Every byte has a character; the five unassigned bytes map to the C1 controls.
std::string Windows1252ToUtf8(std::string_view bytes);
