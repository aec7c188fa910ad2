// SPDX-License-Identifier: GPL-3.0-or-later
// Why a remembered answer holds. Let the last searched question Q0 have the variables
// V0, and a new question Q the variables V inside V0, with every cell outside V0
// holding what it held in Q0. The cells F = V0 \ V now hold digits. If those digits
// repeat nothing among themselves nor in what the cells outside V0 hold (and, where a
// repeat blocks units, no unit holding F has one outside V0), a completion
// of Q together with F is a completion of Q0, and the other way round for a completion
// of Q0 that agrees with F. So Q has a completion exactly when Q0 has one that agrees
// with F (what the root's clause solver is asked, with F as assumptions), and: Q0
// without a completion gives "no"; Q0 with exactly one completion gives "yes" just when
// it agrees with F; Q0 with several gives "yes" when the one kept agrees with F, and
// otherwise needs a search. Unless the one kept, L, is Q0's first completion in index
// order, and the first cell c of F that differs from L holds a smaller digit, with all of
// V after c: a completion of Q0 agreeing with F would then come before L, so there is
// none, and Q gets "no". For a completion kept, F's cells that agree with it fit by
// themselves, so the digits of the others are checked against them as well.
#include "Wegweiser.h"

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "Einheiten.h"
#include "Gitterunterschiede.h"
#include "Klauselsuche.h"
#include "LaufPause.h"
#include "Ziffernmasken.h"

namespace {

// Ends the free search when the clause solver has decided the question first.
struct Ueberholt {};

// A node counter for one stretch of search, whose nodes go to the guide's count however
// the stretch ends.
struct Gezaehlt {
    Knotenzaehler zaehler;
    long& summe;
    Gezaehlt(std::function<void()> pause, long& summe_) : zaehler(std::move(pause)), summe(summe_) {}
    Gezaehlt(LaufPause& pause, long& summe_) : Gezaehlt([&pause] { pause(); }, summe_) {}
    ~Gezaehlt() { summe += zaehler.Knoten(); }
    Gezaehlt(const Gezaehlt&) = delete;
    Gezaehlt& operator=(const Gezaehlt&) = delete;
};

std::atomic<long> faedenGestartet{0};  // Wegweiser::FaedenGestartet

// The clause solver's thread: started for one question, stopped and joined whichever
// way the question ends, so that nothing it uses outlives it.
class Klauselfaden {
   public:
    Klauselfaden(std::atomic<bool>& aufhoeren, std::function<void()> arbeit)
        : aufhoeren_(aufhoeren), faden_(std::move(arbeit)) {
        ++faedenGestartet;
    }
    ~Klauselfaden() { Anhalten(); }
    Klauselfaden(const Klauselfaden&) = delete;
    Klauselfaden& operator=(const Klauselfaden&) = delete;
    void Anhalten() {
        aufhoeren_ = true;
        if (faden_.joinable()) faden_.join();
    }

   private:
    std::atomic<bool>& aufhoeren_;
    std::thread faden_;
};

// Whether a newly held cell z on digit d (any value) fits: a digit, in none of its units
// among the cells held before (`vorher`) nor among the digits `neuGehalten` of the other
// newly held cells, and, where a repeat blocks units, in no unit that a repeat blocks.
bool ZifferPasst(const Frage& neu, int z, int d, const Umfeld& vorher,
                 const std::array<uint16_t, kEinheiten>& neuGehalten) {
    if (d < 1 || d > 9) return false;
    for (uint8_t u : kEinheitenDerZelle[z]) {
        if ((vorher.gehalten[u] | neuGehalten[u]) & ZiffernBit(d)) return false;
        if (neu.wiederholungSperrt && (vorher.wiederholt >> u & 1)) return false;
    }
    return true;
}

void ZifferEintragen(std::array<uint16_t, kEinheiten>& gehalten, int z, int d) {
    for (uint8_t u : kEinheitenDerZelle[z]) gehalten[u] |= ZiffernBit(d);
}

}  // namespace

