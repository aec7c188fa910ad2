// SPDX-License-Identifier: GPL-3.0-or-later
// Propagation, in rounds until nothing changes:
//   - naked singles: a variable with one candidate takes it;
//   - hidden singles: a pflicht digit only one variable of its unit can take goes there;
//   - crossings: a pflicht digit of a block that only one of the block's rows (or
//     columns) can take is struck from the rest of that row, and the other way round;
//   - matching: the open variables of every unit must be able to take distinct digits
//     (this sees three digits squeezed into two cells, which no single sees);
//   - slack units and the counting in bands and stacks (Schlupf.cpp).
// Each rule looks only at the units that changed since it last looked at them (see
// RegelMarken); the state's own marks `unruhig` are clear once nothing changes.
#include "Folgerung.h"

#include <utility>

#include "Einheiten.h"
#include "Ziffernmasken.h"

namespace {

// The units each rule has yet to look at: those changed since it last looked at them
// without narrowing anything. New changes gather in `Suchstand::unruhig` and go to every
// rule at once, so a rule that found nothing looks again only where something changed
// since, however often the others narrow meanwhile.
struct RegelMarken {
    uint32_t versteckte = 0, kreuzungen = 0, zuordnung = 0, schlupf = 0;
    void Sammeln(Suchstand& s) {
        versteckte |= s.unruhig;
        kreuzungen |= s.unruhig;
        zuordnung |= s.unruhig;
        schlupf |= s.unruhig;
        s.unruhig = 0;
    }
};

bool EinzelneEintragen(Suchstand& s, Einzelne& einzelne) {
    while (einzelne.anzahl > 0) {
        int zelle = einzelne.zelle[--einzelne.anzahl];
        uint16_t m = s.maske[zelle];
        if (m == 0) continue;  // settled meanwhile
        if (!Eintragen(s, zelle, ZifferVon(m), einzelne)) return false;
    }
    return true;
}

// Hidden singles. False on a contradiction: a pflicht digit no open variable can
// take, or one variable needed for two digits.
bool VersteckteEintragen(Suchstand& s, uint32_t einheiten, Einzelne& einzelne, bool& geaendert) {
    for (; einheiten; einheiten &= einheiten - 1) {
        int e = std::countr_zero(einheiten);
        if (!s.pflicht[e]) continue;
        uint16_t einmal = 0, mehrmals = 0;
        for (uint8_t z : kZellenDerEinheit[e]) {
            uint16_t m = s.maske[z];
            mehrmals |= einmal & m;
            einmal |= m;
        }
        if (s.pflicht[e] & ~einmal) return false;
        for (uint16_t allein = s.pflicht[e] & static_cast<uint16_t>(~mehrmals); allein;
             allein &= static_cast<uint16_t>(allein - 1)) {
            uint16_t bit = NiedrigstesBit(allein);
            int halter = -1;
            for (uint8_t z : kZellenDerEinheit[e])
                if (s.maske[z] & bit) halter = z;
            if (halter < 0) return false;  // its only holder was just settled on another digit
            if (!Eintragen(s, halter, ZifferVon(bit), einzelne)) return false;
            geaendert = true;
        }
    }
    return true;
}

// Where a block meets a row or column: the three cells they share.
struct Kreuzung {
    uint8_t block, linie;
    uint8_t zelle[3];
    uint8_t imBlock[2];  // the block's two other crossings in the same direction
    uint8_t inLinie[2];  // the line's crossings with its two other blocks
};
constexpr std::array<Kreuzung, 54> kKreuzungen = [] {
    std::array<Kreuzung, 54> k{};
    int n = 0;
    for (int b = 0; b < 9; ++b)
        for (int art = 0; art < 2; ++art)  // rows, then columns
            for (int t = 0; t < 3; ++t) {
                Kreuzung& x = k[n++];
                x.block = static_cast<uint8_t>(18 + b);
                for (int i = 0; i < 3; ++i)
                    x.zelle[i] = kZellenDerEinheit[18 + b][art == 0 ? 3 * t + i : t + 3 * i];
                x.linie = kEinheitenDerZelle[x.zelle[0]][art];
            }
    for (int i = 0; i < 54; ++i) {
        int imBlock = 0, inLinie = 0;
        for (int j = 0; j < 54; ++j) {
            if (j == i) continue;
            if (j / 3 == i / 3) k[i].imBlock[imBlock++] = static_cast<uint8_t>(j);
            if (k[j].linie == k[i].linie) k[i].inLinie[inLinie++] = static_cast<uint8_t>(j);
        }
    }
    return k;
}();

// Strikes `bits` from the open variables of unit e outside the crossing x.
bool AusserhalbStreichen(Suchstand& s, int e, const Kreuzung& x, uint16_t bits, Einzelne& einzelne) {
    for (uint8_t z : kZellenDerEinheit[e]) {
        if (z == x.zelle[0] || z == x.zelle[1] || z == x.zelle[2] || !(s.maske[z] & bits)) continue;
        if (!Streichen(s, z, bits, einzelne)) return false;
    }
    return true;
}

// The crossings of one band (its rows with its blocks) or one stack (its columns with
// its blocks), as kStreifen orders them, and the units they lie in. A crossing's rule
// reads only crossings of its own band or stack.
struct Kreuzungsstreifen {
    uint8_t kreuzung[9];
    uint32_t einheiten;
};
constexpr std::array<Kreuzungsstreifen, 6> kKreuzungsstreifen = [] {
    std::array<Kreuzungsstreifen, 6> streifen{};
    for (int q = 0; q < 6; ++q) {
        streifen[q].einheiten = kStreifen[q].Einheiten();
        int anzahl = 0;
        for (int k = 0; k < 54; ++k) {
            const uint32_t x = (1u << kKreuzungen[k].block) | (1u << kKreuzungen[k].linie);
            if ((streifen[q].einheiten & x) == x) streifen[q].kreuzung[anzahl++] = static_cast<uint8_t>(k);
        }
    }
    return streifen;
}();

// Looks only at the bands and stacks holding a marked unit: the rest cannot have changed.
bool KreuzungenEintragen(Suchstand& s, uint32_t einheiten, Einzelne& einzelne, bool& geaendert) {
    std::array<uint16_t, 54> drin;
    for (const Kreuzungsstreifen& streifen : kKreuzungsstreifen) {
        if (!(einheiten & streifen.einheiten)) continue;
        for (uint8_t k : streifen.kreuzung) {
            const Kreuzung& x = kKreuzungen[k];
            drin[k] = s.maske[x.zelle[0]] | s.maske[x.zelle[1]] | s.maske[x.zelle[2]];
        }
        for (uint8_t k : streifen.kreuzung) {
            const Kreuzung& x = kKreuzungen[k];
            if (!(einheiten & ((1u << x.block) | (1u << x.linie)))) continue;
            uint16_t restBlock = drin[x.imBlock[0]] | drin[x.imBlock[1]];
            uint16_t restLinie = drin[x.inLinie[0]] | drin[x.inLinie[1]];
            uint16_t nurHierImBlock = drin[k] & static_cast<uint16_t>(~restBlock) & s.pflicht[x.block];
            uint16_t nurHierInLinie = drin[k] & static_cast<uint16_t>(~restLinie) & s.pflicht[x.linie];
            if (nurHierImBlock & restLinie) {
                geaendert = true;
                return AusserhalbStreichen(s, x.linie, x, nurHierImBlock, einzelne);
            }
            if (nurHierInLinie & restBlock) {
                geaendert = true;
                return AusserhalbStreichen(s, x.block, x, nurHierInLinie, einzelne);
            }
        }
    }
    return true;
}

// Augmenting paths: a digit for open variable k of `zellen`, moving others as needed.
bool Erweitern(const Suchstand& s, const uint8_t* zellen, int k, uint16_t& besucht,
               std::array<int8_t, 9>& variableDerZiffer) {
    for (uint16_t m = s.maske[zellen[k]] & static_cast<uint16_t>(~besucht); m;
         m &= static_cast<uint16_t>(m - 1)) {
        int d = std::countr_zero(m);
        besucht |= static_cast<uint16_t>(1u << d);
        if (variableDerZiffer[d] < 0 ||
            Erweitern(s, zellen, variableDerZiffer[d], besucht, variableDerZiffer)) {
            variableDerZiffer[d] = static_cast<int8_t>(k);
            return true;
        }
    }
    return false;
}

// Can the open variables of unit e take distinct digits? A greedy pass settles most;
// augmenting paths settle the rest.
bool Zuordenbar(const Suchstand& s, int e) {
    uint8_t zellen[9], offen[9];
    int anzahl = 0, unzugeordnet = 0;
    uint16_t alle = 0, vergeben = 0;
    std::array<int8_t, 9> variableDerZiffer;
    variableDerZiffer.fill(-1);
    for (uint8_t z : kZellenDerEinheit[e]) {
        uint16_t m = s.maske[z];
        if (!m) continue;
        alle |= m;
        uint16_t frei = m & static_cast<uint16_t>(~vergeben);
        if (frei) {
            uint16_t bit = NiedrigstesBit(frei);
            vergeben |= bit;
            variableDerZiffer[std::countr_zero(bit)] = static_cast<int8_t>(anzahl);
        } else {
            offen[unzugeordnet++] = static_cast<uint8_t>(anzahl);
        }
        zellen[anzahl++] = z;
    }
    if (unzugeordnet == 0) return true;
    if (Anzahl(alle) < anzahl) return false;
    for (int i = 0; i < unzugeordnet; ++i) {
        uint16_t besucht = 0;
        if (!Erweitern(s, zellen, offen[i], besucht, variableDerZiffer)) return false;
    }
    return true;
}

}  // namespace

