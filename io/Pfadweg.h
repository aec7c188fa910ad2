// SPDX-License-Identifier: GPL-3.0-or-later
// The way from a path to the place of its file: every part is looked up in the folder
// before it, and every symbolic link is followed by hand. So the rule for links in
// shared folders holds whatever the kernel's own setting (fs.protected_symlinks): a
// link in a sticky folder that everyone may write is followed only when it belongs
// to the user or to the folder's owner. What comes back is the open folder and the
// name in it, so nothing later can be redirected by a link swapped in meanwhile.
#pragma once

#include <optional>
#include <string>

// The folder (opened O_PATH) and the last name in it; the file itself may not exist.
struct Ort {
    int ordner = -1;
    std::string name;
    Ort() = default;
    Ort(const Ort&) = delete;
    Ort& operator=(const Ort&) = delete;
    ~Ort();
};

// Nothing when the way leads to a place; otherwise the reason, in German.
std::optional<std::string> OrtFinden(const std::string& pfad, Ort& ort);

// True for a folder of the kernel's own interfaces (/proc, /sys and their kind),
// whose files are no data.
bool Systemdateisystem(int griff);