// Do the newly held cells `pruefen` repeat nothing among themselves, nor in the cells
// held before (those outside the old question's variables, whose digits `vorher` sums
// up), nor in the cells of `gehalten`? Where a repeat blocks units, they must also lie
// in no unit whose cells held before repeat a digit: such a unit blocks the old
// question through their cells, but not the new one.
bool Wegweiser::FestgelegteVertraeglich(const Frage& neu, Zellmenge pruefen, const Umfeld& vorher,
                                        Zellmenge gehalten) {
    std::array<uint16_t, kEinheiten> neuGehalten{};
    for (int z = pruefen.naechste(-1); z >= 0; z = pruefen.naechste(z)) {
        const int d = neu.werte[z];
        if (!ZifferPasst(neu, z, d, vorher, neuGehalten)) return false;
        ZifferEintragen(neuGehalten, z, d);
        if (gehalten.leer()) continue;
        for (uint8_t n : kNachbarnDerZelle[z])
            if (gehalten.enthaelt(n) && neu.werte[n] == d) return false;
    }
    return true;
}

bool Wegweiser::Befund::AlleVertraeglich(const Frage& neu, Zellmenge festgelegt) const {
    // Cells that fitted and still hold the same digit fit still: their digits repeat
    // nothing among themselves nor in the cells held before, whatever joins them.
    const Zellmenge bleiben = geprueft & festgelegt & ~Unterschiede(neu.werte, gepruefteWerte);
    const Zellmenge weg = geprueft & ~bleiben;
    for (int z = weg.naechste(-1); z >= 0; z = weg.naechste(z))
        for (uint8_t u : kEinheitenDerZelle[z])
            gepruefteZiffern[u] &= static_cast<uint16_t>(~ZiffernBit(gepruefteWerte[z]));
    geprueft = bleiben;
    const Zellmenge dazu = festgelegt & ~bleiben;
    for (int z = dazu.naechste(-1); z >= 0; z = dazu.naechste(z)) {
        const int d = neu.werte[z];
        if (!ZifferPasst(neu, z, d, umfeld, gepruefteZiffern)) return false;
        ZifferEintragen(gepruefteZiffern, z, d);
        geprueft.setzen(z, true);
        gepruefteWerte[z] = static_cast<int8_t>(d);
    }
    return true;
}

// Whether `frage` has the variables among those of `alt`, and every other cell of `alt`
// as it was there.
bool Wegweiser::GleichesUmfeld(const Frage& alt, const Frage& frage) {
    return frage.wiederholungSperrt == alt.wiederholungSperrt && (frage.variablen & ~alt.variablen).leer() &&
           (Unterschiede(alt.werte, frage.werte) & ~alt.variablen).leer();
}

// The root's variables are the question's and its held cells, and every other cell of
// the root holds what the question gives it.
bool Wegweiser::WurzelIstDieVon(const Frage& frage) const {
    return (wurzel_.gueltig || wurzelAngefangen_) &&
           (frage.variablen | frage.gesetzt) == wurzel_.frage.variablen &&
           GleichesUmfeld(wurzel_.frage, frage);
}

long Wegweiser::FaedenGestartet() { return faedenGestartet; }

Wegweiser::Wegweiser(frmSudoku& form, bool pruefenHaelt, Suchbudget budget)
    : form_(form), pruefenHaelt_(pruefenHaelt), budget_(budget) {}

