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
// otherwise needs a search.
#include "Wegweiser.h"

#include <array>
#include <memory>

#include "Einheiten.h"
#include "Klauselsuche.h"
#include "LaufPause.h"
#include "Ziffernmasken.h"

namespace {

// Do the newly held cells F repeat nothing among themselves nor in the cells held before?
// Where a repeat blocks units, F must also lie in no unit whose cells held before repeat
// a digit: such a unit blocks the old question through F's cells, but not the new one.
bool FestgelegteVertraeglich(const Frage& neu, Zellmenge festgelegt) {
    if (festgelegt.leer()) return true;
    std::array<uint16_t, kEinheiten> vorher{}, neuGehalten{};
    std::array<bool, kEinheiten> wiederholt{};
    for (int z = 0; z < 81; ++z) {
        const int d = neu.werte[z];
        if (neu.variablen.enthaelt(z) || festgelegt.enthaelt(z) || d < 1 || d > 9) continue;
        for (uint8_t u : kEinheitenDerZelle[z]) {
            wiederholt[u] = wiederholt[u] || (vorher[u] & ZiffernBit(d));
            vorher[u] |= ZiffernBit(d);
        }
    }
    for (int z = festgelegt.naechste(-1); z >= 0; z = festgelegt.naechste(z)) {
        const int d = neu.werte[z];
        if (d < 1 || d > 9) return false;
        for (uint8_t u : kEinheitenDerZelle[z]) {
            if ((vorher[u] | neuGehalten[u]) & ZiffernBit(d)) return false;
            if (neu.wiederholungSperrt && wiederholt[u]) return false;
            neuGehalten[u] |= ZiffernBit(d);
        }
    }
    return true;
}

// Whether `frage` has the variables among those of `alt`, and every other cell of `alt`
// as it was there.
bool GleichesUmfeld(const Frage& alt, const Frage& frage) {
    if (frage.wiederholungSperrt != alt.wiederholungSperrt) return false;
    if (!(frage.variablen & ~alt.variablen).leer()) return false;
    bool anders = false;
    for (int z = 0; z < 81; ++z) anders |= !alt.variablen.enthaelt(z) & (frage.werte[z] != alt.werte[z]);
    return !anders;
}

// The cells of `zellen` whose digit in `werte` differs from the one in `zeuge`.
Zellmenge Abweichend(Zellmenge zellen, const Gitter& werte, const Gitter& zeuge) {
    Zellmenge anders;
    for (int z = 0; z < 64; ++z) anders.lo |= uint64_t{werte[z] != zeuge[z]} << z;
    for (int z = 64; z < 81; ++z) anders.hi |= uint64_t{werte[z] != zeuge[z]} << (z - 64);
    return anders & zellen;
}

}  // namespace

Wegweiser::Wegweiser(frmSudoku& form, bool pruefenHaelt) : form_(form), pruefenHaelt_(pruefenHaelt) {}

bool Wegweiser::Erinnert(const Befund& befund, const Frage& frage, bool& antwort) {
    const Frage& alt = befund.frage;
    if (!befund.gueltig || !GleichesUmfeld(alt, frage)) return false;
    const Zellmenge festgelegt = alt.variablen & ~frage.variablen;
    const Zellmenge abweichend = Abweichend(festgelegt, frage.werte, befund.zeuge);
    if (befund.loesungen == 2 && !abweichend.leer()) return false;
    // With a completion kept, the cells of F that agree with it fit by themselves, so only
    // the others need a look.
    if (!FestgelegteVertraeglich(frage, befund.loesungen == 0 ? festgelegt : abweichend)) return false;
    antwort = befund.loesungen > 0 && abweichend.leer();
    return true;
}

Wegweiser::Befund Wegweiser::Suchen(const Frage& frage, bool wurzel) {
    LaufPause pause(form_, pruefenHaelt_);
    Knotenzaehler zaehler([&pause] { pause(); });
    Befund befund{true, frage, 0, {}};
    Gitter zweiter{};
    const Aufgabe aufgabe = AufgabeBauen(frage.werte, frage.variablen, frage.wiederholungSperrt);
    if (wurzel) wurzelKlauseln_.reset();
    std::optional<Suchstand> anfang = Suchstand::Anfang(aufgabe);
    if (!anfang) return befund;
    bool offen = false;
    try {
        // Once the root has needed the clause solver, its questions are likely hard too.
        const long grenze = !wurzel && wurzelKlauseln_ ? kSuchknotenNachKlauseln : kSuchknoten;
        befund.loesungen = LoesungenSuchen(*anfang, 2, befund.zeuge, &zweiter, zaehler, grenze, &offen);
    } catch (const LaufUnterbrochen&) {
        knoten_ += zaehler.Knoten();
        throw;
    }
    knoten_ += zaehler.Knoten();
    if (!offen) return befund;
    // The clause solver: the root's own, which keeps what it learns for the questions
    // below the root; a fresh one for a question elsewhere.
    auto weiter = [&pause] { pause(); };
    if (wurzel) {
        wurzelKlauseln_ = std::make_unique<Klauselloeser>(aufgabe);
        befund.loesungen =
            wurzelKlauseln_->Loesen(Zellmenge{}, frage.werte, 2, befund.zeuge, &zweiter, weiter);
    } else if (wurzel_.gueltig && GleichesUmfeld(wurzel_.frage, frage) &&
               FestgelegteVertraeglich(frage, wurzel_.frage.variablen & ~frage.variablen)) {
        if (!wurzelKlauseln_)
            wurzelKlauseln_ = std::make_unique<Klauselloeser>(
                AufgabeBauen(wurzel_.frage.werte, wurzel_.frage.variablen, wurzel_.frage.wiederholungSperrt));
        const int gefunden = wurzelKlauseln_->Loesen(wurzel_.frage.variablen & ~frage.variablen, frage.werte,
                                                     1, befund.zeuge, nullptr, weiter);
        befund.loesungen = gefunden > 0 ? 2 : 0;  // one kept; whether there are more is open
    } else {
        befund.loesungen =
            Klauselloeser(aufgabe).Loesen(Zellmenge{}, frage.werte, 2, befund.zeuge, &zweiter, weiter);
    }
    return befund;
}

bool Wegweiser::Loesbar(const Frage& frage) {
    bool antwort;
    if (Erinnert(letzte_, frage, antwort) || Erinnert(wurzel_, frage, antwort)) return antwort;
    try {
        Frage wurzel = frage;
        wurzel.variablen = frage.variablen | frage.gesetzt;
        wurzel.gesetzt = Zellmenge{};
        if (!wurzel_.gueltig || !GleichesUmfeld(wurzel_.frage, wurzel) ||
            wurzel.variablen != wurzel_.frage.variablen) {
            wurzel_.gueltig = false;
            wurzel_ = Suchen(wurzel, true);
            if (Erinnert(wurzel_, frage, antwort)) return antwort;
        }
        letzte_ = Suchen(frage, false);
    } catch (const LaufUnterbrochen&) {
        return true;
    }
    return letzte_.loesungen > 0;
}
