// Reads a byte stream line by line without holding more than one buffer and one
// capped line: a line ends at CR, CR LF or LF alone, the end is not part of it, and
// the last line may end at the end of the bytes. Bytes beyond the cap are skipped.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Fills `puffer` with at most `max` bytes: the count, 0 at the end, -1 on a read error.
using Bytequelle = std::function<long(char* puffer, std::size_t max)>;

class Zeilenleser {
   public:
    Zeilenleser(Bytequelle quelle, std::size_t kappung);

    // The next line, cut to the cap; false at the end of the bytes or on a read error.
    bool NaechsteZeile(std::string& zeile);
    bool Lesefehler() const { return fehler_; }

   private:
    bool Verfuegbar();
    bool Fuellen();

    Bytequelle quelle_;
    std::size_t kappung_;
    std::vector<char> puffer_;
    std::size_t pos_ = 0, ende_ = 0;
    bool amEnde_ = false, fehler_ = false;
};
