// SPDX-License-Identifier: GPL-3.0-or-later
// The encoding: one literal per variable and candidate digit ("cell z holds d").
// Every variable holds one of its candidates and at most one; within a unit, two
// variables never hold the same digit; a unit that must place a digit (its `pflicht`)
// places it in one of its variables, a unit with slack places as many digits as it
// has variables (SchlupfZaehlen), and the lines of a band or stack place each digit
// as often as its blocks do (StreifenZaehlen). Digits held by the other cells are
// already gone from the candidates, so they need no clauses.
#include "Klauselsuche.h"

#include <ccadical.h>

#include <array>
#include <bit>
#include <chrono>
#include <exception>
#include <vector>

#include "Einheiten.h"
#include "Ziffernmasken.h"

namespace {

int Literal(int zelle, int d) { return zelle * 9 + d; }  // d 1..9, so never 0

// What the solver calls back to learn whether to stop: every few milliseconds the caller's
// pause, and at every call whether the caller wants it to stop.
struct Halt {
    const std::function<void()>& pause;
    const std::function<bool()>& aufhoeren;
    std::chrono::steady_clock::time_point naechste = std::chrono::steady_clock::now();
    std::exception_ptr fehler;

    static int Abfragen(void* zustand) {
        auto& halt = *static_cast<Halt*>(zustand);
        if (halt.fehler || (halt.aufhoeren && halt.aufhoeren())) return 1;
        const auto jetzt = std::chrono::steady_clock::now();
        if (jetzt < halt.naechste) return 0;
        halt.naechste = jetzt + std::chrono::milliseconds(2);
        try {
            halt.pause();
        } catch (...) {
            halt.fehler = std::current_exception();  // exceptions cannot cross the solver's C interface
            return 1;
        }
        return 0;
    }
};

}  // namespace

Klauselloeser::Klauselloeser(const Aufgabe& aufgabe)
    : c_(ccadical_init()), aufgabe_(aufgabe), naechsteHilfsvariable_(Literal(80, 9) + 1) {
    // CaDiCaL writes its messages ("c found falsified original clause" on a clash) to stdout.
    ccadical_set_option(c_, "quiet", 1);
    // Most questions that reach the solver have no completion; without the phases tuned
    // for finding one, the slowest boards of the hunt took half the time.
    ccadical_set_option(c_, "stabilize", 0);
    // The boards are small (at most 729 literals) and asked many times under assumptions,
    // which variable elimination must keep and bring back each time: without it, every
    // hunted board got faster, the slowest from 3.5 s to 0.8 s.
    ccadical_set_option(c_, "elim", 0);
    for (int z = aufgabe.variablen.naechste(-1); z >= 0; z = aufgabe.variablen.naechste(z)) {
        const uint16_t m = aufgabe.maske[z];
        for (uint16_t r = m; r; r &= static_cast<uint16_t>(r - 1))
            ccadical_add(c_, Literal(z, ZifferVon(NiedrigstesBit(r))));
        ccadical_add(c_, 0);
        for (int d = 1; d <= 9; ++d)
            for (int e = d + 1; e <= 9; ++e)
                if ((m & ZiffernBit(d)) && (m & ZiffernBit(e))) Klausel({-Literal(z, d), -Literal(z, e)});
    }
    std::vector<int> halter;
    for (int u = 0; u < kEinheiten; ++u)
        for (int d = 1; d <= 9; ++d) {
            halter.clear();
            for (uint8_t z : kZellenDerEinheit[u])
                if (aufgabe.variablen.enthaelt(z) && (aufgabe.maske[z] & ZiffernBit(d))) halter.push_back(z);
            for (size_t i = 0; i < halter.size(); ++i)
                for (size_t j = i + 1; j < halter.size(); ++j)
                    Klausel({-Literal(halter[i], d), -Literal(halter[j], d)});
            if (aufgabe.pflicht[u] & ZiffernBit(d)) {
                for (int z : halter) ccadical_add(c_, Literal(z, d));
                ccadical_add(c_, 0);
            }
        }
    for (uint32_t rest = aufgabe.schlupf; rest; rest &= rest - 1) SchlupfZaehlen(std::countr_zero(rest));
    if (aufgabe.schlupf)
        for (const Streifen& streifen : kStreifen)
            for (int d = 1; d <= 9; ++d) StreifenZaehlen(streifen, d);
}

