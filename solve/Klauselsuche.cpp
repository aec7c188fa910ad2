// SPDX-License-Identifier: GPL-3.0-or-later
// The encoding: one literal per variable and candidate digit ("cell z holds d").
// Every variable holds one of its candidates and at most one; within a unit, two
// variables never hold the same digit; a unit that must place a digit (its `pflicht`)
// places it in one of its variables, and a unit with slack places as many digits as it
// has variables (SchlupfZaehlen). Digits held by the other cells are already gone from
// the candidates, so they need no clauses.
#include "Klauselsuche.h"

#include <array>
#include <bit>
#include <cadical.hpp>
#include <chrono>
#include <exception>
#include <vector>

#include "Einheiten.h"
#include "Ziffernmasken.h"

namespace {

int Literal(int zelle, int d) { return zelle * 9 + d; }  // d 1..9, so never 0

// What the solver asks to learn whether to stop: every few milliseconds it runs the
// caller's pause, and at every call it asks whether the caller wants it to stop.
class Halt : public CaDiCaL::Terminator {
   public:
    Halt(const std::function<void()>& pause, const std::function<bool()>& aufhoeren)
        : pause_(pause), aufhoeren_(aufhoeren) {}
    bool terminate() override {
        if (fehler || (aufhoeren_ && aufhoeren_())) return angehalten_ = true;
        const auto jetzt = std::chrono::steady_clock::now();
        if (jetzt < naechste_) return false;
        naechste_ = jetzt + std::chrono::milliseconds(2);
        try {
            pause_();
        } catch (...) {
            fehler = std::current_exception();  // the solver is not written for exceptions passing through it
            return angehalten_ = true;
        }
        return false;
    }
    // Whether it has stopped the solver (a solve that ends undecided otherwise hit a limit).
    bool Angehalten() const { return angehalten_; }
    std::exception_ptr fehler;

   private:
    const std::function<void()>& pause_;
    const std::function<bool()>& aufhoeren_;
    std::chrono::steady_clock::time_point naechste_ = std::chrono::steady_clock::now();
    bool angehalten_ = false;
};

}  // namespace

Klauselloeser::Klauselloeser(const Aufgabe& aufgabe)
    : c_(std::make_unique<CaDiCaL::Solver>()), aufgabe_(aufgabe), naechsteHilfsvariable_(Literal(80, 9) + 1) {
    // Most questions that reach the solver have no completion; without the phases tuned
    // for finding one, the slowest boards of the hunt took half the time.
    c_->set("stabilize", 0);
    // The boards are small (at most 729 literals) and asked many times under assumptions,
    // which variable elimination must keep and bring back each time: without it, every
    // hunted board got faster, the slowest from 3.5 s to 0.8 s.
    c_->set("elim", 0);
    auto klausel = [this](std::initializer_list<int> literale) {
        for (int l : literale) c_->add(l);
        c_->add(0);
    };
    for (int z = aufgabe.variablen.naechste(-1); z >= 0; z = aufgabe.variablen.naechste(z)) {
        const uint16_t m = aufgabe.maske[z];
        for (uint16_t r = m; r; r &= static_cast<uint16_t>(r - 1))
            c_->add(Literal(z, ZifferVon(NiedrigstesBit(r))));
        c_->add(0);
        for (int d = 1; d <= 9; ++d)
            for (int e = d + 1; e <= 9; ++e)
                if ((m & ZiffernBit(d)) && (m & ZiffernBit(e))) klausel({-Literal(z, d), -Literal(z, e)});
    }
    std::vector<int> halter;
    for (int u = 0; u < kEinheiten; ++u)
        for (int d = 1; d <= 9; ++d) {
            halter.clear();
            for (uint8_t z : kZellenDerEinheit[u])
                if (aufgabe.variablen.enthaelt(z) && (aufgabe.maske[z] & ZiffernBit(d))) halter.push_back(z);
            for (size_t i = 0; i < halter.size(); ++i)
                for (size_t j = i + 1; j < halter.size(); ++j)
                    klausel({-Literal(halter[i], d), -Literal(halter[j], d)});
            if (aufgabe.pflicht[u] & ZiffernBit(d)) {
                for (int z : halter) c_->add(Literal(z, d));
                c_->add(0);
            }
        }
    for (uint32_t rest = aufgabe.schlupf; rest; rest &= rest - 1) SchlupfZaehlen(std::countr_zero(rest));
}

