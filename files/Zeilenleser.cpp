// The line reader: one fixed buffer, refilled from the source; a CR at the end of
// the buffer looks at the first byte of the next fill for its LF.
#include "Zeilenleser.h"

#include <algorithm>

namespace {
constexpr std::size_t kPuffergroesse = 64 * 1024;
bool Zeilenende(char c) { return c == '\r' || c == '\n'; }
}  // namespace

Zeilenleser::Zeilenleser(Bytequelle quelle, std::size_t kappung)
    : quelle_(std::move(quelle)), kappung_(kappung), puffer_(kPuffergroesse) {}

bool Zeilenleser::Fuellen() {
    if (amEnde_) return false;
    long n = quelle_(puffer_.data(), puffer_.size());
    if (n <= 0) {
        amEnde_ = true;
        fehler_ = n < 0;
        return false;
    }
    pos_ = 0;
    ende_ = static_cast<std::size_t>(n);
    return true;
}

bool Zeilenleser::Verfuegbar() { return pos_ < ende_ || Fuellen(); }

bool Zeilenleser::NaechsteZeile(std::string& zeile) {
    zeile.clear();
    if (!Verfuegbar()) return false;
    while (true) {
        const char* anfang = puffer_.data() + pos_;
        const char* schluss = puffer_.data() + ende_;
        const char* treffer = std::find_if(anfang, schluss, Zeilenende);
        std::size_t platz = kappung_ - zeile.size();
        zeile.append(anfang, std::min<std::size_t>(treffer - anfang, platz));
        pos_ = treffer - puffer_.data();
        if (treffer != schluss) {
            ++pos_;
            if (*treffer == '\r' && Verfuegbar() && puffer_[pos_] == '\n') ++pos_;
            return !fehler_;
        }
        if (!Fuellen()) return !fehler_;  // the last line ends with the bytes
    }
}
