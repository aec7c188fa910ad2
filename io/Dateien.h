// SPDX-License-Identifier: GPL-3.0-or-later
// The one file module: every file the program reads or writes goes through here.
// Paths are UTF-8 texts (on POSIX the bytes as given). Failures come back as a
// German reason of one line, never as an exception. DateienPosix.cpp holds every
// system call; a port to another system replaces that one file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Writes `bytes` as the whole new content of the file at `pfad`, as editors do:
// - through symbolic links to the file they name (the links stay links);
// - atomically (a temporary file beside the target, then renamed over it) for a new
//   file, or a regular file with one link, in a folder the user may write: a failure
//   at any point leaves the old file byte for byte;
// - in place otherwise (several hard links, a folder the user may not write, an
//   owner, group or extended attribute a new file could not keep): the space is
//   reserved first, then the bytes go out in one write, which is checked by reading
//   them back where the file is readable;
// - an existing file keeps its mode, owner, group and extended attributes; a new
//   one gets 0666 & ~umask;
// - refused without any change: a target the user may not write, and one that is
//   not a regular file (a folder, a FIFO, a device).
// Nothing on success; otherwise the reason.
std::optional<std::string> DateiSchreiben(const std::string& pfad, std::string_view bytes);

// A regular file opened for reading; anything else (a folder, a FIFO, a device) is
// refused without blocking. Closed when the object ends.
class Lesedatei {
   public:
    explicit Lesedatei(const std::string& pfad);
    ~Lesedatei();
    Lesedatei(const Lesedatei&) = delete;
    Lesedatei& operator=(const Lesedatei&) = delete;

    // Why the file could not be opened or read; nothing while all is well.
    const std::optional<std::string>& Fehler() const { return fehler_; }
    // Up to `max` bytes into `puffer`: the count, 0 at the end, -1 on an error.
    long Lesen(char* puffer, std::size_t max);

   private:
    int griff_ = -1;  // the system's handle of the open file
    std::optional<std::string> fehler_;
};

// True for an existing folder in which the user may create files.
bool OrdnerBeschreibbar(const std::string& pfad);
// True for an existing folder.
bool OrdnerVorhanden(const std::string& pfad);
// Creates the folder and any missing parents (mode 0700 & ~umask, as a user's data
// folder should be). Nothing when it exists afterwards; otherwise the reason.
std::optional<std::string> OrdnerAnlegen(const std::string& pfad);

// --- reasons and messages (Dateimeldungen.cpp, the same on every system) ---------------

// Reasons of the module's own, where no error number of the system says it.
enum class Dateifehler {
    KeineGewoehnlicheDatei,  // a FIFO, a device, a socket
    OrdnerFehlt,             // the folder a new file should go into does not exist
    Unvollstaendig,          // a write that stopped short, or a size that does not match
    Abweichend,              // the bytes read back differ from those written
};

// The reason for an error number of the system (errno) in German; the system's own
// text only for rare numbers.
std::string Fehlergrund(int fehlernummer);
std::string Fehlergrund(Dateifehler fehler);

// The last part of a path: the file's name.
std::string Dateiname(std::string_view pfad);

// The one form of every file message: what could not be done, the path in quotes,
// the reason on a line of its own. `taetigkeit` completes "kann nicht ... werden"
// ("gespeichert", "geladen", "geschrieben").
std::string Dateimeldung(std::string_view taetigkeit, std::string_view pfad, std::string_view grund);
