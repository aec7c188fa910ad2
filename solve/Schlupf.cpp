// SPDX-License-Identifier: GPL-3.0-or-later
// Propagation in units with slack (fewer variables than free digits), which a hole
// or a repeated digit leaves behind. Such a unit places only some of its free digits,
// so neither hidden singles nor crossings know which digits it needs. Two rules
// recover what can be known:
//   - tight: when its open variables can take just as many digits as there are of
//     them, each of those digits becomes pflicht; when it must place as many digits
//     as it has open variables, they take no other digit (and more is a contradiction);
//   - counting: three rows (or columns) and the three blocks they cross hold the same
//     cells, so each digit stands in as many of the rows as of the blocks. When the
//     rows that must hold a digit are already as many as the blocks can hold at most,
//     the undecided rows leave it out; when the rows that can hold it are just as many
//     as the blocks must hold, they all must place it; and the same for the blocks.
// Without counting, a hole lets the search wander through huge dead subtrees: the
// digit a hole's row leaves out must be the one its block leaves out, which no single
// unit sees.
#include "Einheiten.h"
#include "Folgerung.h"
#include "Ziffernmasken.h"

namespace {

uint16_t Moeglich(const Suchstand& s, int e) {
    uint16_t m = 0;
    for (uint8_t z : kZellenDerEinheit[e]) m |= s.maske[z];
    return m;
}

// How many of three units have each digit, all nine digits at once: bit d-1 of
// `mindestens[k]` is set when at least k+1 of the units have digit d.
struct Zaehlung {
    uint16_t mindestens[3];
    Zaehlung(uint16_t a, uint16_t b, uint16_t c)
        : mindestens{static_cast<uint16_t>(a | b | c), static_cast<uint16_t>((a & b) | (a & c) | (b & c)),
                     static_cast<uint16_t>(a & b & c)} {}
};

// The digits whose counts agree.
uint16_t Gleich(const Zaehlung& x, const Zaehlung& y) {
    return static_cast<uint16_t>(kAlleZiffern &
                                 ~((x.mindestens[0] ^ y.mindestens[0]) | (x.mindestens[1] ^ y.mindestens[1]) |
                                   (x.mindestens[2] ^ y.mindestens[2])));
}

// The digits whose count in x is larger than in y.
uint16_t Mehr(const Zaehlung& x, const Zaehlung& y) {
    return static_cast<uint16_t>((x.mindestens[0] & ~y.mindestens[0]) | (x.mindestens[1] & ~y.mindestens[1]) |
                                 (x.mindestens[2] & ~y.mindestens[2]));
}

// One side of a band: for each unit, the digits it holds or must place (unten) and
// those it holds or can take (oben).
struct Seite {
    uint16_t unten[3], oben[3];
    Seite(const Suchstand& s, const uint8_t* einheiten, const uint16_t* moeglich) {
        for (int k = 0; k < 3; ++k) {
            int e = einheiten[k];
            unten[k] = s.gesetzt[e] | s.pflicht[e];
            oben[k] = s.gesetzt[e] | moeglich[e];
        }
    }
    Zaehlung Unten() const { return Zaehlung(unten[0], unten[1], unten[2]); }
    Zaehlung Oben() const { return Zaehlung(oben[0], oben[1], oben[2]); }
};

// The undecided units of a side give up the digits `weg` and must place the digits `muss`.
bool Angleichen(Suchstand& s, const uint8_t* einheiten, const Seite& seite, uint16_t weg, uint16_t muss,
                Einzelne& einzelne, bool& geaendert) {
    for (int k = 0; k < 3; ++k) {
        int e = einheiten[k];
        uint16_t unentschieden = seite.oben[k] & static_cast<uint16_t>(~seite.unten[k]);
        if (uint16_t streichen = unentschieden & weg) {
            for (uint8_t z : kZellenDerEinheit[e])
                if ((s.maske[z] & streichen) && !Streichen(s, z, streichen, einzelne)) return false;
            geaendert = true;
        }
        if (uint16_t neu = unentschieden & muss) {
            s.pflicht[e] |= neu;
            s.unruhig |= 1u << e;
            geaendert = true;
        }
    }
    return true;
}

}  // namespace

bool SchlupfFolgern(Suchstand& s, uint32_t unruhig, Einzelne& einzelne, bool& geaendert) {
    // Only what changed since these rules last looked can tell anything new.
    uint32_t betroffen = 0;
    for (const Streifen& streifen : kStreifen) {
        const uint32_t einheiten = streifen.Einheiten();
        if ((einheiten & s.schlupf) && (einheiten & unruhig)) betroffen |= einheiten;
    }
    uint16_t moeglich[27];
    for (uint32_t rest = betroffen; rest; rest &= rest - 1) {
        int e = std::countr_zero(rest);
        moeglich[e] = Moeglich(s, e);
    }
    for (uint32_t rest = s.schlupf & unruhig & betroffen; rest; rest &= rest - 1) {
        int e = std::countr_zero(rest);
        int offen = 0;
        for (uint8_t z : kZellenDerEinheit[e]) offen += s.maske[z] != 0;
        uint16_t neu = static_cast<uint16_t>(moeglich[e] & ~s.pflicht[e]);
        if (Anzahl(moeglich[e]) == offen && neu) {
            s.pflicht[e] |= neu;
            s.unruhig |= 1u << e;
            geaendert = true;
        }
        const int pflicht = Anzahl(s.pflicht[e]);
        if (pflicht > offen) return false;
        const uint16_t uebrig = static_cast<uint16_t>(moeglich[e] & ~s.pflicht[e]);
        if (pflicht == offen && uebrig) {
            for (uint8_t z : kZellenDerEinheit[e])
                if ((s.maske[z] & uebrig) && !Streichen(s, z, uebrig, einzelne)) return false;
            geaendert = true;
        }
    }
    if (geaendert) return true;
    for (const Streifen& streifen : kStreifen) {
        if (!(betroffen & (1u << streifen.linie[0]))) continue;
        const Seite linien(s, streifen.linie, moeglich), bloecke(s, streifen.block, moeglich);
        const Zaehlung lu = linien.Unten(), lo = linien.Oben(), bu = bloecke.Unten(), bo = bloecke.Oben();
        if (Mehr(lu, bo) | Mehr(bu, lo)) return false;
        // Lines that must already hold as many as the blocks can: the undecided lines give
        // the digit up. Lines that can hold just as many as the blocks must: they all place it.
        if (!Angleichen(s, streifen.linie, linien, Gleich(lu, bo), Gleich(lo, bu), einzelne, geaendert) ||
            !Angleichen(s, streifen.block, bloecke, Gleich(bu, lo), Gleich(bo, lu), einzelne, geaendert))
            return false;
        if (geaendert) return true;  // the singles go first, then a fresh count
    }
    return true;
}
