// SPDX-License-Identifier: GPL-3.0-or-later
// A scripted Plattform for the core tests: a settable clock and folders,
// recorded message boxes, notes, dialog calls and opened documents, and a hook that
// runs at every processing of pending events (to press "Abbrechen" after N
// steps, type into a cell mid-run, ...).
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Plattform.h"

struct AufgezeichneteMeldung {
    std::string text, titel;
    MeldungsSymbol symbol;
};

class FakePlattform : public Plattform {
   public:
    // Called with the running count (1, 2, ...) of event processings.
    std::function<void(long)> beiEreignissen;
    long ereignisAufrufe = 0;

    int32_t uhr = 12 * 3600;               // seconds since midnight
    std::function<int32_t()> uhrFunktion;  // when set, replaces uhr
    std::string programmordner = "/tmp";
    std::string arbeitsordner = "/tmp";
    std::string heimordner = "/tmp";
    std::string dokumentordner = "/tmp";
    std::string datenordner = "/tmp";
    bool arbeitsordnerFehler = false;
    int32_t fensterhandle = 4711;

    std::vector<AufgezeichneteMeldung> meldungen;
    std::vector<std::string> hinweise;
    std::vector<DateiDialogAuftrag> dialogAuftraege;
    std::optional<std::string> dialogAntwort;  // what the next dialogs return
    std::vector<std::string> geoeffneteDokumente;
    bool dokumentOeffnenGelingt = true;

    // Points the program, working, home, documents and data folder at one folder.
    void OrdnerSetzen(const std::string& ordner) {
        programmordner = arbeitsordner = heimordner = dokumentordner = datenordner = ordner;
    }

    void EreignisseVerarbeiten() override {
        ++ereignisAufrufe;
        if (beiEreignissen) beiEreignissen(ereignisAufrufe);
    }
    void Meldung(std::string_view text, std::string_view titel, MeldungsSymbol symbol) override {
        meldungen.push_back({std::string(text), std::string(titel), symbol});
    }
    void Hinweis(std::string_view text) override { hinweise.emplace_back(text); }
    int32_t Tageszeit() override { return uhrFunktion ? uhrFunktion() : uhr; }
    std::string Programmordner() override { return programmordner; }
    std::string Arbeitsordner() override {
        if (arbeitsordnerFehler) throw std::runtime_error("Das aktuelle Verzeichnis ist nicht lesbar.");
        return arbeitsordner;
    }
    std::string Heimordner() override { return heimordner; }
    std::string Dokumentordner() override { return dokumentordner; }
    std::string Datenordner() override { return datenordner; }
    int32_t Fensterhandle() override { return fensterhandle; }
    std::optional<std::string> DateiDialog(const DateiDialogAuftrag& auftrag) override {
        dialogAuftraege.push_back(auftrag);
        return dialogAntwort;
    }
    bool DokumentOeffnen(std::string_view pfad) override {
        geoeffneteDokumente.emplace_back(pfad);
        return dokumentOeffnenGelingt;
    }
};
