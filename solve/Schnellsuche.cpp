// A depth-first search that branches on the lowest-index open free cell and
// tries its candidates in ascending order. Propagation only removes digits that
// no completion below the current branch can hold, so the order in which
// completions are met is unchanged and the first one found is the first in
// cell order. Masks: bit d-1 stands for digit d.
#include "Schnellsuche.h"

#include <bit>

namespace {

constexpr uint16_t kAlle = 0x1FF;

struct Tabellen {
    std::array<std::array<uint8_t, 9>, 27> einheit{};  // rows 0..8, columns 9..17, blocks 18..26
    std::array<std::array<uint8_t, 3>, 81> einheitenDer{};
    std::array<std::array<uint8_t, 20>, 81> nachbarn{};
    Tabellen() {
        for (int i = 0; i < 81; ++i) {
            int r = i / 9, s = i % 9, b = (r / 3) * 3 + s / 3;
            einheitenDer[i] = {static_cast<uint8_t>(r), static_cast<uint8_t>(9 + s),
                               static_cast<uint8_t>(18 + b)};
        }
        std::array<int, 27> fuellstand{};
        for (int i = 0; i < 81; ++i)
            for (uint8_t e : einheitenDer[i]) einheit[e][fuellstand[e]++] = static_cast<uint8_t>(i);
        for (int i = 0; i < 81; ++i) {
            int n = 0;
            for (int j = 0; j < 81; ++j) {
                if (j == i) continue;
                bool teilt = false;
                for (uint8_t e : einheitenDer[i])
                    for (uint8_t f : einheitenDer[j]) teilt |= e == f;
                if (teilt) nachbarn[i][n++] = static_cast<uint8_t>(j);
            }
        }
    }
};
const Tabellen kTab;

uint16_t Bit(int ziffer) { return static_cast<uint16_t>(1u << (ziffer - 1)); }

// What is fixed before the search starts: each free cell's mask from the fixed
// digits, and which units can use hidden singles (their free cells must take
// exactly the digits the fixed cells leave, which holds only when they are just enough).
struct Vorbereitung {
    std::array<uint16_t, 81> maske{};
    std::array<bool, 27> vollstaendig{};
};

Vorbereitung Vorbereiten(const Suchaufgabe& a) {
    Vorbereitung v;
    std::array<uint16_t, 27> fest{};
    std::array<bool, 27> wiederholung{};
    std::array<int, 27> freie{};
    for (int e = 0; e < 27; ++e)
        for (uint8_t i : kTab.einheit[e]) {
            if (a.frei[i]) {
                ++freie[e];
                continue;
            }
            int d = a.ziffer[i];
            if (d < 1 || d > 9) continue;
            wiederholung[e] = wiederholung[e] || (fest[e] & Bit(d));
            fest[e] |= Bit(d);
        }
    for (int e = 0; e < 27; ++e)
        v.vollstaendig[e] = !wiederholung[e] && freie[e] == 9 - std::popcount(fest[e]);
    for (int i = 0; i < 81; ++i) {
        if (!a.frei[i]) continue;
        uint16_t m = kAlle;
        for (uint8_t e : kTab.einheitenDer[i]) {
            m &= static_cast<uint16_t>(~fest[e]);
            if (a.wiederholungSperrt && wiederholung[e]) m = 0;
        }
        v.maske[i] = m;
    }
    return v;
}

struct Stand {
    std::array<uint16_t, 81> maske;  // candidates of open free cells; 0 once a cell has its digit
    Gitter ziffer;
};

class Suche {
   public:
    Suche(const Suchaufgabe& a, const Vorbereitung& v) : aufgabe_(a), vollstaendig_(v.vollstaendig) {}

    bool Setzen(Stand& s, int zelle, int d) {
        s.ziffer[zelle] = static_cast<int8_t>(d);
        s.maske[zelle] = 0;
        uint16_t bit = Bit(d);
        for (uint8_t n : kTab.nachbarn[zelle]) {
            if (!(s.maske[n] & bit)) continue;
            s.maske[n] &= static_cast<uint16_t>(~bit);
            if (s.maske[n] == 0) return false;
        }
        return true;
    }