bool Wegweiser::Erinnert(const Befund& befund, const Frage& frage, bool& antwort) {
    const Frage& alt = befund.frage;
    if (!befund.gueltig || !GleichesUmfeld(alt, frage)) return false;
    const Zellmenge festgelegt = alt.variablen & ~frage.variablen;
    if (befund.loesungen == 0) {
        if (!befund.AlleVertraeglich(frage, festgelegt)) return false;
        antwort = false;
        return true;
    }
    const Zellmenge abweichend = Unterschiede(frage.werte, befund.zeuge) & festgelegt;
    if (befund.loesungen == 2 && !abweichend.leer()) {
        // The first completion in index order: a question whose variables all come after
        // the first differing cell, which holds a smaller digit there, has none.
        if (!befund.ersteInReihenfolge) return false;
        const int erste = abweichend.naechste(-1), variable = frage.variablen.naechste(-1);
        if ((variable >= 0 && variable < erste) || frage.werte[erste] > befund.zeuge[erste]) return false;
    }
    // The cells of F that agree with the completion kept fit by themselves, so only the
    // others need a look, against those too: mostly none, on the way along it.
    if (!abweichend.leer() &&
        !FestgelegteVertraeglich(frage, abweichend, befund.umfeld, festgelegt & ~abweichend))
        return false;
    antwort = abweichend.leer();
    return true;
}

Wegweiser::Angefangen Wegweiser::Anfangen(const Frage& frage, Befund& befund, bool wurzel) {
    befund.gueltig = false;  // until the search has ended: an interrupted one tells nothing
    Angefangen angefangen{AufgabeBauen(frage.werte, frage.variablen, frage.wiederholungSperrt), std::nullopt};
    befund.frage = frage;
    befund.umfeld = angefangen.aufgabe.umfeld;
    befund.loesungen = 0;
    befund.ersteInReihenfolge = false;
    befund.geprueft = Zellmenge{};
    befund.gepruefteZiffern.fill(0);
    angefangen.nurEinzelne = wurzel && angefangen.aufgabe.schlupf == 0 &&
                             kZellen - angefangen.aufgabe.variablen.anzahl() < kEindeutigAbVorgaben;
    angefangen.anfang =
        Suchstand::Anfang(angefangen.aufgabe, angefangen.nurEinzelne ? Regeln::NurEinzelne : Regeln::Alle);
    befund.gueltig = !angefangen.anfang;
    return angefangen;
}

void Wegweiser::WurzelAnfangen(const Frage& frage) {
    Frage wurzel = frage;
    wurzel.variablen = frage.variablen | frage.gesetzt;
    wurzel.gesetzt = Zellmenge{};
    wurzelAngefangen_.reset();
    wurzelKlauseln_.reset();
    widerlegungen_.clear();
    Angefangen angefangen = Anfangen(wurzel, wurzel_, true);
    if (angefangen.anfang) wurzelAngefangen_ = std::move(angefangen);
}

void Wegweiser::Suchen(const Frage& frage, bool wurzel, const Angefangen& angefangen, Befund& befund) {
    LaufPause pause(form_, pruefenHaelt_);
    // The root's first completion in index order answers every question the engines
    // put on their way to it; where the order is a poor one, the other searches go on.
    // A root begun with singles only gets the other rules once that search has not
    // ended within a few nodes, and then the search in index order again.
    std::optional<Suchstand> vollstaendig;
    bool offen = true;
    if (wurzel) {
        Gezaehlt gezaehlt(pause, knoten_);
        auto inReihenfolge = [&](const Suchstand& stand, long knoten) {
            const int erste = ErsteInReihenfolgeSuchen(stand, befund.zeuge, gezaehlt.zaehler, knoten, &offen);
            if (!offen) {
                befund.loesungen = erste > 0 ? 2 : 0;
                befund.ersteInReihenfolge = erste > 0;
            }
        };
        if (angefangen.nurEinzelne) {
            inReihenfolge(*angefangen.anfang, kReihenfolgeKnotenNurEinzelne);
            if (offen) {
                vollstaendig = *angefangen.anfang;
                if (!AlleRegelnAnwenden(*vollstaendig)) {
                    befund.loesungen = 0;
                    offen = false;
                }
            }
        }
        if (offen) inReihenfolge(vollstaendig ? *vollstaendig : *angefangen.anfang, kReihenfolgeKnoten);
    }
    if (offen)
        BeideSuchen(frage, wurzel, angefangen.aufgabe, vollstaendig ? *vollstaendig : *angefangen.anfang,
                    pause, befund);
    befund.gueltig = true;
}

