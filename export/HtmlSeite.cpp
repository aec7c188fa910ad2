// SPDX-License-Identifier: GPL-3.0-or-later
// The page, line by line in document order. Every line goes through Zeile(), which
// appends CR LF; the label is the only text not in ASCII and is converted here.
#include "HtmlSeite.h"

#include <string_view>

#include "TextEncoding.h"
#include "Zelloperationen.h"
#include "Zellwert.h"
#include "frmSudoku.h"

namespace {

constexpr std::string_view kKopf[] = {
    "<html>",
    "<head>",
    "<title>Kalvorns Sudoku</title>",
    "<style type=\"text/css\">",
    "h1 { font-size:16px; font-family:Verdana,Sans-Serif; }",
    "th { font-size:16px; font-family:Verdana,Sans-Serif; background-color:#FF8040; }",
    "td { font-size:16px; font-family:Verdana,Sans-Serif; background-color:#FFFF80; width:30px; "
    "height:30px; text-align:center; vertical-align:middle; }",
    "p { font-size:10px; font-family:Verdana,Sans-Serif;}",
    "a { font-size:10px; font-family:Verdana,Sans-Serif;}",
    "a:link { text-decoration:none; color:#FF4500 }",
    "a:visited { text-decoration:none; color:#FF4500 }",
    "</style>",
    "</head>",
    "<body>",
    "<h1>Kalvorns Sudokul&ouml;ser</h1>",
    "<table border=1>",
};

void Zeile(std::string& seite, std::string_view text) {
    seite += text;
    seite += "\r\n";
}

// Every line of the table needs both values; reading them has no side effect.
std::string ZellinhaltLesen(const frmSudoku& form, int16_t reihe, int16_t spalte) {
    int16_t a = ZelleLesenAus(form, reihe, spalte);
    int16_t e = ZelleLesenEin(form, reihe, spalte);
    return Zellinhalt(a, e);
}

}  // namespace

std::string Zellinhalt(int16_t a, int16_t e) {
    if (a >= 1) return "<b>" + ZahlDrucken(e) + "</b>";
    if (e >= 1) return ZahlDrucken(e);
    return "&#160;";
}

std::string HtmlSeite(const frmSudoku& form) {
    std::string seite;
    seite.reserve(8192);
    for (std::string_view text : kKopf) Zeile(seite, text);
    for (int16_t reihe = 1; reihe <= 9; ++reihe) {
        Zeile(seite, "<tr>");
        for (int16_t spalte = 1; spalte <= 9; ++spalte) {
            Zeile(seite, "<td>");
            Zeile(seite, ZellinhaltLesen(form, reihe, spalte));
            Zeile(seite, "</td>");
        }
        Zeile(seite, "</tr>");
    }
    Zeile(seite, "</table>");
    Zeile(seite, "<p>" + Utf8ToWindows1252(form.lblZeit()) + "</p>");
    Zeile(seite, "</body>");
    Zeile(seite, "</html>");
    return seite;
}
