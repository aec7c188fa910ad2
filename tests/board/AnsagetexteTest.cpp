// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences a screen reader hears: lights that changed, board commands, removed
// entries, and how one announcement gathers what happened since the last.
#include <gtest/gtest.h>

#include "Ansagetexte.h"
#include "Brett.h"
#include "Farben.h"

namespace {

// A picture of the lights: all `grund`, with the listed lights (0..26) in `farbe`.
Ampelbild Bild(uint32_t grund, std::initializer_list<std::pair<int, uint32_t>> anders = {}) {
    Ampelbild bild;
    bild.fill(grund);
    for (auto [n, farbe] : anders) bild[n] = farbe;
    return bild;
}
constexpr int Z(int n) { return n - 1; }       // row n (1..9)
constexpr int S(int n) { return 9 + n - 1; }   // column n
constexpr int B(int n) { return 18 + n - 1; }  // block n

struct AmpelFall {
    const char* name;
    Ampelbild vorher, nachher;
    const char* satz;
};
// What GoogleTest prints for a case (listing, failures): its name and sentence, not the pictures' bytes.
void PrintTo(const AmpelFall& f, std::ostream* aus) { *aus << f.name << ": \"" << f.satz << "\""; }

class AmpelAenderungen : public ::testing::TestWithParam<AmpelFall> {};

TEST_P(AmpelAenderungen, SagtWelcheEinheitenWieStehen) {
    EXPECT_EQ(AmpelAenderung(GetParam().vorher, GetParam().nachher), GetParam().satz);
}

INSTANTIATE_TEST_SUITE_P(
    Ampeln, AmpelAenderungen,
    ::testing::Values(
        AmpelFall{"nichts", Bild(kGelb), Bild(kGelb), ""},
        AmpelFall{"ersteZiffer", Bild(kGruen), Bild(kGelb), "Alle Zeilen, Spalten und Blöcke unvollständig"},
        AmpelFall{"doppelteZiffer", Bild(kGelb), Bild(kGelb, {{Z(1), kRot}, {B(1), kRot}}),
                  "Zeile 1 und Block 1: doppelte Ziffer"},
        AmpelFall{"volleZeile", Bild(kGelb), Bild(kGelb, {{Z(4), kGruen}}), "Zeile 4 vollständig"},
        AmpelFall{"wiederUnvollstaendig", Bild(kGelb, {{Z(4), kGruen}, {S(2), kRot}}), Bild(kGelb),
                  "Zeile 4 und Spalte 2 unvollständig"},
        AmpelFall{"zweiZustaende", Bild(kGelb, {{S(3), kRot}}), Bild(kGelb, {{Z(1), kRot}, {S(2), kGruen}}),
                  "Zeile 1: doppelte Ziffer; Spalte 2 vollständig; Spalte 3 unvollständig"},
        AmpelFall{"dreiDerselbenArt", Bild(kGelb),
                  Bild(kGelb, {{Z(1), kGruen}, {Z(4), kGruen}, {Z(7), kGruen}}),
                  "Zeilen 1, 4 und 7 vollständig"},
        AmpelFall{"zweiDerselbenArtUndEineAndere", Bild(kGruen),
                  Bild(kGruen, {{Z(1), kGelb}, {Z(4), kGelb}, {B(1), kGelb}}),
                  "Zeilen 1 und 4 sowie Block 1 unvollständig"},
        AmpelFall{
            "vieleGezaehlt", Bild(kGelb),
            Bild(kGelb, {{S(1), kGruen}, {S(3), kGruen}, {S(5), kGruen}, {S(7), kGruen}, {B(2), kGruen}}),
            "4 Spalten und Block 2 vollständig"},
        AmpelFall{"alleZeilen", Bild(kGelb, {{B(5), kRot}}),
                  Bild(kGruen, {{S(1), kGelb},
                                {S(2), kGelb},
                                {S(3), kGelb},
                                {S(4), kGelb},
                                {S(5), kGelb},
                                {S(6), kGelb},
                                {S(7), kGelb},
                                {S(8), kGelb},
                                {S(9), kGelb}}),
                  "Alle Zeilen und alle Blöcke vollständig"},
        AmpelFall{"nurWasSichAendert", Bild(kRot, {{Z(2), kGelb}}), Bild(kRot, {{Z(3), kGelb}}),
                  "Zeile 2: doppelte Ziffer; Zeile 3 unvollständig"}),
    [](const ::testing::TestParamInfo<AmpelFall>& info) { return std::string(info.param.name); });

TEST(Befehlsmeldung, NenntGitterUndVorgaben) {
    Fenster f;
    EXPECT_EQ(Befehlsmeldung(Knopf::cmdEinAus, f.form, true), "Ins rechte Gitter kopiert, keine Vorgaben");
    f.form.EinFarbeSetzen(40, kGegeben);
    EXPECT_EQ(Befehlsmeldung(Knopf::cmdAusEin, f.form, true), "Ins linke Gitter kopiert, 1 Vorgabe");
    for (int i = 0; i < 21; ++i) f.form.EinFarbeSetzen(i, kGegeben);
    EXPECT_EQ(Befehlsmeldung(Knopf::cmdTestdaten, f.form, true), "Testrätsel geladen, 22 Vorgaben");
    EXPECT_EQ(Befehlsmeldung(Knopf::cmdErstellen, f.form, true), "Neues Rätsel, 22 Vorgaben");
    EXPECT_EQ(Befehlsmeldung(Knopf::cmdLaden, f.form, true), "22 Vorgaben");
    EXPECT_EQ(Befehlsmeldung(Knopf::cmdLeer, f.form, true), "Beide Gitter geleert");
    EXPECT_EQ(Befehlsmeldung(Knopf::Command1, f.form, false), "Ins rechte Gitter gespiegelt");
}

TEST(Befehlsmeldung, SchweigtWoDieStatuszeileSprichtOderNichtsGeschah) {
    Fenster f;
    EXPECT_EQ(Befehlsmeldung(Knopf::cmdLaden, f.form, false), "");  // the dialog was cancelled
    for (Knopf k : {Knopf::Command2, Knopf::Command6, Knopf::cmdAbbruch, Knopf::cmdSpeichern,
                    Knopf::cmdAusgabe, Knopf::Command3})
        EXPECT_EQ(Befehlsmeldung(k, f.form, true), "") << static_cast<int>(k);
    f.form.Abbruch = -1;  // a creation whose search was cancelled
    EXPECT_EQ(Befehlsmeldung(Knopf::cmdErstellen, f.form, true), "Erstellen abgebrochen");
}

TEST(PruefenMeldung, SagtNurEineAenderung) {
    EXPECT_EQ(PruefenMeldung(0, 1), "Direkter Eingabetest wieder an");
    EXPECT_EQ(PruefenMeldung(1, 0), "Direkter Eingabetest aus");
    EXPECT_EQ(PruefenMeldung(1, 1), "");
    EXPECT_EQ(PruefenMeldung(0, 0), "");
}

TEST(EntferntMeldung, NenntWasGetipptWurde) {
    EXPECT_EQ(EntferntMeldung("12"), "12 entfernt, größer als 9");
    EXPECT_EQ(EntferntMeldung("9.2"), "9.2 entfernt, größer als 9");
}

// A solver clears the status line and writes it again: the same text as before is still news.
TEST(Ansagebuch, SagtDieStatuszeileWennSieGeschriebenWurde) {
    Fenster f;
    f.form.lblZeitSetzen("Lösung nach: 00:00:00");
    Ansagebuch buch;
    buch.Oeffnen(f.form);
    f.form.lblZeitSetzen("");
    f.form.lblZeitSetzen("Lösung nach: 00:00:00");
    EXPECT_EQ(buch.Schliessen(f.form), "Lösung nach: 00:00:00");

    buch.Oeffnen(f.form);  // untouched, it says nothing
    EXPECT_EQ(buch.Schliessen(f.form), "");
    buch.Oeffnen(f.form);  // cleared, as the generator leaves it: nothing to say either
    f.form.lblZeitSetzen("");
    EXPECT_EQ(buch.Schliessen(f.form), "");
}

TEST(Ansagebuch, ReihtSaetzeStatuszeileUndAmpelnAneinander) {
    Fenster f;
    Ansagebuch buch;
    EXPECT_FALSE(buch.Offen());
    buch.Oeffnen(f.form);
    EXPECT_TRUE(buch.Offen());
    buch.Nachtragen("Direkter Eingabetest aus");  // said after the status line, though noted first
    buch.Vermerken("Testrätsel geladen, 21 Vorgaben");
    buch.Vermerken("");
    buch.Nachtragen("");
    f.form.EinTextSetzen(0, "5");  // the first check: all 27 lights from green to yellow
    f.form.lblZeitSetzen("Lösung abgebrochen");
    EXPECT_EQ(buch.Schliessen(f.form),
              "Testrätsel geladen, 21 Vorgaben. Lösung abgebrochen. Direkter Eingabetest aus. Alle Zeilen, "
              "Spalten und Blöcke unvollständig");
    buch.Oeffnen(f.form);  // what was said is not said again
    EXPECT_EQ(buch.Schliessen(f.form), "");
    EXPECT_FALSE(buch.Offen());
    EXPECT_EQ(buch.Schliessen(f.form), "");  // closed: nothing more
}

// Quick keystrokes fall into one announcement, measured from before the first of them:
// a digit typed and deleted again leaves nothing to say.
TEST(Ansagebuch, MisstVomErstenOeffnenAn) {
    Fenster f;
    f.form.EinTextSetzen(0, "5");
    Ansagebuch buch;
    buch.Oeffnen(f.form);
    f.form.EinTextSetzen(1, "5");
    buch.Oeffnen(f.form);  // the next keystroke while the book is open
    f.form.EinTextSetzen(1, "");
    EXPECT_EQ(buch.Schliessen(f.form), "");

    buch.Oeffnen(f.form);
    f.form.EinTextSetzen(1, "5");
    buch.Oeffnen(f.form);
    f.form.EinTextSetzen(2, "3");
    EXPECT_EQ(buch.Schliessen(f.form), "Zeile 1 und Block 1: doppelte Ziffer");
}

}  // namespace
