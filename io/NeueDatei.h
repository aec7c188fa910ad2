// SPDX-License-Identifier: GPL-3.0-or-later
// The new file of a save, made in its target's folder and put in place once complete.
// Where the file system can, it has no name until then (O_TMPFILE). Elsewhere (NFS,
// FUSE, FAT) it has a temporary name of its own: random, made with O_EXCL and made
// anew when the name is taken, so no other user can foresee, block or redirect it;
// that name goes again when the object ends.
#pragma once

#include <sys/types.h>

#include <string>

class NeueDatei {
   public:
    explicit NeueDatei(int ordner) : ordner_(ordner) {}
    ~NeueDatei();
    NeueDatei(const NeueDatei&) = delete;
    NeueDatei& operator=(const NeueDatei&) = delete;

    // False with errno set. `benennbar`: a named file may be made (it can be removed again).
    bool Anlegen(mode_t modus, bool benennbar);
    int griff() const { return griff_; }

    // Puts the finished file in place of the file `ziel` in one rename. 0, or the error number.
    int Ersetzen(const std::string& ziel);

    // Gives the finished file the name `ziel` only where no file stands, never replacing
    // one that appeared meanwhile: 0, EEXIST for such a file, or the error number.
    // kOhneAtomaresHinzufuegen where the file system has no such way at all (no rename
    // flags and no hard links, as FAT through FUSE): the caller then writes `ziel` itself.
    int Hinzufuegen(const std::string& ziel);
    static constexpr int kOhneAtomaresHinzufuegen = -1;

   private:
    bool Benennen();
    bool Verlinken(const std::string& name);

    int ordner_;
    int griff_ = -1;
    std::string name_;  // the file's name while it has one of its own
};