int Klauselloeser::Platziert(int u, int d) {
    int& literal = platziert_[u][d];
    if (literal != 0) return literal;
    if (aufgabe_.pflicht[u] & ZiffernBit(d)) return literal = kImmer;
    std::vector<int> halter;
    for (uint8_t z : kZellenDerEinheit[u])
        if (aufgabe_.variablen.enthaelt(z) && (aufgabe_.maske[z] & ZiffernBit(d)))
            halter.push_back(Literal(z, d));
    if (halter.empty()) return literal = kNie;
    if (halter.size() == 1) return literal = halter[0];
    literal = naechsteHilfsvariable_++;
    for (int x : halter) Klausel({-x, literal});
    halter.push_back(-literal);
    Klausel(halter);
    return literal;
}

void Klauselloeser::Klausel(std::span<const int> literale) {
    for (int l : literale)
        if (l == kImmer) return;
    for (int l : literale)
        if (l != kNie) ccadical_add(c_, l);
    ccadical_add(c_, 0);
}

// The variables of a band's three lines are those of its three blocks, and no unit
// places a digit twice in its variables, so the lines place digit d as often as the
// blocks do: when k of the lines place it, so do k of the blocks, so any 4 - k of the
// blocks include one that does; and the other way round. A hole's line leaves out one
// of its free digits, and this is what ties that digit to the one its block leaves
// out; the free search knows it as its counting rule, and the solver would otherwise
// have to find it by case splits anew on every board.
void Klauselloeser::StreifenZaehlen(const Streifen& streifen, int d) {
    std::array<int, 3> linien, bloecke;
    for (int k = 0; k < 3; ++k) {
        linien[k] = Platziert(streifen.linie[k], d);
        bloecke[k] = Platziert(streifen.block[k], d);
    }
    std::vector<int> klausel;
    for (const auto& [von, zu] : {std::pair{linien, bloecke}, std::pair{bloecke, linien}})
        for (unsigned teil = 1; teil < 8; ++teil)  // the k units that place d
            for (unsigned andere = 1; andere < 8; ++andere) {
                if (std::popcount(teil) + std::popcount(andere) != 4) continue;
                klausel.clear();
                for (int k = 0; k < 3; ++k) {
                    if (teil >> k & 1) klausel.push_back(-von[k]);  // kNie is -kImmer
                    if (andere >> k & 1) klausel.push_back(zu[k]);
                }
                Klausel(klausel);
            }
}

// A unit with slack places exactly as many digits as it has variables. So of the digits
// its variables can take, any `uebrig` + 1 include one it places, and any `variablen` + 1
// one it leaves out. The free search draws the first conclusion only once the spare
// digits are known; as clauses, the solver learns from both everywhere. Without the
// first, refuting a board whose units nearly all have slack took up to half a second;
// without the second, a question on a hunted board took 15 ms instead of 3: the solver
// had to rediscover counting with a pigeonhole argument every time.
void Klauselloeser::SchlupfZaehlen(int u) {
    int variablen = 0;
    uint16_t moeglich = 0;
    for (uint8_t z : kZellenDerEinheit[u])
        if (aufgabe_.variablen.enthaelt(z)) {
            ++variablen;
            moeglich |= aufgabe_.maske[z];
        }
    const int uebrig = Anzahl(moeglich) - variablen;  // digits the unit can leave out
    if (uebrig < 0) {                                 // more variables than digits: no completion at all
        ccadical_add(c_, 0);
        return;
    }
    // Every set of `anzahl` of those digits holds one that the unit places, or one that
    // it leaves out: at most nine choose five, 126 clauses.
    std::vector<int> klausel;
    auto jedeTeilmenge = [&](int anzahl, bool platziert) {
        for (uint16_t teil = 0; teil <= kAlleZiffern; ++teil) {
            if ((teil & ~moeglich) || Anzahl(teil) != anzahl) continue;
            klausel.clear();
            for (uint16_t m = teil; m; m &= static_cast<uint16_t>(m - 1)) {
                const int literal = Platziert(u, ZifferVon(NiedrigstesBit(m)));
                klausel.push_back(platziert ? literal : -literal);
            }
            Klausel(klausel);
        }
    };
    jedeTeilmenge(uebrig + 1, true);
    jedeTeilmenge(variablen + 1, false);
}