bool Eintragen(Suchstand& s, int zelle, int d, Einzelne& einzelne) {
    const uint16_t bit = ZiffernBit(d);
    s.ziffer[zelle] = static_cast<int8_t>(d);
    s.maske[zelle] = 0;
    --s.offen;
    s.unruhig |= kEinheitenMaske[zelle];
    for (uint8_t e : kEinheitenDerZelle[zelle]) {
        s.pflicht[e] &= static_cast<uint16_t>(~bit);
        s.gesetzt[e] |= bit;
    }
    for (uint8_t n : kNachbarnDerZelle[zelle])
        if ((s.maske[n] & bit) && !Streichen(s, n, bit, einzelne)) return false;
    return true;
}

bool Streichen(Suchstand& s, int zelle, uint16_t bits, Einzelne& einzelne) {
    uint16_t m = s.maske[zelle] & static_cast<uint16_t>(~bits);
    s.maske[zelle] = m;
    s.unruhig |= kEinheitenMaske[zelle];
    if (m == 0) return false;
    if (Einzeln(m)) einzelne.Dazu(zelle);
    return true;
}

bool Fixpunkt(Suchstand& s, Einzelne& einzelne, Regeln regeln) {
    RegelMarken marken;
    for (;;) {
        if (!EinzelneEintragen(s, einzelne)) return false;
        marken.Sammeln(s);
        bool geaendert = false;
        if (!VersteckteEintragen(s, std::exchange(marken.versteckte, 0), einzelne, geaendert)) return false;
        if (geaendert || einzelne.anzahl > 0) continue;
        if (regeln == Regeln::NurEinzelne) return true;
        // The crossings and the slack rules stop at their first narrowing and keep their
        // marks, since they have not looked at every marked unit yet.
        if (!KreuzungenEintragen(s, marken.kreuzungen, einzelne, geaendert)) return false;
        if (geaendert || einzelne.anzahl > 0) continue;
        marken.kreuzungen = 0;
        for (uint32_t rest = std::exchange(marken.zuordnung, 0); rest; rest &= rest - 1)
            if (!Zuordenbar(s, std::countr_zero(rest))) return false;
        if (s.schlupf != 0) {
            if (!SchlupfFolgern(s, marken.schlupf, einzelne, geaendert)) return false;
            if (geaendert || einzelne.anzahl > 0) continue;
        }
        return true;
    }
}
