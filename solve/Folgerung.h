// SPDX-License-Identifier: GPL-3.0-or-later
// Propagation for the free search (Loesungssuche.h): what a state's open variables
// can still take, narrowed until nothing changes. Every narrowing marks the units it
// touched in `Suchstand::unruhig`, so each rule looks only at units that changed.
#pragma once

#include <array>
#include <cstdint>

#include "Loesungssuche.h"

// Variables that just got down to one candidate, waiting to be settled.
struct Einzelne {
    std::array<uint8_t, 81> zelle;
    int anzahl = 0;
    void Dazu(int z) { zelle[anzahl++] = static_cast<uint8_t>(z); }
};

// Settles open variable `zelle` on d and strikes d from its open neighbours,
// collecting those left with one candidate. False when one is left with none.
bool Eintragen(Suchstand& s, int zelle, int d, Einzelne& einzelne);

// Strikes the digits `bits` from open variable `zelle`. False when none is left.
bool Streichen(Suchstand& s, int zelle, uint16_t bits, Einzelne& einzelne);

// Settles the collected singles and narrows until nothing changes (see
// Folgerung.cpp), by the rules `regeln`. False when that shows the state has no
// completion. With Regeln::NurEinzelne the marks are cleared all the same: such a
// state serves only a search that keeps to the singles, until AlleRegelnAnwenden.
bool Fixpunkt(Suchstand& s, Einzelne& einzelne, Regeln regeln = Regeln::Alle);

// For units with slack (Schlupf.cpp): the tight-unit rule and the counting in bands
// and stacks, where the units `unruhig` changed since it last looked. Sets `geaendert`
// when it narrowed anything.
bool SchlupfFolgern(Suchstand& s, uint32_t unruhig, Einzelne& einzelne, bool& geaendert);