// The shortest leading part of `kern` (cells ascending) that has no completion either,
// as far as a thousand conflicts per try find out: the engines vary their latest cells
// first, so a refutation of the earliest ones answers the most questions after it. The
// solver's first proof often holds nearly every cell it was given; on a hunted board
// whose later proofs needed just one, "Ausschluß" took 26 to 30 ms in about half of its
// runs without this, and at most 12 ms with it.
void Klauselloeser::KernKuerzen(Zellmenge& kern, const Gitter& werte) {
    constexpr int kKonflikte = 1000;
    std::vector<int> zellen;  // refuted, ascending
    kern.fuerJede([&](int z) { zellen.push_back(z); });
    size_t kurz = 1;  // shorter leading parts are not known to be refuted
    while (kurz < zellen.size()) {
        const size_t mitte = (kurz + zellen.size()) / 2;
        for (size_t k = 0; k < mitte; ++k) ccadical_assume(c_, Literal(zellen[k], werte[zellen[k]]));
        ccadical_limit(c_, "conflicts", kKonflikte);
        if (ccadical_solve(c_) != 20) {
            kurz = mitte + 1;
            continue;
        }
        size_t bleiben = 0;
        for (size_t k = 0; k < mitte; ++k)
            if (ccadical_failed(c_, Literal(zellen[k], werte[zellen[k]]))) zellen[bleiben++] = zellen[k];
        zellen.resize(bleiben);
    }
    kern = Zellmenge{};
    for (int z : zellen) kern.setzen(z, true);
}

Klauselloeser::~Klauselloeser() { ccadical_release(c_); }

void Klauselloeser::Ablesen(Gitter& ziel) const {
    ziel.fill(0);
    for (int z = aufgabe_.variablen.naechste(-1); z >= 0; z = aufgabe_.variablen.naechste(z))
        for (int d = 1; d <= 9; ++d)
            if ((aufgabe_.maske[z] & ZiffernBit(d)) && ccadical_val(c_, Literal(z, d)) > 0)
                ziel[z] = static_cast<int8_t>(d);
}

int Klauselloeser::Loesen(Zellmenge fest, const Gitter& werte, int hoechstens, Gitter& erste, Gitter* zweite,
                          const std::function<void()>& pause, const std::function<bool()>& aufhoeren,
                          bool* offen, Zellmenge* kern) {
    for (int z = fest.naechste(-1); z >= 0; z = fest.naechste(z))
        if (!(aufgabe_.maske[z] & ZiffernBit(werte[z]))) {  // a digit no completion can hold there
            if (kern) {
                *kern = Zellmenge{};
                kern->setzen(z, true);
            }
            return 0;
        }
    Halt halt{pause, aufhoeren, std::chrono::steady_clock::now(), nullptr};
    ccadical_set_terminate(c_, &halt, &Halt::Abfragen);
    // The second completion must differ from the first outside `fest`; that clause holds
    // only under an assumption of this call, and is switched off for good afterwards.
    const int zweiteGesucht = naechsteHilfsvariable_++;
    int gefunden = 0;
    for (Gitter* ziel : {&erste, zweite}) {
        if (gefunden == hoechstens || ziel == nullptr) break;
        for (int z = fest.naechste(-1); z >= 0; z = fest.naechste(z))
            ccadical_assume(c_, Literal(z, werte[z]));
        if (gefunden == 1) ccadical_assume(c_, zweiteGesucht);
        const int ergebnis = ccadical_solve(c_);
        if (halt.fehler) break;
        if (ergebnis == 0) {  // stopped by `aufhoeren`, undecided
            if (offen) *offen = true;
            break;
        }
        if (ergebnis != 10) {  // 20: no (further) completion
            if (gefunden == 0 && kern) {
                *kern = Zellmenge{};
                for (int z = fest.naechste(-1); z >= 0; z = fest.naechste(z))
                    if (ccadical_failed(c_, Literal(z, werte[z]))) kern->setzen(z, true);
                KernKuerzen(*kern, werte);
            }
            break;
        }
        Ablesen(*ziel);
        ++gefunden;
        if (gefunden == 1 && hoechstens > 1) {
            ccadical_add(c_, -zweiteGesucht);
            for (int z = aufgabe_.variablen.naechste(-1); z >= 0; z = aufgabe_.variablen.naechste(z))
                if (!fest.enthaelt(z)) ccadical_add(c_, -Literal(z, (*ziel)[z]));
            ccadical_add(c_, 0);
        }
    }
    ccadical_add(c_, -zweiteGesucht);
    ccadical_add(c_, 0);
    ccadical_set_terminate(c_, nullptr, nullptr);
    if (halt.fehler) std::rethrow_exception(halt.fehler);
    return gefunden;
}