    // Naked singles, and per unit a check that its open cells can still take distinct
    // digits (a matching of cells to digits), with hidden singles where the open cells
    // have exactly as many digits between them as there are cells (then each digit is
    // needed). Repeats until nothing changes; false on a contradiction.
    bool Folgern(Stand& s) {
        for (bool weiter = true; weiter;) {
            weiter = false;
            for (int i = 0; i < 81; ++i) {
                if (!aufgabe_.frei[i] || s.ziffer[i] != 0) continue;
                uint16_t m = s.maske[i];
                if (m == 0) return false;
                if (std::has_single_bit(m)) {
                    if (!Setzen(s, i, std::countr_zero(m) + 1)) return false;
                    weiter = true;
                }
            }
            for (int e = 0; e < 27; ++e) {
                int weiterGesetzt = EinheitFolgern(s, e);
                if (weiterGesetzt < 0) return false;
                weiter = weiter || weiterGesetzt > 0;
            }
            if (!weiter) {
                int gestrichen = Verschraenkt(s);
                if (gestrichen < 0) return false;
                weiter = gestrichen > 0;
            }
        }
        return true;
    }

    // Digits a unit needs: those its open cells share when they share exactly as many as there are cells.
    uint16_t Gebraucht(const Stand& s, int e) const {
        int anzahl = 0;
        uint16_t alle = 0;
        for (uint8_t i : kTab.einheit[e]) {
            if (!aufgabe_.frei[i] || s.ziffer[i] != 0) continue;
            ++anzahl;
            alle |= s.maske[i];
        }
        return std::popcount(alle) == anzahl ? alle : 0;
    }

    // Block and line interplay: when a unit needs a digit and every open cell of it that
    // can take the digit lies in one other unit too (a block within one row or column, a
    // row or column within one block), no other open cell of that other unit can take it.
    // -1 on a contradiction, 1 when a candidate was struck, else 0.
    int Verschraenkt(Stand& s) {
        bool gestrichen = false;
        for (int e = 0; e < 27; ++e) {
            uint16_t gebraucht = Gebraucht(s, e);
            for (; gebraucht; gebraucht &= static_cast<uint16_t>(gebraucht - 1)) {
                uint16_t bit = gebraucht & static_cast<uint16_t>(-gebraucht);
                int gemeinsam[3] = {-1, -1, -1};  // the row, column and block all holders share
                bool erste = true;
                for (uint8_t i : kTab.einheit[e]) {
                    if (!aufgabe_.frei[i] || s.ziffer[i] != 0 || !(s.maske[i] & bit)) continue;
                    for (int t = 0; t < 3; ++t) {
                        int f = kTab.einheitenDer[i][t];
                        gemeinsam[t] = erste ? f : (gemeinsam[t] == f ? f : -1);
                    }
                    erste = false;
                }
                for (int f : gemeinsam) {
                    if (f < 0 || f == e) continue;
                    for (uint8_t i : kTab.einheit[f]) {
                        if (!aufgabe_.frei[i] || s.ziffer[i] != 0 || !(s.maske[i] & bit)) continue;
                        bool inE = false;
                        for (uint8_t t : kTab.einheitenDer[i]) inE = inE || t == e;
                        if (inE) continue;
                        s.maske[i] &= static_cast<uint16_t>(~bit);
                        if (s.maske[i] == 0) return -1;
                        gestrichen = true;
                    }
                }
            }
        }
        return gestrichen ? 1 : 0;
    }

    // -1 on a contradiction in unit e, 1 when it set a cell, else 0. In a unit whose
    // open cells share exactly as many digits as there are cells, each of those digits
    // is needed, so a digit only one cell can take goes there (a hidden single). Units
    // the givens leave irregular (a repeat, a given counting for nothing) get the full
    // matching check as well; in regular ones the cells always share just enough digits.
    int EinheitFolgern(Stand& s, int e) {
        std::array<uint8_t, 9> zellen;
        int anzahl = 0;
        uint16_t einmal = 0, mehrfach = 0;
        for (uint8_t i : kTab.einheit[e]) {
            if (!aufgabe_.frei[i] || s.ziffer[i] != 0) continue;
            zellen[anzahl++] = i;
            mehrfach |= einmal & s.maske[i];
            einmal |= s.maske[i];
        }
        if (anzahl == 0) return 0;
        int ziffern = std::popcount(einmal);
        if (ziffern < anzahl) return -1;
        if (!vollstaendig_[e] && !Zuordenbar(s, zellen, anzahl)) return -1;
        if (ziffern > anzahl) return 0;
        uint16_t allein = einmal & static_cast<uint16_t>(~mehrfach);
        for (int k = 0; k < anzahl && allein; ++k) {
            uint16_t bit = s.maske[zellen[k]] & allein;
            if (!bit) continue;
            if (!std::has_single_bit(bit)) return -1;  // one cell would need two digits
            return Setzen(s, zellen[k], std::countr_zero(bit) + 1) ? 1 : -1;
        }
        return 0;
    }

