# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the exported page sudoku.htm back into what it shows: 81 cells (digit or
# None, bold or not) and the status paragraph. The page is Windows-1252 with CR LF
# line ends; a cell's content line stands between the lines "<td>" and "</td>".
import re

from harness import check

_BOLD = re.compile(r"^<b> (-?\d+) </b>$")
_PLAIN = re.compile(r"^ (\d+) $")


class Page:
    def __init__(self, data):
        check(data.endswith(b"\r\n"), "the page does not end with CR LF")
        lines = data[:-2].split(b"\r\n")
        check(len(lines) == 281, f"the page has {len(lines)} lines, expected 281")
        text = [line.decode("cp1252") for line in lines]
        self.digits = []
        self.bold = []
        for k, line in enumerate(text):
            if line != "<td>":
                continue
            check(text[k + 2] == "</td>", f"line {k + 3} is {text[k + 2]!r}, expected </td>")
            content = text[k + 1]
            if (m := _BOLD.match(content)):
                self.digits.append(int(m.group(1)) or None)
                self.bold.append(True)
            elif (m := _PLAIN.match(content)):
                self.digits.append(int(m.group(1)))
                self.bold.append(False)
            else:
                check(content == "&#160;", f"unexpected cell content {content!r} on line {k + 2}")
                self.digits.append(None)
                self.bold.append(False)
        check(len(self.digits) == 81, f"the page shows {len(self.digits)} cells, expected 81")
        paragraph = text[278]
        check(paragraph.startswith("<p>") and paragraph.endswith("</p>"), f"line 279 is {paragraph!r}")
        self.status = paragraph[3:-4]
        self.status_bytes = lines[278][3:-4]

    def grid(self):
        """The left grid as 81 characters, '.' for an empty cell."""
        return "".join(str(d) if d else "." for d in self.digits)

    def givens(self):
        return {i for i in range(81) if self.bold[i]}


def is_complete_solution(grid):
    """True for 81 digits in which every row, column and block holds 1..9 once."""
    if len(grid) != 81 or not all(c in "123456789" for c in grid):
        return False
    units = [[9 * r + c for c in range(9)] for r in range(9)]
    units += [[9 * r + c for r in range(9)] for c in range(9)]
    units += [[27 * (b // 3) + 3 * (b % 3) + 9 * (k // 3) + k % 3 for k in range(9)] for b in range(9)]
    return all(sorted(grid[i] for i in unit) == list("123456789") for unit in units)


def repeats(grid):
    """Units in which a digit of grid (81 characters, '.' empty) stands twice."""
    units = [("row", [9 * r + c for c in range(9)]) for r in range(9)]
    units += [("column", [9 * r + c for r in range(9)]) for c in range(9)]
    units += [("block", [27 * (b // 3) + 3 * (b % 3) + 9 * (k // 3) + k % 3 for k in range(9)]) for b in range(9)]
    found = []
    for name, cells in units:
        digits = [grid[i] for i in cells if grid[i] != "."]
        if len(digits) != len(set(digits)):
            found.append(name)
    return found
