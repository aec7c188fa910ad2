// SPDX-License-Identifier: GPL-3.0-or-later
// The seam through which tests make the file module meet what the machine running
// them cannot offer: the refusals of NFS, of FUSE file systems and of FAT, and the
// temporary names a second user would have to guess. The program never sets it; a
// test sets it in the process that saves, before the save.
#pragma once

#include <string>
#include <vector>

struct Schreibnaht {
    bool ohneTmpfile = false;              // open(O_TMPFILE) fails with EOPNOTSUPP, as on NFS and FUSE
    bool ohneRenameFlags = false;          // renameat2 with any flag fails with EINVAL, as on NFS
    bool ohneHarteVerknuepfungen = false;  // link() fails with EPERM, as on vfat and exfat
    std::vector<std::string> ersteNamen;   // temporary names taken, in this order, before random ones
};

Schreibnaht& SchreibnahtFuerTests();
