// SPDX-License-Identifier: GPL-3.0-or-later
// "Speichern" and "Ausgabe" against the situations a file can be in, as one table:
// one test per command and row. Each row builds its situation around the target (as
// root where the tests run as root, so it can give a file to another owner, and plant
// links as a second user, the attacker, in a child of his own), then the command runs
// as an ordinary user (nobody under root, see AlsBenutzer.h; a few rows as root) with
// umask 027, and the outcome is checked from outside:
// - Atomar: the target holds the new bytes in a new inode (a temporary file renamed over it);
// - ImOrt: the target holds the new bytes in its old inode;
// - Abgelehnt: one error box in the one message form, and nothing changed.
// "Speichern" then says "Gespeichert: <name>" exactly when it wrote. "Ausgabe" writes
// sudoku.htm into the program folder when it can, and otherwise into the user's data
// folder, says "Ausgegeben: <full path>" and opens the page from where it went.
// Whatever the way, an existing file keeps everything besides its bytes (Rechtebild.h:
// owner, group, mode, ACL, attributes, chattr flags), and a new one gets what
// open(O_CREAT) gives in its folder. A row that needs what this machine lacks (root,
// a file system feature, a loop device) is skipped with the reason.
// Every row runs twice: on the machine's own file systems, and as NFS answers (no
// O_TMPFILE, no rename flags) through the file module's seam. FUSE file systems
// (FAT, exFAT) are mounted for real; their rows need root.
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "AlsBenutzer.h"
#include "Brett.h"
#include "Brettbefehle.h"
#include "Dateien.h"
#include "HtmlAusgabe.h"
#include "HtmlSeite.h"
#include "Puzzledatei.h"
#include "Puzzleformat.h"
#include "Rechtebild.h"
#include "Schreibnaht.h"

namespace fs = std::filesystem;