// Neither search is the faster one on every question: a few hundred nodes of the free
// search find what takes the clause solver many milliseconds, and the other way round.
// So once the free search has not decided within its budget, both go on at once, the
// clause solver in a thread of its own, until one of them decides; the other is
// stopped. Only this thread processes events: the free search does so every
// Knotenzaehler::kPauseAlle nodes, and looks then whether the clause solver has decided.
void Wegweiser::BeideSuchen(const Frage& frage, bool wurzel, const Aufgabe& aufgabe, const Suchstand& anfang,
                            LaufPause& pause, Befund& befund) {
    Gitter zweiter{};
    {
        // Once the root has needed the clause solver, its questions are likely hard too.
        Gezaehlt gezaehlt(pause, knoten_);
        bool offen = false;
        befund.loesungen =
            LoesungenSuchen(anfang, 2, befund.zeuge, &zweiter, gezaehlt.zaehler,
                            !wurzel && wurzelKlauseln_ ? budget_.knotenNachKlauseln : budget_.knoten, &offen);
        if (!offen) return;
    }
    // The clause solver: the root's own, which keeps what it learns for the questions
    // below the root, with the held cells as assumptions; a fresh one for a question
    // elsewhere. A new one is built in the solver's thread, a millisecond or two for a
    // sparse board, while the free search goes on.
    std::unique_ptr<Klauselloeser> eigene;
    std::unique_ptr<Klauselloeser>* klauseln = &eigene;
    std::optional<Aufgabe> bauen;
    Zellmenge annahmen;
    bool unterWurzel = false;
    if (wurzel) {
        klauseln = &wurzelKlauseln_;
        bauen = aufgabe;
    } else if (wurzel_.gueltig && GleichesUmfeld(wurzel_.frage, frage) &&
               FestgelegteVertraeglich(frage, wurzel_.frage.variablen & ~frage.variablen, wurzel_.umfeld)) {
        klauseln = &wurzelKlauseln_;
        if (!wurzelKlauseln_)
            bauen =
                AufgabeBauen(wurzel_.frage.werte, wurzel_.frage.variablen, wurzel_.frage.wiederholungSperrt);
        annahmen = wurzel_.frage.variablen & ~frage.variablen;
        unterWurzel = true;
    } else {
        bauen = aufgabe;
    }
    // What the clause solver's thread finds; read here only once it has set `entschieden`,
    // or after it has been joined. Until then, only that thread touches `*klauseln`.
    struct Klauselfund {
        int gefunden = 0;
        Gitter erste{}, zweite{};
        Zellmenge kern;
        std::atomic<bool> entschieden{false}, aufhoeren{false}, beendet{false};
    } fund;
    Klauselfaden faden(fund.aufhoeren, [&fund, &frage, klauseln, &bauen, annahmen, unterWurzel] {
        struct Ende {
            std::atomic<bool>& beendet;
            ~Ende() { beendet = true; }
        } ende{fund.beendet};
        auto still = [] {};  // events are the other thread's business only
        std::function<bool()> aufhoeren = [&fund] { return fund.aufhoeren.load(); };
        bool offen = false;
        try {
            if (bauen) *klauseln = std::make_unique<Klauselloeser>(*bauen);
            if (fund.aufhoeren) return;
            fund.gefunden = (*klauseln)->Loesen(annahmen, frage.werte, unterWurzel ? 1 : 2, fund.erste,
                                                unterWurzel ? nullptr : &fund.zweite, still, aufhoeren,
                                                &offen, unterWurzel ? &fund.kern : nullptr);
        } catch (...) {
            return;  // out of memory: the free search goes on alone
        }
        if (!offen) fund.entschieden = true;
    });
    // Tests may leave a question past the budget to the clause solver alone.
    while (budget_.nurKlauseln && !fund.beendet) {
        pause();
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    if (!fund.entschieden) {
        try {
            Gezaehlt gezaehlt(
                [&pause, &fund] {
                    pause();
                    if (fund.entschieden) throw Ueberholt{};
                    // On a single core the clause solver would otherwise wait for this
                    // thread's time slice to run out, a few milliseconds per question.
                    std::this_thread::yield();
                },
                rennknoten_);
            befund.loesungen = LoesungenSuchen(anfang, 2, befund.zeuge, &zweiter, gezaehlt.zaehler);
            return;  // the thread is stopped on the way out
        } catch (const Ueberholt&) {
        }
    }
    faden.Anhalten();  // joined: what it found can be read
    if (unterWurzel && fund.entschieden && fund.gefunden == 0) {
        if (widerlegungen_.size() == kWiderlegungen) widerlegungen_.erase(widerlegungen_.begin());
        widerlegungen_.push_back({fund.kern, frage.werte});
    }
    befund.zeuge = fund.erste;
    befund.loesungen = unterWurzel && fund.gefunden > 0 ? 2 : fund.gefunden;  // 2: one kept, more open
}

// A question Q0 without completion answers "no" to a question Q below it exactly when
// Q's newly held cells F fit. Let cell z of F take another digit that no other cell of
// its units holds: the cells of F fit still, since the new digit repeats nothing at all,
// and where a repeat blocks units, z lay in no blocked unit (or F would not have fitted).
// More variables held on such digits fit alike, as long as no unit they lie in is blocked.
// A held cell outside F is part of what Q0 was asked, so its digit counts for Q0's answer.
std::optional<bool> Wegweiser::Erinnerte(const Frage& frage, int zelle, bool* jedeFreieZiffer) {
    bool antwort;
    auto erinnert = [&](const Befund& befund) {
        if (!Erinnert(befund, frage, antwort)) return false;
        if (jedeFreieZiffer)
            *jedeFreieZiffer = befund.loesungen == 0 && zelle >= 0 && befund.frage.variablen.enthaelt(zelle);
        return true;
    };
    if (erinnert(letzte_) || erinnert(wurzel_)) return antwort;
    // A remembered refutation's cells held on its digits: "no", as long as the held cells fit
    // together. Cell `zelle` on another free digit, or more variables held on such digits,
    // leave that so, unless the refutation needed `zelle`.
    if (!widerlegungen_.empty() && wurzel_.gueltig && GleichesUmfeld(wurzel_.frage, frage)) {
        const Zellmenge festgelegt = wurzel_.frage.variablen & ~frage.variablen;
        for (const Widerlegung& w : widerlegungen_) {
            if (!(w.zellen & ~festgelegt).leer() || !(Unterschiede(frage.werte, w.werte) & w.zellen).leer())
                continue;
            if (!wurzel_.AlleVertraeglich(frage, festgelegt)) break;
            if (jedeFreieZiffer) *jedeFreieZiffer = zelle >= 0 && !w.zellen.enthaelt(zelle);
            ++widerlegt_;
            return false;
        }
    }
    // A new root is begun at once: where propagation alone refutes it, as on most boards
    // without completion, the answer needs no search.
    if (WurzelIstDieVon(frage)) return std::nullopt;
    WurzelAnfangen(frage);
    if (wurzel_.gueltig && erinnert(wurzel_)) return antwort;
    return std::nullopt;
}

bool Wegweiser::Loesbar(const Frage& frage) {
    if (const std::optional<bool> erinnert = Erinnerte(frage)) return *erinnert;
    // The question's root is the root of the run now: Erinnerte has begun it, and where
    // propagation did not refute it, or an interrupted search left it open, it is searched.
    bool antwort;
    try {
        if (!wurzel_.gueltig) {
            Suchen(wurzel_.frage, true, *wurzelAngefangen_, wurzel_);
            wurzelAngefangen_.reset();
            if (Erinnert(wurzel_, frage, antwort)) return antwort;
        }
        const Angefangen angefangen = Anfangen(frage, letzte_, false);
        if (angefangen.anfang) Suchen(frage, false, angefangen, letzte_);
    } catch (const LaufUnterbrochen&) {
        return true;
    }
    return letzte_.loesungen > 0;
}
