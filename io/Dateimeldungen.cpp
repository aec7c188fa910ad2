// SPDX-License-Identifier: GPL-3.0-or-later
// German reasons for the system's error numbers and the module's own failures, and
// the one form of a file message. The table covers every number a file operation
// can return on Linux; any other still gets a German sentence with its symbol.
#include <cerrno>
#include <cstring>
#include <string>

#include "Dateien.h"

namespace {

// Pairs one system error number with the German sentence that Fehlergrund returns for it.
struct Grundtext {
    // The errno value to match, compared exactly with the caller's number.
    int nummer;
    // A string literal with static lifetime, so the table can hold the pointer and Fehlergrund
    // copies it into a std::string only on a match.
    const char* text;
};

// Searched front to back by Fehlergrund, so the first entry with a given number wins; different
// numbers may share a sentence, as ETIMEDOUT and ETIME do.
constexpr Grundtext kGruende[] = {
    {EACCES, "Zugriff verweigert"},
    {EPERM, "Das System erlaubt diesen Vorgang nicht"},
    {ENOENT, "Datei nicht gefunden"},
    {ENOSPC, "Kein Speicherplatz mehr"},
    {EDQUOT, "Der zugeteilte Speicherplatz ist erschöpft"},
    {EROFS, "Das Dateisystem ist schreibgeschützt"},
    {EISDIR, "Das ist ein Ordner"},
    {ENOTDIR, "Ein Teil des Pfades ist kein Ordner"},
    {ENAMETOOLONG, "Der Dateiname ist zu lang"},
    {ELOOP, "Zu viele symbolische Verknüpfungen hintereinander"},
    {EIO, "Ein-/Ausgabefehler des Datenträgers"},
    {EMFILE, "Zu viele offene Dateien"},
    {ENFILE, "Zu viele offene Dateien im ganzen System"},
    {EFBIG, "Die Datei wird zu groß"},
    {EOVERFLOW, "Die Datei ist für diesen Zugriff zu groß"},
    {ETXTBSY, "Die Datei wird gerade als Programm ausgeführt"},
    {EBUSY, "Die Datei wird gerade benutzt"},
    {EEXIST, "Die Datei gibt es schon"},
    {ENOTEMPTY, "Der Ordner ist nicht leer"},
    {EMLINK, "Die Datei hat zu viele Verknüpfungen"},
    {ENOMEM, "Nicht genügend Arbeitsspeicher"},
    {ENOBUFS, "Nicht genügend Pufferspeicher im System"},
    {ENXIO, "Das Gerät oder die Gegenstelle ist nicht erreichbar"},
    {ENODEV, "Das Gerät gibt es nicht"},
    {ENOTBLK, "Das ist kein Blockgerät"},
    {EXDEV, "Die Datei liegt auf einem anderen Datenträger"},
    {EINVAL, "Das Dateisystem lässt diesen Vorgang nicht zu"},
    {ESPIPE, "Die Datei lässt keinen wahlfreien Zugriff zu; sie ist keine gewöhnliche Datei"},
    {EPIPE, "Die Gegenstelle liest nicht mehr"},
    {EAGAIN, "Die Datei ist gerade gesperrt; bitte gleich noch einmal versuchen"},
    {EINTR, "Der Vorgang wurde unterbrochen"},
    {EDEADLK, "Eine Sperre der Datei würde sich mit einer anderen verklemmen"},
    {ENOLCK, "Das System hat keine Dateisperre mehr frei"},
    {ENOTTY, "Das Dateisystem kennt diesen Vorgang nicht"},
    {ENOSYS, "Das System kennt diesen Vorgang nicht"},
    {EOPNOTSUPP, "Das Dateisystem unterstützt diesen Vorgang nicht"},
    {ENODATA, "Die gesuchte Angabe gibt es nicht"},
    {ERANGE, "Eine Angabe ist länger als vorgesehen"},
    {E2BIG, "Eine Angabe ist zu lang"},
    {EBADF, "Die Datei ist nicht für diesen Zugriff geöffnet"},
    {EFAULT, "Interner Fehler: ungültige Speicheradresse"},
    {ESRCH, "Den Prozess gibt es nicht mehr"},
    {EILSEQ, "Der Name enthält Zeichen, die das Dateisystem nicht speichern kann"},
    {ESTALE, "Die Datei auf dem Netzlaufwerk ist nicht mehr gültig; bitte den Ordner neu öffnen"},
    {ETIMEDOUT, "Zeitüberschreitung beim Zugriff"},
    {ETIME, "Zeitüberschreitung beim Zugriff"},
    {ENOTCONN, "Das Dateisystem ist nicht mehr verbunden"},
    {ESHUTDOWN, "Das Dateisystem wurde beendet"},
    {ECONNREFUSED, "Die Gegenstelle weist die Verbindung ab"},
    {ECONNRESET, "Die Verbindung wurde von der Gegenstelle getrennt"},
    {ECONNABORTED, "Die Verbindung wurde abgebrochen"},
    {EHOSTDOWN, "Der entfernte Rechner ist nicht in Betrieb"},
    {EHOSTUNREACH, "Der entfernte Rechner ist nicht erreichbar"},
    {ENETDOWN, "Das Netzwerk ist nicht in Betrieb"},
    {ENETUNREACH, "Das Netzwerk ist nicht erreichbar"},
    {ENOLINK, "Die Verbindung zum entfernten Rechner ist unterbrochen"},
    {EREMOTEIO, "Ein-/Ausgabefehler des entfernten Rechners"},
    {EPROTO, "Protokollfehler beim Zugriff auf das Dateisystem"},
    {EBADMSG, "Die Daten auf dem Datenträger sind beschädigt"},
    {EUCLEAN, "Das Dateisystem ist beschädigt und muss geprüft werden"},
    {ENOMEDIUM, "Kein Datenträger eingelegt"},
    {EMEDIUMTYPE, "Falscher Datenträger eingelegt"},
    {ECANCELED, "Der Vorgang wurde abgebrochen"},
    {ENOKEY, "Der Ordner ist verschlüsselt, und sein Schlüssel ist nicht geladen"},
    {EKEYEXPIRED, "Der Schlüssel des verschlüsselten Ordners ist abgelaufen"},
    {EKEYREVOKED, "Der Schlüssel des verschlüsselten Ordners wurde zurückgezogen"},
    {EKEYREJECTED, "Der Schlüssel des verschlüsselten Ordners wurde abgelehnt"},
    {EHWPOISON, "Ein Speicherfehler der Hardware"},
    {ENOSTR, "Das ist kein Datenstrom"},
    {ENOSR, "Das System hat keine Datenströme mehr frei"},
    {ENONET, "Der Rechner ist nicht im Netz"},
    {EREMOTE, "Das Ziel liegt auf einem entfernten Rechner"},
    {EUSERS, "Zu viele Benutzer"},
    {ENOTSOCK, "Das ist kein Socket"},
    {EADDRINUSE, "Die Adresse wird schon benutzt"},
    {EADDRNOTAVAIL, "Die Adresse ist nicht verfügbar"},
    {EISNAM, "Das ist eine benannte Datei eines Netzdienstes"},
    {ENAVAIL, "Der Netzdienst ist nicht verfügbar"},
    {ERESTART, "Der Vorgang muss wiederholt werden"},
    {ESTRPIPE, "Fehler in einem Datenstrom"},
    {ECOMM, "Fehler beim Senden an den entfernten Rechner"},
    {EDOM, "Ein Wert liegt außerhalb des erlaubten Bereichs"},
};

}  // namespace