namespace {

enum class Ausgang { Atomar, ImOrt, Abgelehnt };

// The content of a regular file (through links); empty for anything else, which
// must not be opened (a FIFO would wait for a writer).
std::string Inhalt(const fs::path& p) {
    std::error_code kein;
    if (!fs::is_regular_file(p, kein)) return {};
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Whether anything stands at the path itself (a dangling link counts).
bool Vorhanden(const fs::path& p) {
    struct stat info {};
    return lstat(p.c_str(), &info) == 0;
}

struct stat Status(const fs::path& p) {
    struct stat info {};
    if (stat(p.c_str(), &info) != 0) info.st_ino = 0;
    return info;
}

// A file of the ordinary user (or, with `fremd`, root's) with the given mode.
void Datei(const fs::path& p, const std::string& inhalt, mode_t modus, bool fremd = false) {
    std::ofstream(p, std::ios::binary) << inhalt;
    chmod(p.c_str(), modus);
    if (!fremd) Uebergeben(p);
}
void Ordner(const fs::path& p, mode_t modus = 0755) {
    fs::create_directories(p);
    chmod(p.c_str(), modus);
    Uebergeben(p);
}
void Verknuepfung(const fs::path& ziel, const fs::path& link) {
    fs::create_symlink(ziel, link);
    Uebergeben(link);
}

const std::string kAlt = "alter Inhalt\r\n";

// A row whose situation this machine cannot build is skipped with this reason.
struct Fehlt {
    std::string grund;
};
void Verlangen(bool da, const std::string& grund) {
    if (!da) throw Fehlt{grund};
}
void RootVerlangen() { Verlangen(AlsRootGestartet(), "needs root: another owner, a second user, a mount"); }

// A link planted by the attacker, in a child that runs as him.
void FremdeVerknuepfungAnlegen(const fs::path& ziel, const fs::path& link) {
    auto gesetzt =
        AlsFremder([&] { return std::string(symlink(ziel.c_str(), link.c_str()) == 0 ? "ja" : "nein"); });
    Verlangen(gesetzt == "ja", "the second user could not plant the link");
}
// A folder shared by everyone: mode 1777, owned by root or by the attacker.
fs::path GemeinsamerOrdner(const fs::path& p, bool demFremden = false) {
    fs::create_directories(p);
    chmod(p.c_str(), 01777);
    if (demFremden)
        Verlangen(lchown(p.c_str(), Fremdbenutzer().uid, Fremdbenutzer().gid) == 0,
                  "the shared folder could not be given to the second user");
    return p;
}

void AclSetzen(const fs::path& p, const char* text, acl_type_t art) {
    acl_t acl = acl_from_text(text);
    bool gesetzt = acl && acl_set_file(p.c_str(), art, acl) == 0;
    int fehler = errno;
    acl_free(acl);
    Verlangen(gesetzt, std::string("the file system keeps no ACL here: ") + std::strerror(fehler));
}
void AttributSetzen(const fs::path& p, const char* name, const char* wert) {
    bool gesetzt = setxattr(p.c_str(), name, wert, std::strlen(wert), 0) == 0;
    Verlangen(gesetzt, std::string("the file system keeps no ") + name + ": " + std::strerror(errno));
}
void FlagsVerlangen(const fs::path& p, int flags) {
    Verlangen(FlagsSetzen(p, flags), "the file system or the caller cannot set these chattr flags: " +
                                         std::string(std::strerror(errno)));
}

// The mounts the rows made; each goes at the end of its test.
std::vector<fs::path> einhaengungen;

// A small ext2 file system (no fallocate) in a loop device at `p`, 1 KiB blocks.
fs::path Ext2(const fs::path& p) {
    RootVerlangen();
    fs::create_directories(p);
    fs::path bild = p.string() + ".img";
    std::string befehl = "truncate -s 1M '" + bild.string() + "' && mkfs.ext2 -q -F -m 0 -b 1024 '" +
                         bild.string() + "' >/dev/null 2>&1 && mount -o loop '" + bild.string() + "' '" +
                         p.string() + "' 2>/dev/null";
    Verlangen(std::system(befehl.c_str()) == 0, "no loop device to mount an ext2 image on");
    einhaengungen.push_back(p);
    Ordner(p);
    return p;
}
// Takes every free block of the file system at `p`.
void Ext2Fuellen(const fs::path& p) {
    std::ofstream fuell(p / "fuellung", std::ios::binary);
    std::string block(1024, 'f');
    while (fuell.write(block.data(), 1024) && fuell.flush()) {
    }
}

void ModusBleibt(const fs::path& p, mode_t modus) { EXPECT_EQ(Status(p).st_mode & 07777, modus) << p; }

// A FUSE file system on an image beside `p`, mounted at `p` by root for everyone
// (allow_other): FAT through fusefat, or exFAT through exfat-fuse on a loop device.
// Neither has O_TMPFILE, rename flags, hard links or modes of its own.
fs::path FuseDateisystem(const fs::path& p, bool exfat) {
    RootVerlangen();
    fs::create_directories(p);
    const std::string bild = "'" + p.string() + ".img'", ort = "'" + p.string() + "'";
    const Benutzer b = Normalbenutzer();
    std::string befehl =
        exfat
            ? "truncate -s 4M " + bild + " && mkfs.exfat " + bild + " >/dev/null 2>&1 && " +
                  "mount -t exfat-fuse -o loop,allow_other,uid=" + std::to_string(b.uid) +
                  ",gid=" + std::to_string(b.gid) + " " + bild + " " + ort + " >/dev/null 2>&1"
            : "truncate -s 4M " + bild + " && mkfs.vfat " + bild + " >/dev/null 2>&1 && fusefat -o rw+ -o " +
                  "allow_other " + bild + " " + ort + " >/dev/null 2>&1";
    Verlangen(std::system(befehl.c_str()) == 0, exfat ? "cannot mount an exFAT image through exfat-fuse here"
                                                      : "cannot mount a FAT image through fusefat here");
    einhaengungen.push_back(p);
    return p;
}
// A file `datei` there, longer than what replaces it, written as any program writes one:
// no mode or owner is set afterwards.
fs::path AufFuseBestehend(const fs::path& p, const std::string& datei, bool exfat) {
    fs::path f = FuseDateisystem(p, exfat) / datei;
    std::ofstream(f, std::ios::binary) << std::string(5000, 'x');
    return f;
}

// Temporary names a second user has taken before the save: the seam makes the save
// try them first, as if he had guessed them.
const std::vector<std::string> kGeplanteNamen = {"vorhergesagt-1", "vorhergesagt-2", "vorhergesagt-3"};
void GeplanteNamen(Schreibnaht& naht) { naht.ersteNamen = kGeplanteNamen; }
// The attacker's links under those names in the shared folder, all to the user's notes.
fs::path NamenBesetzt(const fs::path& o) {
    RootVerlangen();
    Datei(o / "notizen.txt", kAlt, 0600);
    fs::path geteilt = GemeinsamerOrdner(o / "geteilt");
    for (const std::string& name : kGeplanteNamen)
        FremdeVerknuepfungAnlegen(o / "notizen.txt", geteilt / name);
    return geteilt;
}
void NamenBleibenFremd(const fs::path& o) {
    EXPECT_EQ(Inhalt(o / "notizen.txt"), kAlt);
    ModusBleibt(o / "notizen.txt", 0600);
    for (const std::string& name : kGeplanteNamen) EXPECT_TRUE(fs::is_symlink(o / "geteilt" / name)) << name;
}

struct Situation {
    const char* name;
    // Builds the situation for a target called `datei` in `ordner`; returns the path
    // the command is given (its last part is `datei`).
    std::function<fs::path(const fs::path& ordner, const std::string& datei)> aufbauen;
    Ausgang ausgang;
    const char* grund = "";     // the reason line of a refusal
    bool nurSpeichern = false;  // the page's name is fixed
    bool nurAlsRoot = false;    // needs root to build (a file of another owner)
    // Further checks afterwards, given the folder and the target path.
    std::function<void(const fs::path& ordner, const fs::path& pfad)> danach = nullptr;
    bool befehlAlsRoot = false;  // the command runs as root, who may write anything
    // Sets the file module's seam in the saving process, before the command.
    std::function<void(Schreibnaht&)> naht = nullptr;
};

const Situation kSituationen[] = {
    {"neue Datei", [](auto& o, auto& d) { return o / d; }, Ausgang::Atomar, "", false, false,
     [](auto&, auto& p) { ModusBleibt(p, 0640); }},  // 0666 & ~027
    {"Datei 0644", [](auto& o, auto& d) { return Datei(o / d, kAlt, 0644), o / d; }, Ausgang::Atomar, "",
     false, false, [](auto&, auto& p) { ModusBleibt(p, 0644); }},
    {"Datei 0600 bleibt privat", [](auto& o, auto& d) { return Datei(o / d, kAlt, 0600), o / d; },
     Ausgang::Atomar, "", false, false, [](auto&, auto& p) { ModusBleibt(p, 0600); }},
    {"symbolische Verknüpfung",
     [](auto& o, auto& d) {
         Ordner(o / "echt");
         Datei(o / "echt" / "ziel.txt", kAlt, 0640);
         Verknuepfung("echt/ziel.txt", o / d);
         return o / d;
     },
     Ausgang::Atomar, "", false, false,
     [](auto& o, auto& p) {
         EXPECT_TRUE(fs::is_symlink(p));
         EXPECT_EQ(fs::read_symlink(p), "echt/ziel.txt");
         ModusBleibt(o / "echt" / "ziel.txt", 0640);
     }},
    {"Kette absoluter Verknüpfungen",
     [](auto& o, auto& d) {
         Datei(o / "ziel.txt", kAlt, 0644);
         Verknuepfung(o / "ziel.txt", o / "mitte");
         Verknuepfung(o / "mitte", o / d);
         return o / d;
     },
     Ausgang::Atomar, "", false, false,
     [](auto& o, auto& p) {
         EXPECT_TRUE(fs::is_symlink(p));
         EXPECT_TRUE(fs::is_symlink(o / "mitte"));
     }},
    {"Verknüpfung ins Leere",
     [](auto& o, auto& d) {
         Verknuepfung("neu.txt", o / d);
         return o / d;
     },
     Ausgang::Atomar, "", false, false,
     [](auto& o, auto& p) {
         EXPECT_TRUE(fs::is_symlink(p));
         EXPECT_TRUE(fs::is_regular_file(o / "neu.txt"));
     }},
    {"Verknüpfungsschleife",
     [](auto& o, auto& d) {
         Verknuepfung(o / "b", o / d);
         Verknuepfung(o / d, o / "b");
         return o / d;
     },
     Ausgang::Abgelehnt, "Zu viele symbolische Verknüpfungen hintereinander"},
    {"harte Verknüpfung",
     [](auto& o, auto& d) {
         Datei(o / d, kAlt, 0644);
         fs::create_hard_link(o / d, o / "zweiter.sud");
         return o / d;
     },
     Ausgang::ImOrt, "", false, false,
     [](auto& o, auto& p) {
         EXPECT_EQ(Inhalt(o / "zweiter.sud"), Inhalt(p));
         EXPECT_EQ(Status(p).st_nlink, 2u);
     }},
    {"harte Verknüpfung, alte Datei länger",  // in place, the old tail must go
     [](auto& o, auto& d) {
         Datei(o / d, std::string(100000, 'x'), 0644);
         fs::create_hard_link(o / d, o / "zweiter.sud");
         return o / d;
     },
     Ausgang::ImOrt, "", false, false,
     [](auto& o, auto& p) { EXPECT_EQ(Inhalt(o / "zweiter.sud"), Inhalt(p)); }},
    {"schreibgeschützte Datei 0444", [](auto& o, auto& d) { return Datei(o / d, kAlt, 0444), o / d; },
     Ausgang::Abgelehnt, "Die Datei ist schreibgeschützt", false, false,
     [](auto&, auto& p) { ModusBleibt(p, 0444); }},
    {"schreibgeschützte Datei hinter Verknüpfung",
     [](auto& o, auto& d) {
         Datei(o / "ziel.txt", kAlt, 0444);
         Verknuepfung("ziel.txt", o / d);
         return o / d;
     },
     Ausgang::Abgelehnt, "Die Datei ist schreibgeschützt"},
    {"Datei eines anderen, nur für ihn beschreibbar",
     [](auto& o, auto& d) { return Datei(o / d, kAlt, 0644, true), o / d; }, Ausgang::Abgelehnt,
     "Zugriff verweigert", false, true},
    {"Datei eines anderen, für alle beschreibbar",
     [](auto& o, auto& d) { return Datei(o / d, kAlt, 0666, true), o / d; }, Ausgang::ImOrt, "", false, true,
     [](auto&, auto& p) {
         EXPECT_EQ(Status(p).st_uid, 0u);  // a new file could not have kept the owner
         ModusBleibt(p, 0666);
     }},
    {"beschreibbare Datei im schreibgeschützten Ordner",
     [](auto& o, auto& d) {
         Ordner(o / "ro");
         Datei(o / "ro" / d, kAlt, 0600);  // the folder turns read-only once the file is in it
         chmod((o / "ro").c_str(), 0555);
         return o / "ro" / d;
     },
     Ausgang::ImOrt, "", false, false, [](auto&, auto& p) { ModusBleibt(p, 0600); }},
    {"neue Datei im schreibgeschützten Ordner",
     [](auto& o, auto& d) {
         Ordner(o / "ro", 0555);
         return o / "ro" / d;
     },
     Ausgang::Abgelehnt, "Zugriff verweigert"},
    {"Ordner fehlt", [](auto& o, auto& d) { return o / "fehlt" / d; }, Ausgang::Abgelehnt,
     "Ordner nicht gefunden"},
    {"Ordner ohne Zugang",
     [](auto& o, auto& d) {
         Ordner(o / "zu");
         Datei(o / "zu" / d, kAlt, 0644);
         chmod((o / "zu").c_str(), 0);
         return o / "zu" / d;
     },
     Ausgang::Abgelehnt, "Zugriff verweigert"},
    {"FIFO",
     [](auto& o, auto& d) {
         mkfifo((o / d).c_str(), 0644);
         Uebergeben(o / d);
         return o / d;
     },
     Ausgang::Abgelehnt, "Das ist eine Pipe (FIFO), keine gewöhnliche Datei", false, false,
     [](auto&, auto& p) { EXPECT_TRUE(fs::is_fifo(p)); }},
    {"Gerät hinter Verknüpfung",
     [](auto& o, auto& d) {
         Verknuepfung("/dev/null", o / d);
         return o / d;
     },
     Ausgang::Abgelehnt, "Das ist ein Gerät, keine gewöhnliche Datei", false, false,
     [](auto&, auto&) { EXPECT_TRUE(fs::is_character_file("/dev/null")); }},
    {"Ordner statt Datei",
     [](auto& o, auto& d) {
         Ordner(o / d);
         return o / d;
     },
     Ausgang::Abgelehnt, "Das ist ein Ordner", false, false,
     [](auto&, auto& p) { EXPECT_TRUE(fs::is_directory(p)); }},
    {"Name von 255 Bytes", [](auto& o, auto&) { return o / (std::string(251, 'n') + ".sud"); },
     Ausgang::Atomar, "", true},
    {"Name von 255 Bytes, bestehend",
     [](auto& o, auto&) {
         fs::path p = o / (std::string(251, 'b') + ".sud");
         Datei(p, kAlt, 0644);
         return p;
     },
     Ausgang::Atomar, "", true},
    {"Name von 256 Bytes", [](auto& o, auto&) { return o / (std::string(252, 'n') + ".sud"); },
     Ausgang::Abgelehnt, "Der Dateiname ist zu lang", true},

    // Links in a shared folder: a stranger's is never followed, whatever the kernel's setting.
    {"fremde Verknüpfung im gemeinsamen Ordner",
     [](auto& o, auto& d) {
         RootVerlangen();
         Datei(o / "notizen.txt", kAlt, 0600);
         FremdeVerknuepfungAnlegen(o / "notizen.txt", GemeinsamerOrdner(o / "geteilt") / d);
         return o / "geteilt" / d;
     },
     Ausgang::Abgelehnt, "{verknuepfung:{pfad}}", false, true,
     [](auto& o, auto&) {
         EXPECT_EQ(Inhalt(o / "notizen.txt"), kAlt);
         ModusBleibt(o / "notizen.txt", 0600);
     }},
    {"fremde Verknüpfung ins Leere im gemeinsamen Ordner",
     [](auto& o, auto& d) {
         RootVerlangen();
         FremdeVerknuepfungAnlegen(o / "boese.txt", GemeinsamerOrdner(o / "geteilt") / d);
         return o / "geteilt" / d;
     },
     Ausgang::Abgelehnt, "{verknuepfung:{pfad}}", false, true,
     [](auto& o, auto&) { EXPECT_FALSE(Vorhanden(o / "boese.txt")); }},
    {"fremde Verknüpfung auf dem Weg durch den gemeinsamen Ordner",
     [](auto& o, auto& d) {
         RootVerlangen();
         Ordner(o / "privat");
         FremdeVerknuepfungAnlegen(o / "privat", GemeinsamerOrdner(o / "geteilt") / "weg");
         return o / "geteilt" / "weg" / d;
     },
     Ausgang::Abgelehnt, "{verknuepfung:{o}/geteilt/weg}", false, true,
     [](auto& o, auto&) { EXPECT_TRUE(fs::is_empty(o / "privat")); }},
    {"eigene Verknüpfung im gemeinsamen Ordner",
     [](auto& o, auto& d) {
         Datei(o / "ziel.txt", kAlt, 0640);
         Verknuepfung(o / "ziel.txt", GemeinsamerOrdner(o / "geteilt") / d);
         return o / "geteilt" / d;
     },
     Ausgang::Atomar, "", false, false, [](auto& o, auto& p) {
         EXPECT_TRUE(fs::is_symlink(p));
         EXPECT_FALSE(Inhalt(o / "ziel.txt").empty());
     }},
    {"Verknüpfung des Besitzers des gemeinsamen Ordners",
     [](auto& o, auto& d) {
         RootVerlangen();
         Datei(o / "ziel.txt", kAlt, 0644);
         FremdeVerknuepfungAnlegen(o / "ziel.txt", GemeinsamerOrdner(o / "geteilt", true) / d);
         return o / "geteilt" / d;
     },
     Ausgang::Atomar, "", false, true, [](auto& o, auto&) { EXPECT_NE(Inhalt(o / "ziel.txt"), kAlt); }},

    // Read-only is read-only for root too; root keeps every attribute, trusted.* included.
    // Another user has taken the temporary names before the save: they are never
    // followed, and the save takes other names.
    {"fremde Verknüpfungen unter den temporären Namen, bestehende Datei",
     [](auto& o, auto& d) {
         fs::path geteilt = NamenBesetzt(o);
         Datei(geteilt / d, kAlt, 0644);
         return geteilt / d;
     },
     Ausgang::Atomar, "", false, true, [](auto& o, auto&) { NamenBleibenFremd(o); }, false, GeplanteNamen},
    {"fremde Verknüpfungen unter den temporären Namen, neue Datei",
     [](auto& o, auto& d) { return NamenBesetzt(o) / d; }, Ausgang::Atomar, "", false, true,
     [](auto& o, auto&) { NamenBleibenFremd(o); }, false, GeplanteNamen},
    {"schreibgeschützte Datei 0444, als root",
     [](auto& o, auto& d) { return Datei(o / d, kAlt, 0444), o / d; }, Ausgang::Abgelehnt,
     "Die Datei ist schreibgeschützt", false, true, nullptr, true},
    {"Attribute trusted.* und user.*, als root",
     [](auto& o, auto& d) {
         RootVerlangen();
         Datei(o / d, kAlt, 0640);
         AttributSetzen(o / d, "trusted.herkunft", "Archiv");
         AttributSetzen(o / d, "user.herkunft", "Zeitung");
         return o / d;
     },
     Ausgang::Atomar, "", false, true, nullptr, true},

    // Access control lists: a folder's default ACL must not reach a private file.
    {"private Datei im Ordner mit Standard-ACL für einen anderen",
     [](auto& o, auto& d) {
         Datei(o / d, kAlt, 0640);
         AclSetzen(o, "u::rwx,u:65533:rw-,g::r-x,m::rwx,o::r-x", ACL_TYPE_DEFAULT);
         return o / d;
     },
     Ausgang::Atomar, "", false, false,
     [](auto&, auto& p) { EXPECT_EQ(AclText(p, ACL_TYPE_ACCESS).find("65533"), std::string::npos); }},
    {"neue Datei im Ordner mit Standard-ACL",
     [](auto& o, auto& d) {
         AclSetzen(o, "u::rwx,u:65533:rw-,g::r-x,m::rwx,o::r-x", ACL_TYPE_DEFAULT);
         return o / d;
     },
     Ausgang::Atomar},
    {"Datei mit eigener ACL",
     [](auto& o, auto& d) {
         Datei(o / d, kAlt, 0640);
         AclSetzen(o / d, "u::rw-,u:65533:r--,g::r--,m::r--,o::---", ACL_TYPE_ACCESS);
         return o / d;
     },
     Ausgang::Atomar},
    {"Datei mit Attribut user.*",
     [](auto& o, auto& d) {
         Datei(o / d, kAlt, 0644);
         AttributSetzen(o / d, "user.herkunft", "Zeitung");
         return o / d;
     },
     Ausgang::Atomar},

    // Setuid and setgid stay, on both ways; what a write would take for good is refused.
    {"setuid 4755", [](auto& o, auto& d) { return Datei(o / d, kAlt, 04755), o / d; }, Ausgang::Atomar},
    {"setgid 2755", [](auto& o, auto& d) { return Datei(o / d, kAlt, 02755), o / d; }, Ausgang::Atomar},
    {"setgid 2755 mit harter Verknüpfung",
     [](auto& o, auto& d) {
         Datei(o / d, kAlt, 02755);
         fs::create_hard_link(o / d, o / "zweiter.sud");
         return o / d;
     },
     Ausgang::ImOrt},
    {"setuid einer fremden Datei, für alle beschreibbar",
     [](auto& o, auto& d) { return Datei(o / d, kAlt, 04777, true), o / d; }, Ausgang::Abgelehnt,
     "Das Schreiben würde der Datei Sonderrechte (Setuid, Setgid oder Fähigkeiten) nehmen, die nur ihr "
     "Besitzer oder der Systemverwalter wieder setzen kann",
     false, true},

    // chattr flags.
    {"chattr +d +A",
     [](auto& o, auto& d) {
         Datei(o / d, kAlt, 0644);
         FlagsVerlangen(o / d, FS_NODUMP_FL | FS_NOATIME_FL);
         return o / d;
     },
     Ausgang::Atomar},
    {"unveränderliche Datei (chattr +i)",
     [](auto& o, auto& d) {
         RootVerlangen();
         Datei(o / d, kAlt, 0666);
         FlagsVerlangen(o / d, FS_IMMUTABLE_FL);
         return o / d;
     },
     Ausgang::Abgelehnt, "Die Datei ist gegen Änderungen gesperrt (Attribut „unveränderlich“ oder „nur anhängen“)",
     false, true},
    {"Ordner nur zum Anhängen (chattr +a), bestehende Datei",
     [](auto& o, auto& d) {
         RootVerlangen();
         Ordner(o / "anh");
         Datei(o / "anh" / d, kAlt, 0644);
         FlagsVerlangen(o / "anh", FS_APPEND_FL);
         return o / "anh" / d;
     },
     Ausgang::ImOrt, "", false, true},
    {"Ordner nur zum Anhängen (chattr +a), neue Datei",
     [](auto& o, auto& d) {
         RootVerlangen();
         Ordner(o / "anh");
         FlagsVerlangen(o / "anh", FS_APPEND_FL);
         return o / "anh" / d;
     },
     Ausgang::Atomar, "", false, true},
    {"unveränderlicher Ordner (chattr +i), neue Datei",
     [](auto& o, auto& d) {
         RootVerlangen();
         Ordner(o / "fest");
         FlagsVerlangen(o / "fest", FS_IMMUTABLE_FL);
         return o / "fest" / d;
     },
     Ausgang::Abgelehnt,
     "Der Ordner ist gegen Änderungen gesperrt (Attribut „unveränderlich“ oder „nur anhängen“)", false, true},

    // Mounts: a file mounted on its own (as containers do), and ext2, which has no fallocate.
    {"Datei einzeln eingehängt",
     [](auto& o, auto& d) {
         RootVerlangen();
         Datei(o / "quelle.txt", kAlt, 0644);
         Datei(o / d, kAlt, 0644);
         Verlangen(mount((o / "quelle.txt").c_str(), (o / d).c_str(), nullptr, MS_BIND, nullptr) == 0,
                   std::string("cannot bind-mount a file here: ") + std::strerror(errno));
         einhaengungen.push_back(o / d);
         return o / d;
     },
     Ausgang::ImOrt, "", false, true},
    {"harte Verknüpfung auf vollem ext2, passt in ihre Blöcke",
     [](auto& o, auto& d) {
         fs::path e = Ext2(o / "ext2");
         Datei(e / d, std::string(1000, 'a'), 0644);
         fs::create_hard_link(e / d, e / "zweiter.sud");
         Ext2Fuellen(e);
         return e / d;
     },
     Ausgang::ImOrt, "", true, true,
     [](auto& o, auto& p) { EXPECT_EQ(Inhalt(o / "ext2" / "zweiter.sud"), Inhalt(p)); }},
    {"leere Datei mit harter Verknüpfung auf vollem ext2",
     [](auto& o, auto& d) {
         fs::path e = Ext2(o / "ext2");
         Datei(e / d, "", 0644);
         fs::create_hard_link(e / d, e / "zweiter.sud");
         Ext2Fuellen(e);
         return e / d;
     },
     Ausgang::Abgelehnt,
     "Das Dateisystem kann den Platz für den neuen Inhalt nicht vorab reservieren, und die Datei lässt sich "
     "nicht als Ganzes ersetzen; sie bleibt unverändert",
     false, true, [](auto& o, auto&) { EXPECT_EQ(Inhalt(o / "ext2" / "zweiter.sud"), ""); }},
    {"neue Datei auf ext2",
     [](auto& o, auto& d) { return Ext2(o / "ext2") / d; }, Ausgang::Atomar, "", false, true},

    // FUSE file systems as removable media and many network file systems bring them.
    {"neue Datei auf FAT über FUSE", [](auto& o, auto& d) { return FuseDateisystem(o / "fat", false) / d; },
     Ausgang::Atomar, "", false, true},
    {"bestehende Datei auf FAT über FUSE", [](auto& o, auto& d) { return AufFuseBestehend(o / "fat", d, false); },
     Ausgang::Atomar, "", false, true},
    {"neue Datei auf exFAT über FUSE", [](auto& o, auto& d) { return FuseDateisystem(o / "exfat", true) / d; },
     Ausgang::Atomar, "", false, true},
    {"bestehende Datei auf exFAT über FUSE",
     [](auto& o, auto& d) { return AufFuseBestehend(o / "exfat", d, true); },
     Ausgang::Atomar, "", false, true},

    // What is no regular file says what it is.
    {"Socket",
     [](auto& o, auto& d) {
         int s = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un adresse{};
         adresse.sun_family = AF_UNIX;
         std::string pfad = (o / d).string();
         Verlangen(pfad.size() < sizeof adresse.sun_path, "the folder's path is too long for a socket");
         pfad.copy(adresse.sun_path, pfad.size());
         Verlangen(bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0, "cannot make a socket");
         close(s);
         Uebergeben(pfad);
         return o / d;
     },
     Ausgang::Abgelehnt, "Das ist ein Socket, keine gewöhnliche Datei"},
    {"Datei des Kernels in /proc", [](auto&, auto&) { return fs::path("/proc/self/comm"); }, Ausgang::Abgelehnt,
     "Das ist eine Schnittstelle des Betriebssystems (wie in /proc oder /sys), keine gewöhnliche Datei", true},
};

// One record of what the fake platform saw in the child, as a line ('\n' in a text
// travels as '\r', which no recorded text holds).
std::string Zeile(char art, std::string text) {
    for (char& c : text)
        if (c == '\n') c = '\r';
    return art + text + "\n";
}
std::string Bericht(const FakePlattform& p) {
    std::string bericht;
    for (const auto& m : p.meldungen) bericht += Zeile('M', m.titel + "|" + m.text);
    for (const auto& h : p.hinweise) bericht += Zeile('H', h);
    for (const auto& d : p.geoeffneteDokumente) bericht += Zeile('O', d);
    return bericht;
}

struct Befehl {
    const char* name;
    bool ausgabe;
    friend std::ostream& operator<<(std::ostream& aus, const Befehl& b) { return aus << b.name; }
};
constexpr Befehl kBefehle[] = {{"Speichern", false}, {"Ausgabe", true}};

// Every row also runs as NFS answers: no O_TMPFILE (EOPNOTSUPP) and no rename flags
// (EINVAL), through the file module's seam, where no NFS server can run.
struct Dateisystem {
    const char* name;
    bool wieNfs;
    friend std::ostream& operator<<(std::ostream& aus, const Dateisystem& d) { return aus << d.name; }
};
constexpr Dateisystem kDateisysteme[] = {{"lokal", false}, {"wieNfs", true}};

// A test name from a row's German name: umlauts spelt out, words joined in CamelCase.
std::string Testname(const std::string& name) {
    std::string aus;
    bool gross = true;
    for (size_t i = 0; i < name.size(); ++i) {
        std::string zeichen;
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (c == 0xC3 && i + 1 < name.size()) {
            const char* ersatz[] = {"ae", "oe", "ue", "ss", "Ae", "Oe", "Ue"};
            const unsigned char codes[] = {0xA4, 0xB6, 0xBC, 0x9F, 0x84, 0x96, 0x9C};
            for (int k = 0; k < 7; ++k)
                if (static_cast<unsigned char>(name[i + 1]) == codes[k]) zeichen = ersatz[k];
            ++i;
        } else if (std::isalnum(c)) {
            zeichen = std::string(1, static_cast<char>(c));
        }
        if (zeichen.empty()) {
            gross = true;
            continue;
        }
        if (gross) zeichen[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(zeichen[0])));
        gross = false;
        aus += zeichen;
    }
    return aus;
}

// The reason line a row expects: "{pfad}" and "{o}" stand for the target and the
// row's folder; "{verknuepfung:...}" is the refusal of a stranger's link there.
std::string Grund(std::string grund, const fs::path& ordner, const fs::path& pfad) {
    for (auto [platz, text] : {std::pair{"{pfad}", pfad.string()}, std::pair{"{o}", ordner.string()}})
        for (size_t pos; (pos = grund.find(platz)) != std::string::npos;)
            grund.replace(pos, std::strlen(platz), text);
    const std::string link = "{verknuepfung:";
    if (grund.starts_with(link))
        return FremdeVerknuepfung(grund.substr(link.size(), grund.size() - link.size() - 1));
    return grund;
}

class Dateisituationen : public ::testing::TestWithParam<std::tuple<Befehl, Dateisystem, int>> {
   protected:
    void SetUp() override {
        basis = fs::temp_directory_path() / ("dateisituationen_" + std::to_string(getpid()));
        fs::remove_all(basis);
        fs::create_directories(basis);
        chmod(basis.c_str(), 0755);
        Fenster f;
        cmdTestdaten_Click(f.form);
        seite = HtmlSeite(f.form);
        std::array<int16_t, 81> werte;
        for (int k = 0; k < 81; ++k) werte[k] = f.form.AusWert(k);
        puzzle = PuzzleSchreiben(werte);
    }
    void TearDown() override {
        for (auto e = einhaengungen.rbegin(); e != einhaengungen.rend(); ++e) umount2(e->c_str(), MNT_DETACH);
        einhaengungen.clear();
        std::error_code kein;
        for (auto& e :
             fs::recursive_directory_iterator(basis, fs::directory_options::skip_permission_denied, kein)) {
            if (e.is_symlink(kein)) continue;
            FlagsSetzen(e.path(), 0, FS_IMMUTABLE_FL | FS_APPEND_FL);
            if (e.is_directory(kein)) chmod(e.path().c_str(), 0755);
        }
        chmod(basis.c_str(), 0755);
        fs::remove_all(basis, kein);
    }

