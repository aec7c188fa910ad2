// SPDX-License-Identifier: GPL-3.0-or-later
// What only a real toolkit or operating system can do for the window model:
// processing pending events, message boxes and passing notes, the clock,
// folders, the window handle, the open/save dialog and handing a document to
// the default viewer. Files themselves are read and written by the file module
// (io/Dateien.h); its failures are shown with DateifehlerMelden below.
// The Qt program implements it in gui/, the tests with a scripted fake.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class MeldungsSymbol { Keines, Fehler };

// Everything the open and save dialogs are given. Texts are UTF-8 without
// the NUL terminators the FileDialog class keeps; the filter list is the
// pairs "display text, NUL, pattern, NUL ..." as the class builds it.
struct DateiDialogAuftrag {
    bool speichern = false;
    int32_t besitzer = 0;
    std::string filter;
    int32_t filterIndex = 1;
    std::string titel;
    std::string startordner;
    std::string standardEndung;
    int32_t flags = 0;
    std::string dateiname;
};

class Plattform {
   public:
    virtual ~Plattform() = default;

    // Runs the reactions of all waiting window events, then returns. Called once per
    // solver step, so an implementation must return at once when nothing is due.
    virtual void EreignisseVerarbeiten() = 0;
    // The same, called by the solvers' guide every few dozen nodes of its searches, each
    // stretch far longer than a step: an implementation that reads its clock only every
    // few calls reads it now.
    virtual void EreignisseNachSucheVerarbeiten() { EreignisseVerarbeiten(); }

    // A modal box with an OK button; returns when the user closes it.
    virtual void Meldung(std::string_view text, std::string_view titel, MeldungsSymbol symbol) = 0;
    // A short note that needs no answer ("Gespeichert: raetsel.sud"), shown for a
    // moment where it interrupts nothing; returns at once.
    virtual void Hinweis(std::string_view text) = 0;

    // Local time of day in whole seconds since midnight (0..86399).
    virtual int32_t Tageszeit() = 0;

    // The folder that holds the program file, without a trailing separator.
    virtual std::string Programmordner() = 0;
    // The process's current directory. May throw when it cannot be read.
    virtual std::string Arbeitsordner() = 0;
    // The user's home folder.
    virtual std::string Heimordner() = 0;
    // The user's documents folder, which may not exist.
    virtual std::string Dokumentordner() = 0;
    // The user's own folder for files the program writes for itself (the page when
    // the program folder cannot take it). It may not exist yet.
    virtual std::string Datenordner() = 0;

    // The main window's handle, as the owner of modal dialogs.
    virtual int32_t Fensterhandle() = 0;

    // Shows the modal open or save dialog; the chosen path, or nothing on cancel.
    virtual std::optional<std::string> DateiDialog(const DateiDialogAuftrag& auftrag) = 0;

    // Opens a document with the user's default viewer; false when that failed.
    virtual bool DokumentOeffnen(std::string_view pfad) = 0;
};

// Shows the file module's one message form (Dateimeldung: what could not be done, the
// path, the reason) in an error box titled "Sudoku". `taetigkeit` completes "kann nicht
// ... werden" ("gespeichert", "geladen", "geschrieben").
void DateifehlerMelden(Plattform& plattform, std::string_view taetigkeit, std::string_view pfad,
                       std::string_view grund);
