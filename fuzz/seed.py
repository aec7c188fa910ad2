#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a seed for fuzz_loeser or fuzz_fenster from a board given as two grid lines
# (81 characters each, '.' or a digit): the right grid and the left grid, as the hunt
# for slow boards prints them (bench/gejagte_bretter.txt).
#
#   fuzz/seed.py loeser  RIGHT LEFT ausschluss|probieren [spaeter] > fuzz/corpus/loeser/NAME
#   fuzz/seed.py fenster RIGHT LEFT ausschluss|probieren [MITTEN [K]] > fuzz/corpus/fenster/NAME
#
# fuzz_loeser: a byte per cell (see fuzz_loeser.cpp), the solver byte, then a pair (cell,
# digit or 0) for each given whose left cell holds something else. "spaeter": the guide is
# first asked at the 51st step. fuzz_fenster: the right grid typed cell by cell, "<--",
# the left cells that differ typed, then the solver's button. MITTEN is a user action
# nested into the run at its K-th multiple of 97 event processings (the first by
# default): digits typed into the first cell empty on the left, or a click on
# "abbrechen", "ausschluss" or "probieren".
import sys

KNOEPFE = {"abbrechen": 5, "ausschluss": 7, "probieren": 6}  # Knopf in board/frmSudoku.h
KOPIEREN = 1  # cmdAusEin, "<--"


def loeser(rechts, links, loeser_name, spaeter):
    zellen, nachher = [], []
    for z, (r, l) in enumerate(zip(rechts, links)):
        if r == ".":
            zellen.append(0 if l == "." else 4 * (int(l) - 1) + 2)
        else:
            zellen.append(4 * (int(r) - 1) + 1)
            if l != r:
                nachher += [z, 0 if l == "." else int(l)]
    wahl = (1 if loeser_name == "probieren" else 0) + (2 if spaeter else 0)
    return bytes(zellen + [wahl] + nachher)


def tippen(aktion, zelle, ziffer):
    # An action typing one digit (or nothing) into a cell: kind, cell, parts, building block.
    return [aktion, zelle, 1, int(ziffer) - 1] if ziffer != "." else [aktion, zelle, 0]


def fenster(rechts, links, loeser_name, mitten, k):
    aktionen = [tippen(1, z, r) for z, r in enumerate(rechts) if r != "."]
    aktionen.append([4, KOPIEREN])
    aktionen += [tippen(0, z, l) for z, (r, l) in enumerate(zip(rechts, links)) if l != r]
    aktionen.append([4, KNOEPFE[loeser_name]])
    if len(aktionen) > 64:
        sys.exit("more than the 64 actions fuzz_fenster reads")
    daten = [b for aktion in aktionen for b in aktion]
    if mitten:
        # At each multiple of 97 event processings the run reads a byte, and a nested
        # action after it when it is below 40.
        daten += [255] * (k - 1) + [0]
        if mitten in KNOEPFE:
            daten += [4, KNOEPFE[mitten]]
        else:
            daten += [0, links.index("."), len(mitten)] + [int(c) - 1 for c in mitten]
    return bytes(daten)


def main():
    art, rechts, links, loeser_name = sys.argv[1:5]
    rest = sys.argv[5:]
    assert len(rechts) == len(links) == 81 and loeser_name in KNOEPFE
    if art == "loeser":
        sys.stdout.buffer.write(loeser(rechts, links, loeser_name, rest == ["spaeter"]))
    else:
        mitten = rest[0] if rest else ""
        sys.stdout.buffer.write(fenster(rechts, links, loeser_name, mitten, int(rest[1]) if len(rest) > 1 else 1))


main()