// A unit with slack places as many digits as it has variables, so of the digits its
// variables can take, it leaves out only as many as it has to spare: any one more of them
// include a digit it places. The free search draws that conclusion only once the spare
// digits are known; as clauses, the solver learns from it everywhere. Without them,
// refuting a board whose units nearly all have slack took up to half a second: the
// solver had to rediscover counting with a pigeonhole argument every time.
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
        c_->add(0);
        return;
    }
    // "The unit places digit d", implied by a variable of the unit holding it.
    std::array<int, 10> platziert{};
    for (uint16_t m = moeglich; m; m &= static_cast<uint16_t>(m - 1)) {
        const int d = ZifferVon(NiedrigstesBit(m));
        platziert[d] = naechsteHilfsvariable_++;
        c_->add(-platziert[d]);
        for (uint8_t z : kZellenDerEinheit[u])
            if (aufgabe_.variablen.enthaelt(z) && (aufgabe_.maske[z] & ZiffernBit(d))) c_->add(Literal(z, d));
        c_->add(0);
    }
    // Every set of uebrig + 1 of those digits: at most nine choose five, 126 clauses.
    for (uint16_t teil = 0; teil <= kAlleZiffern; ++teil) {
        if ((teil & ~moeglich) || Anzahl(teil) != uebrig + 1) continue;
        for (uint16_t m = teil; m; m &= static_cast<uint16_t>(m - 1))
            c_->add(platziert[ZifferVon(NiedrigstesBit(m))]);
        c_->add(0);
    }
}

Klauselloeser::~Klauselloeser() = default;

void Klauselloeser::Ablesen(Gitter& ziel) const {
    ziel.fill(0);
    for (int z = aufgabe_.variablen.naechste(-1); z >= 0; z = aufgabe_.variablen.naechste(z))
        for (int d = 1; d <= 9; ++d)
            if ((aufgabe_.maske[z] & ZiffernBit(d)) && c_->val(Literal(z, d)) > 0)
                ziel[z] = static_cast<int8_t>(d);
}

// Until Loslassen, the solver decides each literal the way the completion has it: the
// variable's digit true, every other candidate false. A question just below one with
// that completion mostly has a completion close to it.
void Klauselloeser::Anlehnen(const Gitter& vorbild) {
    for (int z = aufgabe_.variablen.naechste(-1); z >= 0; z = aufgabe_.variablen.naechste(z))
        for (uint16_t m = aufgabe_.maske[z]; m; m &= static_cast<uint16_t>(m - 1)) {
            const int d = ZifferVon(NiedrigstesBit(m));
            c_->phase(vorbild[z] == d ? Literal(z, d) : -Literal(z, d));
        }
}

void Klauselloeser::Loslassen() {
    for (int z = aufgabe_.variablen.naechste(-1); z >= 0; z = aufgabe_.variablen.naechste(z))
        for (uint16_t m = aufgabe_.maske[z]; m; m &= static_cast<uint16_t>(m - 1))
            c_->unphase(Literal(z, ZifferVon(NiedrigstesBit(m))));
}

int Klauselloeser::Loesen(Zellmenge fest, const Gitter& werte, int hoechstens, Gitter& erste, Gitter* zweite,
                          const std::function<void()>& pause, const std::function<bool()>& aufhoeren,
                          bool* offen, const Gitter* vorbild) {
    for (int z = fest.naechste(-1); z >= 0; z = fest.naechste(z))
        if (!(aufgabe_.maske[z] & ZiffernBit(werte[z]))) return 0;  // a digit no completion can hold there
    bool angelehnt = vorbild != nullptr;
    if (angelehnt) Anlehnen(*vorbild);
    Halt halt(pause, aufhoeren);
    c_->connect_terminator(&halt);
    // The second completion must differ from the first outside `fest`; that clause holds
    // only under an assumption of this call, and is switched off for good afterwards.
    const int zweiteGesucht = naechsteHilfsvariable_++;
    int gefunden = 0;
    for (Gitter* ziel : {&erste, zweite}) {
        if (gefunden == hoechstens || ziel == nullptr) break;
        auto suchen = [&] {
            for (int z = fest.naechste(-1); z >= 0; z = fest.naechste(z)) c_->assume(Literal(z, werte[z]));
            if (gefunden == 1) c_->assume(zweiteGesucht);
            return c_->solve();
        };
        // Leaning on a completion finds one nearby at once; for a question without one,
        // leaning for good would keep the search circling the completion. So the solver
        // leans only for its first kAnlehnKonflikte conflicts, and then searches freely.
        if (angelehnt) c_->limit("conflicts", kAnlehnKonflikte);
        int ergebnis = suchen();
        if (angelehnt && ergebnis == 0 && !halt.Angehalten()) {
            Loslassen();
            angelehnt = false;
            ergebnis = suchen();
        }
        if (halt.fehler) break;
        if (ergebnis == 0) {  // stopped by `aufhoeren`, undecided
            if (offen) *offen = true;
            break;
        }
        if (ergebnis != 10) break;  // 20: no (further) completion
        Ablesen(*ziel);
        ++gefunden;
        if (gefunden == 1 && hoechstens > 1) {
            c_->add(-zweiteGesucht);
            for (int z = aufgabe_.variablen.naechste(-1); z >= 0; z = aufgabe_.variablen.naechste(z))
                if (!fest.enthaelt(z)) c_->add(-Literal(z, (*ziel)[z]));
            c_->add(0);
        }
    }
    c_->add(-zweiteGesucht);
    c_->add(0);
    c_->disconnect_terminator();
    if (angelehnt) Loslassen();
    if (halt.fehler) std::rethrow_exception(halt.fehler);
    return gefunden;
}
