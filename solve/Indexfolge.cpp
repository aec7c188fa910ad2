// SPDX-License-Identifier: GPL-3.0-or-later
// Index-order answers from existence questions. Each question goes to the free
// search, which branches where it likes and so never wades through the dead
// branches that an index-order search would enumerate one by one.
#include "Indexfolge.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "Ziffernmasken.h"

namespace {

bool HatVervollstaendigung(const Suchstand& s, Suchbudget& budget, Gitter& zeuge) {
    return LoesungenSuchen(s, 1, zeuge, nullptr, budget) == 1;
}

bool Kleiner(const Gitter& a, const Gitter& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

// Fixes variable z on d in s (a settled variable must already hold d).
bool Halten(Suchstand& s, int z, int d) {
    if (s.maske[z] == 0) return s.ziffer[z] == d;
    return (s.maske[z] & ZiffernBit(d)) && Festlegen(s, z, d);
}

}  // namespace

std::optional<Gitter> ErsteVervollstaendigung(const Suchstand& stand, Suchbudget& budget) {
    Gitter zeuge, zweiter;
    int anzahl = LoesungenSuchen(stand, 2, zeuge, &zweiter, budget);
    if (anzahl == 0) return std::nullopt;
    if (anzahl == 1) return zeuge;
    if (Kleiner(zweiter, zeuge)) zeuge = zweiter;

    // The witness is a completion of `s` throughout, so no narrowing below can fail.
    Suchstand s = stand;
    for (int z = 0; z < 81; ++z) {
        while (s.maske[z] != 0) {
            uint16_t kleiner = s.maske[z] & static_cast<uint16_t>(ZiffernBit(zeuge[z]) - 1);
            if (!kleiner) {
                Festlegen(s, z, zeuge[z]);
                break;
            }
            int d = std::countr_zero(kleiner) + 1;
            budget.Verbrauchen();  // propagation counts too, so its work also pauses for events
            Suchstand versuch = s;
            // Up to two completions at once: with the cells so far fixed, the rest may well
            // be decided, and then the one completion is the answer.
            anzahl = Festlegen(versuch, z, d) ? LoesungenSuchen(versuch, 2, zeuge, &zweiter, budget) : 0;
            if (anzahl == 1) return zeuge;
            if (anzahl == 2) {
                if (Kleiner(zweiter, zeuge)) zeuge = zweiter;
                s = versuch;
                break;
            }
            Einschraenken(s, z, static_cast<uint16_t>(~ZiffernBit(d)));
        }
    }
    return zeuge;
}

std::optional<Fortgesetzt> Fortsetzen(const Aufgabe& aufgabe, const Fortsetzung& f, Suchbudget& budget) {
    std::optional<Suchstand> anfang = Suchstand::Anfang(aufgabe);
    if (!anfang) return std::nullopt;

    // The variables up to `ab`, and the state with the digits before each of them held.
    // Holding stops at the first digit propagation refutes: no later variable can keep its prefix.
    std::vector<int> variablen;
    std::vector<Suchstand> davor;
    Suchstand s = *anfang;
    for (int z = 0; z <= f.ab && z < 81; ++z) {
        if (!aufgabe.variablen.enthaelt(z)) continue;
        variablen.push_back(z);
        davor.push_back(s);
        budget.Verbrauchen();
        if (z == f.ab || !Halten(s, z, f.ziffer[z])) break;
    }

    // Keeping a longer prefix can only make a completion rarer, so the deepest variable
    // whose prefix still has one is found by halving.
    Gitter zeuge;
    int unten = 0, oben = static_cast<int>(variablen.size()) - 1, tiefste = -1;
    while (unten <= oben) {
        int mitte = (unten + oben) / 2;
        if (HatVervollstaendigung(davor[mitte], budget, zeuge)) {
            tiefste = mitte;
            unten = mitte + 1;
        } else {
            oben = mitte - 1;
        }
    }
    for (int k = tiefste; k >= 0; --k) {
        int z = variablen[k];
        if (f.optionen[z] == 0) continue;
        Suchstand versuch = davor[k];
        bool moeglich = versuch.maske[z] == 0 ? (ZiffernBit(versuch.ziffer[z]) & f.optionen[z]) != 0
                                              : Einschraenken(versuch, z, f.optionen[z]);
        if (!moeglich) continue;
        if (std::optional<Gitter> loesung = ErsteVervollstaendigung(versuch, budget))
            return Fortgesetzt{*loesung, z};
    }
    return std::nullopt;
}
