// SPDX-License-Identifier: GPL-3.0-or-later
// The event table: which procedure each button's click runs. The change of a
// left cell and the click of chkPruefen are the model's own reactions.
#include "Ereignistabelle.h"

#include "Ausschlussverfahren.h"
#include "Brettbefehle.h"
#include "Generator.h"
#include "HtmlAusgabe.h"
#include "Kandidatenlisten.h"
#include "Probieren.h"
#include "Puzzledatei.h"
#include "frmSudoku.h"

void EreignistabelleVerdrahten(frmSudoku& form) {
    form.ReaktionSetzen(Knopf::cmdEinAus, cmdEinAus_Click);
    form.ReaktionSetzen(Knopf::cmdAusEin, cmdAusEin_Click);
    form.ReaktionSetzen(Knopf::cmdTestdaten, cmdTestdaten_Click);
    form.ReaktionSetzen(Knopf::cmdLeer, cmdLeer_Click);
    form.ReaktionSetzen(Knopf::Command1, Command1_Click);
    form.ReaktionSetzen(Knopf::cmdErstellen, cmdErstellen_Click);
    form.ReaktionSetzen(Knopf::Command2, Command2_Click);
    form.ReaktionSetzen(Knopf::Command6, Command6_Click);
    form.ReaktionSetzen(Knopf::cmdAbbruch, cmdAbbruch_Click);
    form.ReaktionSetzen(Knopf::Command3, Command3_Click);
    form.ReaktionSetzen(Knopf::cmdSpeichern, cmdSpeichern_Click);
    form.ReaktionSetzen(Knopf::cmdLaden, cmdLaden_Click);
    form.ReaktionSetzen(Knopf::cmdAusgabe, cmdAusgabe_Click);
}