std::string Fehlergrund(int fehlernummer) {
    // A linear scan over a table of a few dozen entries; a number matches at most by value, and
    // symbols that are aliases of one number are reached through whichever entry carries that
    // value.
    for (const Grundtext& g : kGruende)
        if (g.nummer == fehlernummer) return g.text;
    // strerrorname_np (glibc) returns the symbolic name such as "EXFULL", or null for a number it
    // does not know.
    const char* name = strerrorname_np(fehlernummer);
    // The fallback keeps the number visible: an unknown 9999 gives "Unerwarteter Fehler des
    // Systems (Nummer 9999)", a known but unlisted one gives its symbol followed by the number.
    return std::string("Unerwarteter Fehler des Systems (") + (name ? name : "Nummer") + " " +
           std::to_string(fehlernummer) + ")";
}

// The module's own failures, which have no errno, each get a fixed sentence; none of them depends
// on the path, which Dateimeldung adds around it.
std::string Fehlergrund(Dateifehler fehler) {
    switch (fehler) {
        case Dateifehler::Pipe:
            return "Das ist eine Pipe (FIFO), keine gewöhnliche Datei";
        case Dateifehler::Socket:
            return "Das ist ein Socket, keine gewöhnliche Datei";
        case Dateifehler::Geraet:
            return "Das ist ein Gerät, keine gewöhnliche Datei";
        case Dateifehler::Systemdatei:
            return "Das ist eine Schnittstelle des Betriebssystems (wie in /proc oder /sys), keine "
                   "gewöhnliche "
                   "Datei";
        case Dateifehler::OrdnerFehlt:
            return "Ordner nicht gefunden";
        case Dateifehler::Schreibgeschuetzt:
            return "Die Datei ist schreibgeschützt";
        case Dateifehler::Gesperrt:
            return "Die Datei ist gegen Änderungen gesperrt (Attribut „unveränderlich“ oder „nur anhängen“)";
        case Dateifehler::OrdnerGesperrt:
            return "Der Ordner ist gegen Änderungen gesperrt (Attribut „unveränderlich“ oder „nur anhängen“)";
        case Dateifehler::Sonderrechte:
            return "Das Schreiben würde der Datei Sonderrechte (Setuid, Setgid oder Fähigkeiten) nehmen, die "
                   "nur ihr Besitzer oder der Systemverwalter wieder setzen kann";
        case Dateifehler::PlatzUnsicher:
            return "Das Dateisystem kann den Platz für den neuen Inhalt nicht vorab reservieren, und die "
                   "Datei "
                   "lässt sich nicht als Ganzes ersetzen; sie bleibt unverändert";
        case Dateifehler::Ausgetauscht:
            return "Die Datei wurde während des Speicherns immer wieder gegen eine Verknüpfung ausgetauscht";
        case Dateifehler::AusgetauschtBeimLesen:
            return "Die Datei wurde während des Öffnens immer wieder gegen eine Verknüpfung ausgetauscht";
        case Dateifehler::Unvollstaendig:
            return "Die Datei wurde nicht vollständig geschrieben";
        case Dateifehler::Abweichend:
            return "Die Datei enthält nach dem Schreiben nicht das Geschriebene";
    }
    // Reached only for a value outside the listed enumerators, for instance an integer cast to
    // Dateifehler, since every listed case returns.
    return "Unbekannter Fehler";
}

