// SPDX-License-Identifier: GPL-3.0-or-later
// The one file module: every file the program reads or writes goes through here.
// Paths are UTF-8 texts (on POSIX the bytes as given). Failures come back as a
// German reason of one line, never as an exception. The system calls live in
// DateienPosix.cpp (writing and reading), Pfadweg.cpp (the way from a path to its
// file) and Dateirechte.cpp (what a file keeps besides its bytes).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Writes `bytes` as the whole new content of the file at `pfad`, as editors do:
// - through symbolic links to the file they name (the links stay links), except a
//   link in a shared sticky folder (mode 1777, as /tmp) that belongs neither to the
//   user nor to the folder's owner: it is refused, whatever the kernel's setting;
// - atomically (a new file beside the target, then renamed over it) for a new file,
//   or a regular file with one link, when the new file can be given everything the
//   old one had: owner, group, mode (setuid and setgid too), ACL, extended
//   attributes and chattr flags, as far as the file system holds them (FAT holds no
//   owner or mode of its own: there nothing differs to be lost). A failure at any point
//   leaves the old file byte for byte, and the new file never had a name of its own
//   until it is complete (where the file system offers O_TMPFILE), or has a random one
//   that is removed again (NeueDatei.h);
// - a new file is added under its name without replacing one that appeared meanwhile:
//   renameat2(RENAME_NOREPLACE), a hard link where the file system knows no rename flags
//   (NFS, FUSE without rename2), and where it has neither (FAT through FUSE) the name
//   itself is made with O_EXCL and written;
// - in place otherwise (several hard links, a folder the user may not write or only
//   add to, a file mounted on its own, anything a new file could not keep), and where
//   the atomic way meets EBUSY or EPERM: only when the space for the new bytes is
//   certain before the first one is written (fallocate, or the file already holds
//   the blocks on a file system that overwrites in place); then one write, checked
//   by reading it back where the file is readable;
// - a new file gets what any new file in that folder gets (mode 0666 & ~umask or the
//   folder's default ACL, the folder's group where it is setgid);
// - refused without any change: a file without any write bit (for root too), one
//   the user may not write, one marked immutable or append-only, one whose setuid,
//   setgid or capabilities a write would take away for good, and anything that is
//   not a regular file (a folder, a pipe, a socket, a device, the kernel's files).
// Nothing on success; otherwise the reason.
std::optional<std::string> DateiSchreiben(const std::string& pfad, std::string_view bytes);

// A regular file opened for reading, reached as DateiSchreiben reaches it (the same
// rule for links in shared folders); anything else (a folder, a pipe, a socket, a
// device, the kernel's files) is refused without blocking. Closed when the object ends.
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
    Pipe,                   // a FIFO
    Socket,                 //
    Geraet,                 // a character or block device
    Systemdatei,            // a file of /proc, /sys and their kind
    OrdnerFehlt,            // the folder a new file should go into does not exist
    Schreibgeschuetzt,      // no write bit at all
    Gesperrt,               // chattr +i or +a on the file
    OrdnerGesperrt,         // chattr +i on the folder, or +a where a new file would need a temporary name
    Sonderrechte,           // a write would take setuid, setgid or capabilities away for good
    PlatzUnsicher,          // in place, without a way to reserve the space first
    Ausgetauscht,           // the file kept changing into a link while it was being saved
    AusgetauschtBeimLesen,  // the same while it was being opened for reading
    Unvollstaendig,         // a write that stopped short, or a size that does not match
    Abweichend,             // the bytes read back differ from those written
};

// The reason for an error number of the system (errno) in German; a number without
// a text of its own is named by its symbol ("EPROTO") in a German sentence.
std::string Fehlergrund(int fehlernummer);
std::string Fehlergrund(Dateifehler fehler);
// The reason for a link in a shared folder that is not followed; it names the link.
std::string FremdeVerknuepfung(std::string_view link);

// The last part of a path: the file's name.
std::string Dateiname(std::string_view pfad);

// A name or path as a person may read it in a title or a message: each control
// character (C0, DEL, C1) and each line or paragraph separator shown by a symbol
// (a line feed as "␊"), so none can break a line or hide what follows. Everything
// else, invalid UTF-8 included, stays as it is.
std::string Sichtbar(std::string_view text);

// The one form of every file message: what could not be done, the path in quotes
// (Sichtbar), the reason on a line of its own. `taetigkeit` completes "kann nicht ... werden"
// ("gespeichert", "geladen", "geschrieben").
std::string Dateimeldung(std::string_view taetigkeit, std::string_view pfad, std::string_view grund);
