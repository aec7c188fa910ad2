// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tells a screen reader after the user did something, in short German
// sentences: which units changed state and to what ("Zeile 1 und Block 1: doppelte
// Ziffer"), what a board command did to which grid, a removed entry, and the status
// line a solver ends with. Lights are numbered 0..26: rows 0..8, columns 9..17, blocks 18..26.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frmSudoku.h"

using Ampelbild = std::array<uint32_t, 27>;  // the colour numbers of the 27 lights
Ampelbild AmpelbildLesen(const frmSudoku& form);

// The units whose light changed, grouped by their new state: "Zeile 4 vollständig",
// "Zeile 1 und Block 1: doppelte Ziffer", "Alle Zeilen, Spalten und Blöcke unvollständig".
// Up to three units of a kind are named, all nine are "alle", more are counted.
// Empty when no light changed.
std::string AmpelAenderung(const Ampelbild& vorher, const Ampelbild& nachher);

// What a board command did, said after its click ("Testrätsel geladen, 21 Vorgaben").
// `brettGeaendert` tells whether the click changed a cell text (a cancelled "Laden" did
// not). Empty for the commands whose result the status line says, and for those that
// change nothing on the board.
std::string Befehlsmeldung(Knopf knopf, const frmSudoku& form, bool brettGeaendert);

// Said when the input check removed what the user typed: "12 entfernt, größer als 9".
std::string EntferntMeldung(std::string_view getippt);

// Said after a command that left chkPruefen other than it found it (a solver checks it
// at its end, a cancelled one leaves it unchecked): "Direkter Eingabetest wieder an".
// Empty when the value is the same.
std::string PruefenMeldung(int16_t vorher, int16_t nachher);

// Said once a run has gone on for a moment, while it goes on: how to stop it.
inline constexpr const char* kLaufMeldung = "Läuft noch. Anhalten mit Esc oder dem Knopf Abbrechen";

// Collects what happens from one announcement to the next, which may span several
// reactions (a command and the cancel inside it, or quick keystrokes): the sentences of
// the reactions, and from the model the status line, if it was written meanwhile, and
// the lights' changes since the first reaction, in this order.
class Ansagebuch {
   public:
    // Starts collecting, unless it already does: remembers the lights and the status line.
    void Oeffnen(const frmSudoku& form);
    bool Offen() const { return offen_; }
    // A sentence for the announcement; empty ones are left out.
    void Vermerken(std::string satz);
    // A sentence said after the status line, before the lights (what a command did
    // besides its result); empty ones are left out.
    void Nachtragen(std::string satz);
    // The announcement, its sentences joined by ". "; empty when nothing is worth saying.
    // Collecting stops until the next Oeffnen.
    std::string Schliessen(const frmSudoku& form);

   private:
    bool offen_ = false;
    Ampelbild ampeln_{};
    uint64_t zeitStand_ = 0;
    std::vector<std::string> saetze_;
    std::vector<std::string> nachtraege_;
};