// The link's text goes through Sichtbar, so control characters or line separators in a planted
// link name cannot split or disguise the message.
std::string FremdeVerknuepfung(std::string_view link) {
    return "Die Verknüpfung \"" + Sichtbar(link) +
           "\" liegt in einem gemeinsamen Ordner und gehört einem anderen Benutzer; ihr wird nicht gefolgt";
}

std::string Dateiname(std::string_view pfad) {
    // Only the last '/' counts; a path without one is returned whole, and a path ending in '/'
    // yields an empty name.
    size_t schnitt = pfad.find_last_of('/');
    // substr(schnitt + 1) is valid even when the slash is the last character, because that
    // position equals the size and gives an empty view.
    return std::string(schnitt == std::string_view::npos ? pfad : pfad.substr(schnitt + 1));
}

std::string Sichtbar(std::string_view text) {
    std::string aus;
    // A lower bound only: every replaced byte grows to three bytes of output, so a string of
    // control bytes triples in length.
    aus.reserve(text.size());
    // Every caller passes a code point between U+2400 and U+FFFD, so the three-byte form is always
    // right; for U+240A it yields E2 90 8A.
    auto symbol = [&](char32_t c) {  // U+0800..U+FFFF: three bytes of UTF-8
        aus += static_cast<char>(0xE0 | (c >> 12));
        aus += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (c & 0x3F));
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto b = static_cast<unsigned char>(text[i]);
        // Returns 0 past the end, and 0 fails every test below, so a sequence cut off at the end
        // of the text is copied byte by byte.
        auto danach = [&](std::size_t k) {
            return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
        };
        // Covers tab and newline too, so the result never holds a line break of its own; 0x0A
        // becomes U+240A.
        if (b < 0x20) {
            symbol(0x2400 + b);  // the C0 controls: ␀ .. ␟
        } else if (b == 0x7F) {
            symbol(0x2421);  // ␡
        } else if (b == 0xC2 && danach(1) >= 0x80 && danach(1) <= 0x9F) {
            symbol(danach(1) == 0x85 ? 0x2424 : 0xFFFD);  // NEL as a new line ␤, the other C1 controls as �
            ++i;
        } else if (b == 0xE2 && danach(1) == 0x80 && (danach(2) == 0xA8 || danach(2) == 0xA9)) {
            symbol(0x2424);  // the line and paragraph separators
            i += 2;
        } else {
            // Everything else, including malformed UTF-8, passes unchanged; only the sequences
            // tested above are rewritten.
            aus += static_cast<char>(b);
        }
    }
    return aus;
}

// Builds the two-line message: with taetigkeit "gelesen" the first line reads 'Die Datei "<pfad>"
// kann nicht gelesen werden.' and grund follows on its own line.
std::string Dateimeldung(std::string_view taetigkeit, std::string_view pfad, std::string_view grund) {
    std::string text = "Die Datei \"";
    // Only the path is made visible; taetigkeit and grund are appended exactly as given, so the
    // newline before grund remains the only line break the function adds itself.
    text.append(Sichtbar(pfad))
        .append("\" kann nicht ")
        .append(taetigkeit)
        .append(" werden.\n")
        .append(grund);
    return text;
}