    // Can the open cells of a unit take distinct digits? Augmenting paths over at most 9 × 9.
    static bool Zuordenbar(const Stand& s, const std::array<uint8_t, 9>& zellen, int anzahl) {
        std::array<int8_t, 9> zelleDerZiffer;
        zelleDerZiffer.fill(-1);
        for (int k = 0; k < anzahl; ++k) {
            uint16_t besucht = 0;
            if (!Erweitern(s, zellen, k, besucht, zelleDerZiffer)) return false;
        }
        return true;
    }

    static bool Erweitern(const Stand& s, const std::array<uint8_t, 9>& zellen, int k, uint16_t& besucht,
                          std::array<int8_t, 9>& zelleDerZiffer) {
        for (uint16_t m = s.maske[zellen[k]] & static_cast<uint16_t>(~besucht); m;
             m &= static_cast<uint16_t>(m - 1)) {
            int d = std::countr_zero(m);
            besucht |= static_cast<uint16_t>(1u << d);
            if (zelleDerZiffer[d] < 0 || Erweitern(s, zellen, zelleDerZiffer[d], besucht, zelleDerZiffer)) {
                zelleDerZiffer[d] = static_cast<int8_t>(k);
                return true;
            }
        }
        return false;
    }

    bool Tiefer(Stand& s, Gitter& ergebnis) {
        if (!Folgern(s)) return false;
        int zelle = 0;
        while (zelle < 81 && !(aufgabe_.frei[zelle] && s.ziffer[zelle] == 0)) ++zelle;
        if (zelle == 81) {
            ergebnis = s.ziffer;
            return true;
        }
        for (uint16_t m = s.maske[zelle]; m; m &= static_cast<uint16_t>(m - 1)) {
            Stand kind = s;
            if (Setzen(kind, zelle, std::countr_zero(m) + 1) && Tiefer(kind, ergebnis)) return true;
        }
        return false;
    }

   private:
    const Suchaufgabe& aufgabe_;
    std::array<bool, 27> vollstaendig_;
};

}  // namespace

bool ErsteVervollstaendigung(const Suchaufgabe& aufgabe, Gitter& ergebnis) {
    Vorbereitung v = Vorbereiten(aufgabe);
    Stand start;
    start.maske = v.maske;
    for (int i = 0; i < 81; ++i) start.ziffer[i] = aufgabe.frei[i] ? 0 : aufgabe.ziffer[i];
    // Fixed cells hold 0 in `ziffer` when they count for nothing; mark them apart from open cells.
    Suche suche(aufgabe, v);
    return suche.Tiefer(start, ergebnis);
}

std::array<uint16_t, 81> LetzteListen(const Suchaufgabe& aufgabe, const Gitter& gitter, int bis) {
    Vorbereitung v = Vorbereiten(aufgabe);
    std::array<uint16_t, 81> listen{};
    for (int i = 0; i < bis; ++i) {
        if (!aufgabe.frei[i]) continue;
        uint16_t m = v.maske[i];
        for (uint8_t n : kTab.nachbarn[i])
            if (n < i && aufgabe.frei[n] && gitter[n] > 0) m &= static_cast<uint16_t>(~Bit(gitter[n]));
        listen[i] = m;
    }
    return listen;
}

int LetzterPfad(const Suchaufgabe& aufgabe, Gitter& ergebnis) {
    Vorbereitung v = Vorbereiten(aufgabe);
    for (int i = 0; i < 81; ++i) ergebnis[i] = aufgabe.frei[i] ? 0 : aufgabe.ziffer[i];
    for (int i = 0; i < 81; ++i) {
        if (!aufgabe.frei[i]) continue;
        uint16_t m = v.maske[i];
        for (uint8_t n : kTab.nachbarn[i])
            if (aufgabe.frei[n] && ergebnis[n] > 0) m &= static_cast<uint16_t>(~Bit(ergebnis[n]));
        if (m == 0) return i;
        ergebnis[i] = static_cast<int8_t>(std::bit_width(m));
    }
    return 81;
}
