// SPDX-License-Identifier: GPL-3.0-or-later
// The solvers' guide on its own: its answers against the plain search of Messlatte.h,
// over questions put one after another as an engine puts them (so that its memory
// answers many), the clause solver against the free search, and questions cut short.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>

#include "Belastungsbretter.h"
#include "Brett.h"
#include "Einheiten.h"
#include "Klauselsuche.h"
#include "Messlatte.h"
#include "Puzzlesammlung.h"
#include "Wegweiser.h"
#include "Ziffernmasken.h"

namespace {

// The question "Ausschluß" starts with on it: every free cell a variable, and the
// deleted given a hole.
Frage LochFrage() {
    Frage loch;
    for (int z = 0; z < 81; ++z) {
        const char c = kLochBrett[z];
        if (c == '.')
            loch.variablen.setzen(z, true);
        else if (z != kLochZelle)
            loch.werte[z] = static_cast<int8_t>(c - '0');
    }
    return loch;
}

// A question written as 81 characters: '?' a variable, '.' a hole, a digit a held cell.
Frage FrageAus(const char* zeichen) {
    Frage frage;
    for (int z = 0; z < 81; ++z) {
        const char c = zeichen[z];
        if (c == '?') frage.variablen.setzen(z, true);
        if (c >= '1' && c <= '9') frage.werte[z] = static_cast<int8_t>(c - '0');
    }
    return frage;
}

// A question from a hunt for slow boards: it has no completion, and both searches need
// thousands of nodes or conflicts to show it.
Frage HarteFrage() {
    return FrageAus("2.3.1476884.2695131..37.24971??..?9????????????????????.?.?1?.?5??.9?..?.????7???");
}

MesslattenBrett AlsMesslatte(const Frage& frage) {
    MesslattenBrett brett;
    for (int z = 0; z < 81; ++z) {
        brett.variabel[z] = frage.variablen.enthaelt(z);
        brett.ziffer[z] = brett.variabel[z] ? 0 : frage.werte[z];
    }
    brett.wiederholungSperrt = frage.wiederholungSperrt;
    return brett;
}

// Is `zeuge` a completion of the question: a digit in every variable, none repeated in
// a unit, and no variable in a unit that a repeat blocks?
bool Vervollstaendigt(const Frage& frage, const Gitter& zeuge) {
    auto ziffer = [&](int z) { return frage.variablen.enthaelt(z) ? zeuge[z] : frage.werte[z]; };
    for (int z = frage.variablen.naechste(-1); z >= 0; z = frage.variablen.naechste(z)) {
        if (zeuge[z] < 1 || zeuge[z] > 9) return false;
        for (uint8_t n : kNachbarnDerZelle[z])
            if (ziffer(n) == zeuge[z]) return false;
        if (!frage.wiederholungSperrt) continue;
        for (uint8_t u : kEinheitenDerZelle[z]) {
            int anzahl[10] = {};
            for (uint8_t n : kZellenDerEinheit[u])
                if (!frage.variablen.enthaelt(n) && frage.werte[n] >= 1 && frage.werte[n] <= 9 &&
                    ++anzahl[frage.werte[n]] > 1)
                    return false;
        }
    }
    return true;
}

// A random question on a shuffled complete grid: variables, the grid's digits, holes,
// and stray digits that may repeat one.
Frage ZufallsFrage(std::mt19937& zufall) {
    const std::string gitter = Verwandeln(kErstesGitter, zufall);
    const int variablenAnteil = 20 + static_cast<int>(zufall() % 50);
    Frage frage;
    for (int z = 0; z < 81; ++z) {
        const int r = static_cast<int>(zufall() % 100);
        if (r < variablenAnteil)
            frage.variablen.setzen(z, true);
        else if (r < variablenAnteil + 6)
            frage.werte[z] = 0;
        else if (r < variablenAnteil + 9)
            frage.werte[z] = static_cast<int8_t>(1 + zufall() % 9);
        else
            frage.werte[z] = static_cast<int8_t>(gitter[z] - '0');
    }
    frage.wiederholungSperrt = zufall() % 2 == 0;
    return frage;
}

// Asks the guide, and the plain search, the question; false when the plain search
// could not decide it within its budget.
bool GleicheAntwort(Wegweiser& wegweiser, const Frage& frage, std::optional<Gitter>& loesung) {
    const MesslattenAntwort messlatte = MesslatteErste(AlsMesslatte(frage), 100'000);
    const bool antwort = wegweiser.Loesbar(frage);
    if (!messlatte.fertig) return false;
    EXPECT_EQ(antwort, messlatte.loesung.has_value());
    loesung = messlatte.loesung;
    return true;
}

// Whether digit d is free for cell z: no other cell of its units holds it (variables
// hold nothing), and, where a repeat blocks units, none of its units is blocked.
bool FreieZiffer(const Frage& frage, int z, int d) {
    for (uint8_t n : kNachbarnDerZelle[z])
        if (!frage.variablen.enthaelt(n) && frage.werte[n] == d) return false;
    if (!frage.wiederholungSperrt) return true;
    for (uint8_t u : kEinheitenDerZelle[z]) {
        int anzahl[10] = {};
        for (uint8_t n : kZellenDerEinheit[u])
            if (n != z && !frage.variablen.enthaelt(n) && frage.werte[n] >= 1 && frage.werte[n] <= 9 &&
                ++anzahl[frage.werte[n]] > 1)
                return false;
    }
    return true;
}

// Where the guide's memory says "no" for every free digit of held cell z, the plain
// search finds no completion with any of them either, nor once the first variable is
// held on a free digit as well. Returns how many questions it compared.
int FreieZiffernWieDieMesslatte(Wegweiser& wegweiser, const Frage& frage, int z) {
    bool jedeFreieZiffer = false;
    if (wegweiser.Erinnerte(frage, z, &jedeFreieZiffer) != false || !jedeFreieZiffer) return 0;
    int verglichen = 0;
    auto keine = [&](const Frage& andere, const std::string& was) {
        const MesslattenAntwort messlatte = MesslatteErste(AlsMesslatte(andere), 100'000);
        if (!messlatte.fertig) return;
        EXPECT_FALSE(messlatte.loesung.has_value()) << was;
        ++verglichen;
    };
    for (int d = 1; d <= 9; ++d) {
        if (d == frage.werte[z] || !FreieZiffer(frage, z, d)) continue;
        Frage andere = frage;
        andere.werte[z] = static_cast<int8_t>(d);
        keine(andere, "cell " + std::to_string(z) + " on " + std::to_string(d));
        const int v = andere.variablen.naechste(-1);
        for (int e = 1; v >= 0 && e <= 9; ++e)
            if (FreieZiffer(andere, v, e)) {
                andere.variablen.setzen(v, false);
                andere.gesetzt.setzen(v, true);
                andere.werte[v] = static_cast<int8_t>(e);
                keine(andere, "and cell " + std::to_string(v) + " on " + std::to_string(e));
                break;
            }
    }
    return verglichen;
}

// Questions as an engine puts them: a first one, then the same board with the first
// variables (now and then later ones) held, on the digits of a completion or on any
// digits, each next question holding more, but now and then after a step back that
// frees the cells held last. One guide answers all of a board's questions.
TEST(Wegweiser, AntwortetWieDieMesslatte) {
    std::mt19937 zufall(2024);
    int verglichen = 0, fragen = 0, freieZiffern = 0;
    for (int brett = 0; brett < 150; ++brett) {
        Fenster f;
        // Every other board with the smallest budget: the clause solver then searches
        // beside the free search on nearly every question, and either may decide it.
        Wegweiser wegweiser(f.form, false, brett % 2 ? Suchbudget{1, 1} : Suchbudget{});
        const Frage erste = ZufallsFrage(zufall);
        std::optional<Gitter> loesung;
        verglichen += GleicheAntwort(wegweiser, erste, loesung);
        ++fragen;
        Frage frage = erste;
        const bool treu = zufall() % 2 == 0;  // follow the completion where there is one
        for (int schritt = 0; schritt < 12 && !frage.variablen.leer(); ++schritt) {
            SCOPED_TRACE("board " + std::to_string(brett) + ", question " + std::to_string(schritt));
            if (zufall() % 4 == 0) {
                // A step back: the cells held last are variables again, to be held anew,
                // maybe on other digits.
                for (int zurueck = 1 + static_cast<int>(zufall() % 2); zurueck > 0 && !frage.gesetzt.leer();
                     --zurueck) {
                    int letzte = frage.gesetzt.naechste(-1);
                    while (frage.gesetzt.naechste(letzte) >= 0) letzte = frage.gesetzt.naechste(letzte);
                    frage.gesetzt.setzen(letzte, false);
                    frage.variablen.setzen(letzte, true);
                    frage.werte[letzte] = 0;
                }
            }
            const int halten = 1 + static_cast<int>(zufall() % 4);
            for (int k = 0; k < halten && !frage.variablen.leer(); ++k) {
                // The first variable, as the engines hold them; now and then a later one.
                int z = frage.variablen.naechste(-1);
                for (int weiter = zufall() % 4 == 0 ? static_cast<int>(zufall() % 6) : 0; weiter > 0;
                     --weiter)
                    if (frage.variablen.naechste(z) >= 0) z = frage.variablen.naechste(z);
                frage.variablen.setzen(z, false);
                frage.gesetzt.setzen(z, true);
                frage.werte[z] = static_cast<int8_t>(treu && loesung ? (*loesung)[z] : 1 + zufall() % 9);
            }
            std::optional<Gitter> naechste;
            verglichen += GleicheAntwort(wegweiser, frage, naechste);
            ++fragen;
            if (naechste) loesung = naechste;
            // The cell held last, as the engines ask, and any other held cell.
            int zuletzt = frage.gesetzt.naechste(-1);
            while (zuletzt >= 0 && frage.gesetzt.naechste(zuletzt) >= 0)
                zuletzt = frage.gesetzt.naechste(zuletzt);
            for (int z = frage.gesetzt.naechste(-1); z >= 0; z = frage.gesetzt.naechste(z))
                if (z == zuletzt || zufall() % 8 == 0)
                    freieZiffern += FreieZiffernWieDieMesslatte(wegweiser, frage, z);
        }
    }
    EXPECT_GT(verglichen, fragen * 9 / 10);
    EXPECT_GT(freieZiffern, 20);
}

// A question given as three lines of 81 characters: each cell's digit (0 for none),
// whether it is a variable, whether the engine placed it on its way (1).
Frage AusZeilen(const char* werte, const char* variablen, const char* gesetzt) {
    Frage frage;
    for (int z = 0; z < 81; ++z) {
        frage.werte[z] = static_cast<int8_t>(werte[z] - '0');
        frage.variablen.setzen(z, variablen[z] == '1');
        frage.gesetzt.setzen(z, gesetzt[z] == '1');
    }
    return frage;
}

bool KeineVervollstaendigung(const Frage& frage) {
    Gitter zeuge{};
    return Klauselloeser(AufgabeBauen(frage.werte, frage.variablen, frage.wiederholungSperrt))
               .Loesen(Zellmenge{}, frage.werte, 1, zeuge, nullptr, [] {}) == 0;
}

// Two questions "Ausschluß" puts on a board from a hunt for slow boards, the clause
// solver deciding alone. The first is refuted below the root, by a proof that needs one
// of its held cells; the second, after steps back and forth, still holds that cell on
// its digit, and is answered from memory: "no", for any free digit of its last held
// cell. A fresh clause solver agrees on every one of these questions.
TEST(Wegweiser, WiderlegungBeantwortetSpaetereFragen) {
    const Frage erste =
        AusZeilen("230104058419580600080020000000030024000210000000300060000000000001000230000000000",
                  "000000000000000011101101111111101100101001101111000101111111111110001001111111111",
                  "110101011100110000000000000000000000000000000000000000000000000000000000000000000");
    const Frage zweite =
        AusZeilen("230104058419700600080020000000030024000210000000300060000000000001000230000000000",
                  "000000000000010011101101111111101100101001101111000101111111111110001001111111111",
                  "110101011100100000000000000000000000000000000000000000000000000000000000000000000");
    Fenster f;
    Wegweiser wegweiser(f.form, false, Suchbudget{0, 0, true});
    EXPECT_FALSE(wegweiser.Loesbar(erste));
    EXPECT_TRUE(KeineVervollstaendigung(erste));
    EXPECT_EQ(wegweiser.Widerlegt(), 0);
    int zuletzt = zweite.gesetzt.naechste(-1);
    while (zweite.gesetzt.naechste(zuletzt) >= 0) zuletzt = zweite.gesetzt.naechste(zuletzt);
    bool jedeFreieZiffer = false;
    EXPECT_EQ(wegweiser.Erinnerte(zweite, zuletzt, &jedeFreieZiffer), std::optional<bool>(false));
    EXPECT_EQ(wegweiser.Widerlegt(), 1);
    EXPECT_TRUE(jedeFreieZiffer);
    int verglichen = 0;
    for (int d = 1; d <= 9; ++d) {
        Frage andere = zweite;
        andere.werte[zuletzt] = static_cast<int8_t>(d);
        if (!FreieZiffer(andere, zuletzt, d)) continue;
        EXPECT_TRUE(KeineVervollstaendigung(andere)) << "cell " << zuletzt << " on " << d;
        ++verglichen;
    }
    EXPECT_GT(verglichen, 1);
    // With any held cell on another free digit, a "no" from memory is right too.
    int nein = 0;
    for (int z = zweite.gesetzt.naechste(-1); z >= 0; z = zweite.gesetzt.naechste(z))
        for (int d = 1; d <= 9; ++d) {
            Frage andere = zweite;
            andere.werte[z] = static_cast<int8_t>(d);
            if (d == zweite.werte[z] || !FreieZiffer(andere, z, d) || wegweiser.Erinnerte(andere) != false)
                continue;
            EXPECT_TRUE(KeineVervollstaendigung(andere)) << "cell " << z << " on " << d;
            ++nein;
        }
    // And with just one cell of the root held, on any free digit.
    const Zellmenge wurzel = erste.variablen | erste.gesetzt;
    int ja = 0;
    for (int z = erste.gesetzt.naechste(-1); z >= 0; z = erste.gesetzt.naechste(z))
        for (int d = 1; d <= 9; ++d) {
            Frage einzeln = erste;
            einzeln.variablen = wurzel;
            einzeln.variablen.setzen(z, false);
            einzeln.gesetzt = Zellmenge{};
            einzeln.gesetzt.setzen(z, true);
            einzeln.werte[z] = static_cast<int8_t>(d);
            if (!FreieZiffer(einzeln, z, d)) continue;
            const bool keine = KeineVervollstaendigung(einzeln);
            ja += !keine;
            bool jede = false;
            if (wegweiser.Erinnerte(einzeln, z, &jede) != false) continue;
            EXPECT_TRUE(keine) << "only cell " << z << " on " << d;
            for (int e = 1; jede && e <= 9; ++e) {
                Frage andere = einzeln;
                andere.werte[z] = static_cast<int8_t>(e);
                if (FreieZiffer(andere, z, e)) {
                    EXPECT_TRUE(KeineVervollstaendigung(andere)) << z << " on " << e;
                }
            }
        }
    EXPECT_GT(nein, 0);
    EXPECT_GT(ja, 0);  // some of them can be completed, so a wrong "no" would show
}

// What node limits check does not depend on the race: on questions past the free
// search's budget, its own nodes are the same whether the clause solver races it or
// decides alone, and the nodes raced are counted apart. Two questions "Ausschluß" puts
// on a board from a hunt for slow boards: the root of the run, and one below it.
TEST(Wegweiser, EigeneKnotenUnabhaengigVomRennen) {
    const Frage unten =
        AusZeilen("230104058419580600080020000000030024000210000000300060000000000001000230000000000",
                  "000000000000000011101101111111101100101001101111000101111111111110001001111111111",
                  "110101011100110000000000000000000000000000000000000000000000000000000000000000000");
    Frage wurzel = unten;
    wurzel.variablen = unten.variablen | unten.gesetzt;
    wurzel.gesetzt = Zellmenge{};
    const Suchbudget budget{};
    for (const Frage& frage : {wurzel, unten}) {
        SCOPED_TRACE(frage.gesetzt.leer() ? "root" : "below the root");
        Fenster f, g;
        Wegweiser rennen(f.form, false, budget);
        Wegweiser allein(g.form, false, Suchbudget{budget.knoten, budget.knotenNachKlauseln, true});
        const long vorher = Wegweiser::FaedenGestartet();
        EXPECT_EQ(rennen.Loesbar(frage), allein.Loesbar(frage));
        EXPECT_GE(Wegweiser::FaedenGestartet() - vorher, 2);
        EXPECT_EQ(rennen.Knoten(), allein.Knoten());
        EXPECT_EQ(allein.Rennknoten(), 0);
    }
}

// The clause solver finds as many completions (up to two) as the free search, and
// each is one; on the deleted-given board it refutes what the free search needs
// hundreds of thousands of nodes for.
TEST(Wegweiser, KlauselnWieDieFreieSuche) {
    std::mt19937 zufall(99);
    auto stille = [] {};
    for (int brett = 0; brett < 300; ++brett) {
        const Frage frage = ZufallsFrage(zufall);
        SCOPED_TRACE("board " + std::to_string(brett));
        const Aufgabe aufgabe = AufgabeBauen(frage.werte, frage.variablen, frage.wiederholungSperrt);
        Gitter erste{}, zweite{}, klausel1{}, klausel2{};
        int frei = 0;
        if (std::optional<Suchstand> anfang = Suchstand::Anfang(aufgabe)) {
            Knotenzaehler zaehler;
            frei = LoesungenSuchen(*anfang, 2, erste, &zweite, zaehler);
        }
        const int klauseln =
            Klauselloeser(aufgabe).Loesen(Zellmenge{}, frage.werte, 2, klausel1, &klausel2, stille);
        EXPECT_EQ(klauseln, frei);
        if (klauseln >= 1) {
            EXPECT_TRUE(Vervollstaendigt(frage, klausel1));
        }
        if (klauseln == 2) {
            EXPECT_TRUE(Vervollstaendigt(frage, klausel2));
            EXPECT_NE(klausel1, klausel2);
        }
    }

    const Frage loch = LochFrage();
    Gitter zeuge{};
    EXPECT_EQ(Klauselloeser(AufgabeBauen(loch.werte, loch.variablen, false))
                  .Loesen(Zellmenge{}, loch.werte, 1, zeuge, nullptr, stille),
              0);
}

// The clause solver keeps quiet: CaDiCaL reports on stdout unless told not to, and that
// is the terminal of whoever started the program. On this board (one of the random
// questions above, with repeated held digits) it finds a clause falsified as it is added,
// which it reports.
TEST(Wegweiser, KlauselnSchweigen) {
    const Frage frage =
        FrageAus("4??.5??????56.???3.?1384?.?6?9??3??83?4????9?????96?4?2.??3?1???59?8??74??6.7??35");
    const Aufgabe aufgabe = AufgabeBauen(frage.werte, frage.variablen, false);
    Gitter zeuge{};
    ::testing::internal::CaptureStdout();
    const int gefunden = Klauselloeser(aufgabe).Loesen(Zellmenge{}, frage.werte, 1, zeuge, nullptr, [] {});
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(gefunden, 0);
}

// A clause solver told to stop says it decided nothing, and a later call goes on from
// there to the answer. The hard question is far from decided at the first poll.
TEST(Wegweiser, KlauselnAngehalten) {
    const Frage frage = HarteFrage();
    auto stille = [] {};
    Klauselloeser klauseln(AufgabeBauen(frage.werte, frage.variablen, false));
    Gitter zeuge{};
    bool offen = false;
    EXPECT_EQ(klauseln.Loesen(
                  Zellmenge{}, frage.werte, 1, zeuge, nullptr, stille, [] { return true; }, &offen),
              0);
    EXPECT_TRUE(offen);
    offen = false;
    EXPECT_EQ(klauseln.Loesen(Zellmenge{}, frage.werte, 1, zeuge, nullptr, stille, {}, &offen), 0);
    EXPECT_FALSE(offen);
}

// One clause solver asked many times, with variables held on digits: as many
// completions as the free search finds on the board narrowed the same way.
TEST(Wegweiser, KlauselnMitAnnahmenWieDieFreieSuche) {
    std::mt19937 zufall(7);
    int kerne = 0;
    auto stille = [] {};
    for (int brett = 0; brett < 200; ++brett) {
        const Frage frage = ZufallsFrage(zufall);
        const Aufgabe aufgabe = AufgabeBauen(frage.werte, frage.variablen, frage.wiederholungSperrt);
        Klauselloeser klauseln(aufgabe);
        Gitter vollstaendig{};  // a completion, when there is one: odd calls hold cells on its digits
        const bool loesbar = klauseln.Loesen(Zellmenge{}, frage.werte, 1, vollstaendig, nullptr, stille) == 1;
        for (int anfrage = 0; anfrage < 6; ++anfrage) {
            SCOPED_TRACE("board " + std::to_string(brett) + ", call " + std::to_string(anfrage));
            Zellmenge fest;
            Gitter werte = frage.werte;
            for (int z = frage.variablen.naechste(-1); z >= 0; z = frage.variablen.naechste(z))
                if (zufall() % 4 == 0) {
                    fest.setzen(z, true);
                    werte[z] =
                        loesbar && anfrage % 2 ? vollstaendig[z] : static_cast<int8_t>(1 + zufall() % 9);
                }
            int frei = 0;
            Gitter erste{}, zweite{};
            std::optional<Suchstand> stand = Suchstand::Anfang(aufgabe);
            for (int z = fest.naechste(-1); z >= 0 && stand; z = fest.naechste(z)) {
                const bool offen = stand->maske[z] != 0;
                if (offen ? !(stand->maske[z] & (1u << (werte[z] - 1))) || !Festlegen(*stand, z, werte[z])
                          : stand->ziffer[z] != werte[z])
                    stand.reset();
            }
            if (stand) {
                Knotenzaehler zaehler;
                frei = LoesungenSuchen(*stand, 2, erste, &zweite, zaehler);
            }
            Gitter klausel1{}, klausel2{};
            EXPECT_EQ(klauseln.Loesen(fest, werte, 2, klausel1, &klausel2, stille), frei);
            // Held on candidates: where there is no completion, the cells the proof needed,
            // held alone, leave none either.
            Gitter kandidaten = werte;
            for (int z = fest.naechste(-1); z >= 0; z = fest.naechste(z)) {
                std::vector<int> ziffern;
                for (int d = 1; d <= 9; ++d)
                    if (aufgabe.maske[z] & ZiffernBit(d)) ziffern.push_back(d);
                if (!ziffern.empty()) kandidaten[z] = static_cast<int8_t>(ziffern[zufall() % ziffern.size()]);
            }
            Zellmenge kern;
            if (klauseln.Loesen(fest, kandidaten, 1, klausel1, nullptr, stille, {}, nullptr, &kern) == 0) {
                EXPECT_TRUE((kern & ~fest).leer());
                EXPECT_EQ(klauseln.Loesen(kern, kandidaten, 1, klausel1, nullptr, stille), 0);
                kerne += kern.anzahl() > 1;
            }
        }
    }
    EXPECT_GT(kerne, 50);  // proofs that needed more than one held cell
}

// A question cut short is answered "yes", which lets the engine take its step: on
// "Abbrechen", on a changed cell text, and for the trial solver on its checked box.
TEST(Wegweiser, UnterbrocheneFrageHeisstJa) {
    const Frage frage = HarteFrage();
    struct Fall {
        const char* name;
        bool pruefenHaelt;
        std::function<void(frmSudoku&)> ereignis;
        bool unterbrochen;
    };
    const Fall faelle[] = {
        {"nothing happens", false, [](frmSudoku&) {}, false},
        {"Abbrechen", false, [](frmSudoku& form) { form.Abbruch = -1; }, true},
        {"a cell text changes", false, [](frmSudoku& form) { form.EinTextSetzen(0, "4"); }, true},
        {"box checked, search solver", false, [](frmSudoku& form) { form.chkPruefenSetzen(1); }, false},
        {"box checked, trial solver", true, [](frmSudoku& form) { form.chkPruefenSetzen(1); }, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Fenster f;
        f.plattform.beiEreignissen = [&](long) { fall.ereignis(f.form); };
        Wegweiser wegweiser(f.form, fall.pruefenHaelt);
        EXPECT_EQ(wegweiser.Loesbar(frage), fall.unterbrochen);
        EXPECT_GT(f.plattform.ereignisAufrufe, 0);
    }
}

// A remembered single completion answers "no" to a question whose held cells differ
// from it only where the memory's proof holds. Here many cells are held on the
// completion, and one more takes the digit of a held cell in one of its units: that
// repeat lies among held cells, where it blocks no variable, so the question may well
// have a completion although it differs from the remembered one.
TEST(Wegweiser, GehalteneWiederholungGegenDieEinzigeVervollstaendigung) {
    std::mt19937 zufall(5);
    int verglichen = 0, loesbar = 0;
    const std::vector<Puzzle> satz = PuzzlesatzLesen("general");
    for (int nummer = 0; nummer < 300; ++nummer) {
        const std::string& vorgaben = satz[nummer].vorgaben;
        Frage wurzel;
        for (int z = 0; z < 81; ++z) {
            const char c = vorgaben[z];
            if (c >= '1' && c <= '9')
                wurzel.werte[z] = static_cast<int8_t>(c - '0');
            else
                wurzel.variablen.setzen(z, true);
        }
        Fenster f;
        Wegweiser wegweiser(f.form, false);
        std::optional<Gitter> einzige;
        if (!GleicheAntwort(wegweiser, wurzel, einzige) || !einzige) continue;
        // Every free cell held on the completion with a chance of one in two, then one
        // more free cell on the digit of a held cell in one of its units.
        Frage frage = wurzel;
        for (int z = wurzel.variablen.naechste(-1); z >= 0; z = wurzel.variablen.naechste(z))
            if (zufall() % 2) {
                frage.variablen.setzen(z, false);
                frage.gesetzt.setzen(z, true);
                frage.werte[z] = (*einzige)[z];
            }
        bool gehalten = false;
        for (int z = frage.variablen.naechste(-1); z >= 0 && !gehalten; z = frage.variablen.naechste(z))
            for (uint8_t n : kNachbarnDerZelle[z])
                if (frage.gesetzt.enthaelt(n) && zufall() % 3 == 0) {
                    frage.variablen.setzen(z, false);
                    frage.gesetzt.setzen(z, true);
                    frage.werte[z] = frage.werte[n];
                    gehalten = true;
                    break;
                }
        SCOPED_TRACE(vorgaben);
        std::optional<Gitter> loesung;
        verglichen += GleicheAntwort(wegweiser, frage, loesung);
        loesbar += loesung.has_value();
    }
    EXPECT_GT(verglichen, 100);
    EXPECT_GT(loesbar, 10);
}

// The first completion in index order decides a question that holds a smaller digit
// only where no variable comes before that digit: on the empty board, whose first
// completion has 8 in cell 80, a 1 held there with every other cell free can be completed.
TEST(Wegweiser, ErsteVervollstaendigungEntscheidetNurHinterDenVariablen) {
    Fenster f;
    Wegweiser wegweiser(f.form, false);
    Frage leer;
    leer.variablen = ~Zellmenge{};
    std::optional<Gitter> erste;
    ASSERT_TRUE(GleicheAntwort(wegweiser, leer, erste));
    ASSERT_TRUE(erste);
    ASSERT_GT((*erste)[80], 1);
    for (int zelle : {80, 0}) {
        SCOPED_TRACE("cell " + std::to_string(zelle));
        Frage frage = leer;
        frage.variablen.setzen(zelle, false);
        frage.gesetzt.setzen(zelle, true);
        frage.werte[zelle] = 1;
        std::optional<Gitter> loesung;
        ASSERT_TRUE(GleicheAntwort(wegweiser, frage, loesung));
    }
}

}  // namespace

// The question "Ausschluß" puts first on a puzzle: its first free cell held on its
// first candidate, every later free cell a variable.
Frage ErsteFrage(const std::string& puzzle) {
    Frage frage;
    for (int z = 0; z < 81; ++z) {
        if (puzzle[z] >= '1' && puzzle[z] <= '9')
            frage.werte[z] = static_cast<int8_t>(puzzle[z] - '0');
        else
            frage.variablen.setzen(z, true);
    }
    const int erste = frage.variablen.naechste(-1);
    uint16_t vorhanden = 0;
    for (uint8_t n : kNachbarnDerZelle[erste]) vorhanden |= static_cast<uint16_t>(1u << frage.werte[n]);
    int8_t d = 1;
    while (vorhanden & (1u << d)) ++d;
    frage.werte[erste] = d;
    frage.variablen.setzen(erste, false);
    frage.gesetzt.setzen(erste, true);
    return frage;
}

// Before a step is written, the guide's memory may be asked alone, which must process no
// events. A new root that propagation refutes, as on the puzzles without completion, is
// answered there already; one it leaves open is left to the search. The hard puzzles
// have one solution each, so the question has a completion just where it agrees.
TEST(Wegweiser, WurzelOhneVervollstaendigungOhneSuche) {
    std::vector<Puzzle> puzzles = PuzzlesatzLesen("unsolvable");
    puzzles.erase(puzzles.begin());  // cell 0 has no candidate: no question is put
    for (const Puzzle& p : PuzzlesatzLesen("hard")) puzzles.push_back(p);
    for (const Puzzle& p : puzzles) {
        SCOPED_TRACE(p.vorgaben);
        const Frage frage = ErsteFrage(p.vorgaben);
        const int gehalten = frage.gesetzt.naechste(-1);
        Fenster f;
        Wegweiser wegweiser(f.form, false);
        const std::optional<bool> erinnert = wegweiser.Erinnerte(frage, gehalten);
        EXPECT_EQ(f.plattform.ereignisAufrufe, 0);
        EXPECT_EQ(wegweiser.Knoten(), 0);
        if (!p.loesung) {
            EXPECT_EQ(erinnert, std::optional<bool>(false));
            continue;
        }
        ASSERT_EQ(p.loesungen, "1");
        const bool loesbar = (*p.loesung)[gehalten] - '0' == frage.werte[gehalten];
        if (erinnert) {
            EXPECT_EQ(*erinnert, loesbar);
        }
        EXPECT_EQ(wegweiser.Loesbar(frage), loesbar);
    }
}

// A root without completion answers "no" for a held cell whose digit fits, and then,
// after a step back, must not answer so for the same cell on a digit that repeats a
// held one: cells 0 and 1 both can take only 5, so holding 0 on 5 leaves none, while
// holding it on 9 (already in its column and block) frees 5 for cell 1.
TEST(Wegweiser, ZurueckAufEineWiederholteZifferNachDerLeerenWurzel) {
    Frage frage;
    const int reihe[] = {0, 0, 1, 2, 3, 4, 6, 7, 8};
    for (int z = 2; z < 9; ++z) frage.werte[z] = static_cast<int8_t>(reihe[z]);
    frage.werte[9] = 9;
    frage.variablen.setzen(1, true);
    frage.variablen.setzen(40, true);
    frage.gesetzt.setzen(0, true);
    Fenster f;
    Wegweiser wegweiser(f.form, false);
    frage.werte[0] = 5;
    EXPECT_FALSE(wegweiser.Loesbar(frage));
    frage.werte[0] = 9;
    EXPECT_TRUE(wegweiser.Loesbar(frage));
    frage.werte[0] = 5;
    EXPECT_FALSE(wegweiser.Loesbar(frage));
}
