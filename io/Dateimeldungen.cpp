// SPDX-License-Identifier: GPL-3.0-or-later
// German reasons for the system's error numbers and the module's own failures, and
// the one form of a file message. Error numbers are compared as std::errc, so this
// file is the same on every system.
#include <cerrno>
#include <string>
#include <system_error>

#include "Dateien.h"

namespace {

struct Grundtext {
    std::errc nummer;
    const char* text;
};

// The reasons a user meets; anything rarer keeps the system's own words.
constexpr Grundtext kGruende[] = {
    {std::errc::permission_denied, "Zugriff verweigert"},
    {std::errc::operation_not_permitted, "Zugriff verweigert"},
    {std::errc::no_such_file_or_directory, "Datei nicht gefunden"},
    {std::errc::no_space_on_device, "Kein Speicherplatz mehr"},
#ifdef EDQUOT
    {static_cast<std::errc>(EDQUOT), "Der zugeteilte Speicherplatz ist erschöpft"},
#endif
    {std::errc::read_only_file_system, "Das Dateisystem ist schreibgeschützt"},
    {std::errc::is_a_directory, "Das ist ein Ordner"},
    {std::errc::not_a_directory, "Ein Teil des Pfades ist kein Ordner"},
    {std::errc::filename_too_long, "Der Dateiname ist zu lang"},
    {std::errc::too_many_symbolic_link_levels, "Zu viele symbolische Verknüpfungen hintereinander"},
    {std::errc::io_error, "Ein-/Ausgabefehler des Datenträgers"},
    {std::errc::too_many_files_open, "Zu viele offene Dateien"},
    {std::errc::too_many_files_open_in_system, "Zu viele offene Dateien"},
    {std::errc::file_too_large, "Die Datei wird zu groß"},
    {std::errc::text_file_busy, "Die Datei wird gerade ausgeführt"},
    {std::errc::device_or_resource_busy, "Die Datei wird gerade benutzt"},
    {std::errc::file_exists, "Die Datei gibt es schon"},
    {std::errc::not_enough_memory, "Nicht genügend Arbeitsspeicher"},
    {std::errc::no_such_device_or_address, "Das Gerät ist nicht erreichbar"},
    {std::errc::cross_device_link, "Die Datei liegt auf einem anderen Datenträger"},
};

}  // namespace

std::string Fehlergrund(int fehlernummer) {
    for (const Grundtext& g : kGruende)
        if (static_cast<int>(g.nummer) == fehlernummer) return g.text;
    return std::generic_category().message(fehlernummer);
}

std::string Fehlergrund(Dateifehler fehler) {
    switch (fehler) {
        case Dateifehler::KeineGewoehnlicheDatei:
            return "Das ist keine gewöhnliche Datei";
        case Dateifehler::OrdnerFehlt:
            return "Ordner nicht gefunden";
        case Dateifehler::Unvollstaendig:
            return "Die Datei wurde nicht vollständig geschrieben";
        case Dateifehler::Abweichend:
            return "Die Datei enthält nach dem Schreiben nicht das Geschriebene";
    }
    return "Unbekannter Fehler";
}

std::string Dateiname(std::string_view pfad) {
    size_t schnitt = pfad.find_last_of('/');
    return std::string(schnitt == std::string_view::npos ? pfad : pfad.substr(schnitt + 1));
}

std::string Dateimeldung(std::string_view taetigkeit, std::string_view pfad, std::string_view grund) {
    std::string text = "Die Datei \"";
    text.append(pfad).append("\" kann nicht ").append(taetigkeit).append(" werden.\n").append(grund);
    return text;
}
