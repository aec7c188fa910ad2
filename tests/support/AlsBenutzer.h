// SPDX-License-Identifier: GPL-3.0-or-later
// Runs part of a test as an ordinary user, where file permissions count. Root
// ignores them, and the tests run as root in CI: then the part runs in a child
// process that drops to `nobody` (groups, group and user, as setpriv does) before
// it starts; otherwise it runs in a child as the current user. The child's answer
// comes back as a text through a pipe; the child must not use test assertions.
// Attacks come from a second ordinary user (Fremdbenutzer, AlsFremder), who exists
// only where the tests run as root.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

struct Benutzer {
    uid_t uid;
    gid_t gid;
};

inline bool AlsRootGestartet() { return geteuid() == 0; }

// Who the child runs as: nobody for root, else the current user.
inline Benutzer Normalbenutzer() {
    if (!AlsRootGestartet()) return {geteuid(), getegid()};
    const passwd* eintrag = getpwnam("nobody");
    return eintrag ? Benutzer{eintrag->pw_uid, eintrag->pw_gid} : Benutzer{65534, 65534};
}

// A second ordinary user, neither nobody nor in nobody's group: the other user of a
// shared folder. Only root can act as him.
inline Benutzer Fremdbenutzer() { return {65533, 65533}; }

// Makes a path of the test's scratch folder the ordinary user's (a no-op unless root).
inline void Uebergeben(const std::string& pfad) {
    if (!AlsRootGestartet()) return;
    Benutzer b = Normalbenutzer();
    if (lchown(pfad.c_str(), b.uid, b.gid) != 0) std::perror(("lchown " + pfad).c_str());
}

// The answer of `teil`, run in a child as `wer` with the given umask (as the current
// user when not root); nothing when the child could not drop its rights or did not
// end normally.
inline std::optional<std::string> AlsUid(Benutzer wer, const std::function<std::string()>& teil,
                                         mode_t maske) {
    int rohr[2];
    if (pipe(rohr) != 0) return std::nullopt;
    pid_t kind = fork();
    if (kind < 0) return std::nullopt;
    if (kind == 0) {
        close(rohr[0]);
        bool gesenkt =
            !AlsRootGestartet() || wer.uid == 0 ||
            (setgroups(0, nullptr) == 0 && setgid(wer.gid) == 0 && setuid(wer.uid) == 0 && setuid(0) != 0);
        if (!gesenkt) _exit(2);
        umask(maske);
        std::string antwort = teil();
        for (size_t fertig = 0; fertig < antwort.size();) {
            ssize_t n = write(rohr[1], antwort.data() + fertig, antwort.size() - fertig);
            if (n <= 0) _exit(3);
            fertig += static_cast<size_t>(n);
        }
        _exit(0);  // no exit handlers: the parent's test state stays the parent's
    }
    close(rohr[1]);
    std::string antwort;
    char puffer[4096];
    for (ssize_t n; (n = read(rohr[0], puffer, sizeof puffer)) > 0;)
        antwort.append(puffer, static_cast<size_t>(n));
    close(rohr[0]);
    int status = 0;
    if (waitpid(kind, &status, 0) != kind || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return antwort;
}

// The answer of `teil`, run as Normalbenutzer() with the given umask.
inline std::optional<std::string> AlsBenutzer(const std::function<std::string()>& teil, mode_t maske = 022) {
    return AlsUid(Normalbenutzer(), teil, maske);
}

// The answer of `teil`, run as the second user (Fremdbenutzer); only under root.
inline std::optional<std::string> AlsFremder(const std::function<std::string()>& teil, mode_t maske = 022) {
    if (!AlsRootGestartet()) return std::nullopt;
    return AlsUid(Fremdbenutzer(), teil, maske);
}