    // Runs the command on `pfad` as the ordinary user (or root) and returns what the
    // platform recorded. Before it, the same user makes `referenz` with open(O_CREAT),
    // as any program would make a new file there.
    std::string Ausfuehren(const fs::path& pfad, const fs::path& datenordner, const fs::path& referenz,
                           const Situation& s) {
        bool ausgabe = std::get<0>(GetParam()).ausgabe;
        bool alsRoot = s.befehlAlsRoot;
        auto bericht = AlsUid(
            alsRoot ? Benutzer{0, 0} : Normalbenutzer(),
            [&] {
                int griff = referenz.empty()
                                ? -1
                                : open(referenz.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
                if (griff >= 0) close(griff);
                Schreibnaht& naht = SchreibnahtFuerTests();
                naht.ohneTmpfile = naht.ohneRenameFlags = std::get<1>(GetParam()).wieNfs;
                if (s.naht) s.naht(naht);
                Fenster f;
                f.plattform.programmordner = pfad.parent_path().string();
                f.plattform.datenordner = datenordner.string();
                f.plattform.dialogAntwort = pfad.string();
                cmdTestdaten_Click(f.form);
                if (ausgabe)
                    cmdAusgabe_Click(f.form);
                else
                    cmdSpeichern_Click(f.form);
                return Bericht(f.plattform);
            },
            027);
        EXPECT_TRUE(bericht) << "the child did not run";
        return bericht.value_or("");
    }

    // No temporary file is left anywhere in the row's folders.
    void KeineReste(const fs::path& ordner) {
        for (auto& e :
             fs::recursive_directory_iterator(ordner, fs::directory_options::skip_permission_denied))
            EXPECT_EQ(e.path().filename().string().find(".sudoku-"), std::string::npos) << e.path();
    }

    fs::path basis;
    std::string seite, puzzle;
};

TEST_P(Dateisituationen, Situation) {
    const auto& [befehl, dateisystem, zeile] = GetParam();
    const Situation& s = kSituationen[zeile];
    const bool ausgabe = befehl.ausgabe;
    if (ausgabe && s.nurSpeichern) GTEST_SKIP() << "the page's name is fixed";
    if (s.nurAlsRoot && !AlsRootGestartet()) GTEST_SKIP() << "needs root to build";
    fs::path ordner = basis / "situation";
    fs::path heim = basis / "heim";
    Ordner(ordner);
    Ordner(heim);
    fs::path datenordner = heim / ".local" / "share" / "sudoku";
    fs::path pfad;
    try {
        pfad = s.aufbauen(ordner, ausgabe ? "sudoku.htm" : "puzzle.sud");
    } catch (const Fehlt& fehlt) {
        GTEST_SKIP() << fehlt.grund;
    }

    std::error_code kein;
    struct stat vorher = Status(pfad);
    std::string alterInhalt = Inhalt(pfad);
    bool gabEs = Vorhanden(pfad), regulaer = fs::is_regular_file(pfad, kein);
    Rechtebild rechteVorher = RechtebildLesen(pfad);
    // What a new file would get there, for a row that makes one.
    fs::path referenz;
    if (s.ausgang != Ausgang::Abgelehnt && !regulaer)
        referenz = fs::weakly_canonical(pfad, kein).parent_path() / ".referenz";
    std::string bericht = Ausfuehren(pfad, datenordner, referenz, s);
    const std::string& neu = ausgabe ? seite : puzzle;

    if (s.ausgang == Ausgang::Abgelehnt) {
        EXPECT_EQ(Vorhanden(pfad), gabEs);
        if (gabEs && regulaer) {
            EXPECT_EQ(Inhalt(pfad), alterInhalt);
            EXPECT_EQ(Status(pfad).st_ino, vorher.st_ino);
            EXPECT_EQ(RechtebildLesen(pfad), rechteVorher);
        }
        if (ausgabe) {  // the page goes to the user's data folder instead, and the note says so
            fs::path ersatz = datenordner / "sudoku.htm";
            EXPECT_EQ(Inhalt(ersatz), seite);
            EXPECT_EQ(bericht, Zeile('H', "Ausgegeben: " + ersatz.string()) + Zeile('O', ersatz.string()));
        } else {
            std::string grund = Grund(s.grund, ordner, pfad);
            EXPECT_EQ(bericht, Zeile('M', "Sudoku|" + Dateimeldung("gespeichert", pfad.string(), grund)));
        }
    } else {
        EXPECT_EQ(Inhalt(pfad), neu);
        ino_t inode = Status(pfad).st_ino;
        if (s.ausgang == Ausgang::ImOrt) {
            EXPECT_EQ(inode, vorher.st_ino) << "not written in place";
        }
        if (s.ausgang == Ausgang::Atomar && vorher.st_ino != 0) {
            EXPECT_NE(inode, vorher.st_ino) << "not atomic";
        }
        // Access never widens: the old file's rights, or a new file's as open(O_CREAT) gives them.
        if (regulaer) {
            EXPECT_EQ(RechtebildLesen(pfad), rechteVorher);
        } else {
            ASSERT_TRUE(fs::exists(referenz)) << referenz;
            EXPECT_EQ(RechtebildLesen(pfad), RechtebildLesen(referenz));
        }
        EXPECT_EQ(bericht, ausgabe ? Zeile('H', "Ausgegeben: " + pfad.string()) + Zeile('O', pfad.string())
                                   : Zeile('H', "Gespeichert: " + pfad.filename().string()));
        EXPECT_FALSE(fs::exists(datenordner));
    }
    if (s.danach) s.danach(ordner, pfad);
    for (auto& e :
         fs::recursive_directory_iterator(ordner, fs::directory_options::skip_permission_denied, kein))
        if (e.is_directory(kein) && !e.is_symlink(kein)) chmod(e.path().c_str(), 0755);
    chmod(ordner.c_str(), 0755);
    KeineReste(ordner);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Dateisituationen,
                         ::testing::Combine(::testing::ValuesIn(kBefehle), ::testing::ValuesIn(kDateisysteme),
                                            ::testing::Range(0, static_cast<int>(std::size(kSituationen)))),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name + "_" +
                                    Testname(kSituationen[std::get<2>(info.param)].name);
                         });

}  // namespace
